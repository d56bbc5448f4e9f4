/*
 * Measures PNG encoding and decoding of a synthetic atlas page, and JPEG decoding of a synthetic
 * picture and of a packaged one. The inputs are built or read before the timed loops, so the loops
 * cover the codec calls and the handling of their results. Both generators use fixed seeds, which
 * keeps the input the same from run to run. The file_KiB counters give the compressed size beside
 * the time.
 */
#include <benchmark/benchmark.h>

#include <turbojpeg.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "media/FileBytes.h"
#include "media/Jpeg.h"
#include "media/Png.h"

namespace {

// An atlas page as the game caches it: rasterised vector art packed on
// shelves over about a third of the page (flat bands, a gradient, soft
// anti-aliased rims); the rest is transparent. With noise the faces stop
// compressing, the worst case for the encoder.
media::Bitmap atlasPage(bool noisy) {
  media::Bitmap page(2048, 2048, true, 0);
  std::mt19937 rng(7);
  // Six shelves (top 8 to 1808) of ten discs each (left 8 to 1808). Sixty discs of radius 90 cover
  // about 1.53 of the page's 4.19 million pixels, or 36 %.
  for (int top = 8; top + 180 < 2048; top += 360)
    for (int left = 8; left + 180 < 2048; left += 200)
      for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 180; ++x) {
          // Distance inwards from the edge of a disc of radius 90. At 1 or more the pixel is
          // opaque, at 0.5 its alpha is 127, and at 0 or less it stays transparent.
          const double rim = 90 - std::hypot(x - 89.5, y - 89.5);
          if (rim <= 0) continue;
          const uint32_t alpha = rim >= 1 ? 255 : static_cast<uint32_t>(rim * 255);
          const int band = (x / 30 + y / 45) % 3;
          uint32_t r = band == 0 ? 200 : 40, g = band == 1 ? 180 : 90, b = static_cast<uint32_t>(y * 255 / 180);
          // Red and green become ramps that change at each pixel, and blue gets six random bits,
          // so neighbouring pixels no longer repeat.
          if (noisy) r = (left + x) & 0xFF, g = (top + y) & 0xFF, b = rng() & 0x3F;
          page.setPixel32(left + x, top + y, alpha << 24 | r << 16 | g << 8 | b);
        }
  return page;
}

// A photo-like level picture: smooth colour fields with fine grain.
std::vector<uint8_t> levelJpeg(int width, int height) {
  std::vector<uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  std::mt19937 rng(11);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The index is widened to size_t before multiplying, so a large picture can't overflow int.
      uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      // The remainder 0 to 16 less 8 gives grain from -8 to 8, and one value is shared by the
      // three channels, so it changes brightness more than hue.
      const int grain = static_cast<int>(rng() % 17) - 8;
      p[0] = static_cast<uint8_t>(std::clamp(int(128 + 100 * std::sin(x * 0.004) + grain), 0, 255));
      p[1] = static_cast<uint8_t>(std::clamp(int(128 + 100 * std::cos(y * 0.006) + grain), 0, 255));
      p[2] = static_cast<uint8_t>(std::clamp(int(128 + 80 * std::sin((x + y) * 0.01) + grain), 0, 255));
    }
  tjhandle handle = tjInitCompress();
  // A null buffer with size 0 lets TurboJPEG allocate the output itself. The bytes are therefore
  // copied out before tjFree releases them.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, 0);
  std::vector<uint8_t> out(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(handle);
  return out;
}

void PngEncodeAtlasPage(benchmark::State& state) {
  const media::Bitmap page = atlasPage(state.range(0) != 0);
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto png = media::encodePng(page);
    // The page doesn't change between rounds, so the size kept from the last one stands for them
    // all.
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["file_KiB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(PngEncodeAtlasPage)->ArgName("noisy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PngDecodeAtlasPage(benchmark::State& state) {
  const auto png = media::encodePng(atlasPage(state.range(0) != 0));
  for (auto _ : state) {
    auto result = media::decodePng(png);
    if (!result) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result.bitmap->data());
  }
}
BENCHMARK(PngDecodeAtlasPage)->ArgName("noisy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void JpegDecodeLevelPicture(benchmark::State& state) {
  const auto jpeg = levelJpeg(1761, 1321);
  for (auto _ : state) {
    auto result = media::decodeJpeg(jpeg);
    if (!result) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result.bitmap->data());
  }
  state.counters["file_KiB"] = static_cast<double>(jpeg.size()) / 1024;
}
BENCHMARK(JpegDecodeLevelPicture)->Unit(benchmark::kMillisecond);

void JpegDecodePackagedPicture(benchmark::State& state) {
  std::string error;
  const auto jpeg = media::readFileBytes(std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "images" / "1.jpg", error);
  // Without the file there is nothing to decode, so the benchmark reports the read error and
  // returns before its loop.
  if (!jpeg) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    auto result = media::decodeJpeg(*jpeg);
    if (!result) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result.bitmap->data());
  }
  state.counters["file_KiB"] = static_cast<double>(jpeg->size()) / 1024;
}
BENCHMARK(JpegDecodePackagedPicture)->Unit(benchmark::kMillisecond);

}  // namespace
