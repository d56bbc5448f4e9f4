/*
 * Encodes an RGBA image in memory with libspng and only then opens the target, so a failed encode
 * leaves an existing file untouched. Smart pointers hold the context, the encoded buffer and the
 * file, releasing them when an error is thrown.
 */
#include "PngFile.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <spng.h>

namespace fontgen {

void writeRgbaPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free);
  if (!ctx) throw std::runtime_error("cannot start the PNG encoder");
  spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr header{};
  header.width = static_cast<std::uint32_t>(width);
  header.height = static_cast<std::uint32_t>(height);
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  spng_set_ihdr(ctx.get(), &header);
  // SPNG_FMT_PNG takes the pixels as already laid out in the header's format.
  if (const int error = spng_encode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE))
    throw std::runtime_error(std::string("cannot encode ") + path + ": " + spng_strerror(error));

  size_t size = 0;
  int error = 0;
  // The caller owns the buffer libspng hands over, hence the free().
  std::unique_ptr<void, decltype(&std::free)> png(spng_get_png_buffer(ctx.get(), &size, &error), &std::free);
  if (!png) throw std::runtime_error(std::string("cannot encode ") + path + ": " + spng_strerror(error));
  std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file || std::fwrite(png.get(), 1, size, file.get()) != size) throw std::runtime_error("cannot write " + path);
}

}  // namespace fontgen
