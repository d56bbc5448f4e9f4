/*
 * Converts between premultiplied bitmaps and PNG bytes, a row at a time except for interlaced
 * input. The encoding functions feed one row encoder, which remembers a failure and counts the
 * rows written, so a broken or short image yields nothing at the end. Decoding checks the size
 * before it allocates pixels, then converts the rows and lastly reads the closing chunks.
 */
#include "media/Png.h"

#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <string>

namespace media {

namespace {

struct ContextDeleter {
  void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

std::string spngError(const char* what, int code) { return std::string(what) + ": " + spng_strerror(code); }

// Half-opaque red, held as 0x80800000, becomes 0x80FF0000 and is written as FF 00 00 80: PNG wants
// red first and colour not scaled by alpha.
void toStraightRgba(const uint32_t* from, int width, uint8_t* to) {
  for (int x = 0; x < width; ++x, to += 4) {
    const uint32_t p = Bitmap::unpremultiply(from[x]);
    to[0] = static_cast<uint8_t>(p >> 16);
    to[1] = static_cast<uint8_t>(p >> 8);
    to[2] = static_cast<uint8_t>(p);
    to[3] = static_cast<uint8_t>(p >> 24);
  }
}

// The reverse: bytes FF 00 00 80 gather into 0x80FF0000, then scale to 0x80800000. Shifts build
// the value, so the machine's byte order does not matter.
void toPremultiplied(const uint8_t* from, int width, uint32_t* to) {
  for (int x = 0; x < width; ++x, from += 4) {
    const uint32_t straight = (uint32_t{from[3]} << 24) | (uint32_t{from[0]} << 16) | (uint32_t{from[1]} << 8) | from[2];
    to[x] = Bitmap::premultiply(straight);
  }
}

// A PNG written into memory a row at a time, top to bottom: RGBA, 8 bits
// per channel, straight alpha.
class RowEncoder {
 public:
  RowEncoder(int width, int height)
      : ctx_(spng_ctx_new(SPNG_CTX_ENCODER)), height_(height), row_(static_cast<std::size_t>(width) * 4, 0) {
    // Leaves ok_ false, which makes write do nothing and finish return an empty vector.
    if (!ctx_) return;
    spng_set_option(ctx_.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx_.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
    spng_set_option(ctx_.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<uint32_t>(width);
    ihdr.height = static_cast<uint32_t>(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    // No pixels are passed: this only starts a progressive encode, and the finalize flag has the
    // last row also write the end of the file.
    ok_ = spng_set_ihdr(ctx_.get(), &ihdr) == 0 &&
          spng_encode_image(ctx_.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE) == 0;
  }

  bool ok() const { return ok_; }

  // The next row: `pixels` premultiplied pixels, the rest of the row
  // transparent; none for an empty row.
  void write(const uint32_t* pixels, int count) {
    if (!ok_) return;
    // The row buffer is reused, so the part past `count` is cleared each time: a width of 4 with 1
    // pixel clears bytes 4 to 15.
    std::fill(row_.begin() + static_cast<std::ptrdiff_t>(count) * 4, row_.end(), uint8_t{0});
    if (count > 0) toStraightRgba(pixels, count, row_.data());
    const int rc = spng_encode_row(ctx_.get(), row_.data(), row_.size());
    // The last row answers SPNG_EOI instead of 0. With height 3, two rows return 0 and are counted
    // on the line below; the third is counted here and must reach 3. An end reported sooner is a
    // failure.
    ok_ = rc == 0 || (rc == SPNG_EOI && ++written_ == height_);
    if (rc == 0) ++written_;
  }

  std::vector<uint8_t> finish() {
    if (!ok_ || written_ != height_) return {};
    std::size_t size = 0;
    int error = 0;
    // The library hands over a malloc'd buffer, so it is copied out and released with std::free.
    void* png = spng_get_png_buffer(ctx_.get(), &size, &error);
    if (!png || error) {
      std::free(png);
      return {};
    }
    std::vector<uint8_t> bytes(static_cast<uint8_t*>(png), static_cast<uint8_t*>(png) + size);
    std::free(png);
    return bytes;
  }

 private:
  Context ctx_;
  bool ok_ = false;
  int height_;
  int written_ = 0;
  std::vector<uint8_t> row_;
};

}  // namespace

std::vector<uint8_t> encodePng(const Bitmap& bitmap) { return encodePng(bitmap, bitmap.width(), bitmap.height()); }

std::vector<uint8_t> encodePng(const Bitmap& bitmap, int width, int height) {
  if (bitmap.disposed() || bitmap.width() <= 0 || bitmap.height() <= 0) return {};
  if (width < bitmap.width() || height < bitmap.height()) return {};
  RowEncoder encoder(width, height);
  // Rows below the bitmap go in empty, since the encoder must get exactly `height` rows. A failed
  // row ends the loop early.
  for (int y = 0; y < height && encoder.ok(); ++y) {
    if (y < bitmap.height()) encoder.write(bitmap.row(y), bitmap.width());
    else encoder.write(nullptr, 0);
  }
  return encoder.finish();
}

std::vector<uint8_t> encodePngInBands(int width, int height, int bandRows, const PaintBand& paint) {
  if (width <= 0 || height <= 0 || bandRows <= 0) return {};
  RowEncoder encoder(width, height);
  try {
    // The band's position is ignored: rows are appended as they arrive, so the bands must come top
    // to bottom.
    paintInBands(width, height, bandRows, paint, [&encoder, width](const Bitmap& band, int) {
      for (int y = 0; y < band.height(); ++y) encoder.write(band.row(y), width);
    });
  } catch (const std::exception&) {
    return {};
  }
  return encoder.finish();
}

ImageResult decodePng(std::span<const uint8_t> bytes) {
  Context ctx(spng_ctx_new(0));
  if (!ctx) return ImageResult::failure("png: out of memory");
  // Set before the header is read, so a picture too large on a side fails there, before any pixels
  // are allocated.
  spng_set_image_limits(ctx.get(), maxImageSide, maxImageSide);
  // Ancillary chunks are skipped, but a huge one could still be buffered.
  spng_set_chunk_limits(ctx.get(), 1u << 24, 1u << 26);
  if (int rc = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size()); rc != 0)
    return ImageResult::failure(spngError("png", rc));

  spng_ihdr ihdr{};
  if (int rc = spng_get_ihdr(ctx.get(), &ihdr); rc != 0) return ImageResult::failure(spngError("png header", rc));
  spng_trns trns{};
  // A palette, grey or RGB picture can still be see-through by a tRNS chunk, which
  // SPNG_DECODE_TRNS below turns into alpha.
  const bool hasAlpha = ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ||
                        ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA || spng_get_trns(ctx.get(), &trns) == 0;
  const int width = static_cast<int>(ihdr.width);
  const int height = static_cast<int>(ihdr.height);
  // Widened before multiplying: 50000 x 50000 is 2500000000, more than a 32-bit int holds.
  if (static_cast<long long>(width) * height > maxImagePixels)
    return ImageResult::failure("png: unsupported size " + std::to_string(width) + "x" + std::to_string(height));
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;

  try {
    auto bitmap = std::make_shared<Bitmap>(width, height, hasAlpha, 0);
    if (ihdr.interlace_method != SPNG_INTERLACE_NONE) {
      // Interlaced rows arrive pass by pass; decode whole, then convert.
      std::vector<uint8_t> rgba(rowBytes * height);
      if (int rc = spng_decode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS); rc != 0)
        return ImageResult::failure(spngError("png data", rc));
      for (int y = 0; y < height; ++y) toPremultiplied(rgba.data() + rowBytes * y, width, bitmap->row(y));
    } else {
      if (int rc = spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
          rc != 0)
        return ImageResult::failure(spngError("png data", rc));
      std::vector<uint8_t> row(rowBytes);
      for (int y = 0; y < height; ++y) {
        const int rc = spng_decode_row(ctx.get(), row.data(), row.size());
        // SPNG_EOI is accepted with the last row alone; any sooner, rows are missing.
        if (rc != 0 && !(rc == SPNG_EOI && y == height - 1)) return ImageResult::failure(spngError("png data", rc));
        toPremultiplied(row.data(), width, bitmap->row(y));
      }
    }
    // Every row may be intact in a file cut short of its end chunk; such a
    // file was not written to the end, so it is refused too.
    if (int rc = spng_decode_chunks(ctx.get()); rc != 0) return ImageResult::failure(spngError("png end", rc));
    return {bitmap, {}};
  } catch (const std::bad_alloc&) {
    return ImageResult::failure("png: out of memory for " + std::to_string(width) + "x" + std::to_string(height));
  }
}

}  // namespace media
