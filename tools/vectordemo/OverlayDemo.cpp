// Shows an art symbol on the classic stage above a picture on the GPU tree,
// headless (SDL_VIDEODRIVER=offscreen), and writes the composed frame:
//   vectoroverlay <art directory> <symbol> <picture> <output.png> [width height]
// The classic stage is rasterised only when it changed and handed to the GPU
// renderer as its overlay, as the game composes the two displays.
#include <cstdio>
#include <fstream>
#include <string>

#include "display/Image.h"
#include "display/Renderer.h"
#include "display/Stage.h"
#include "display/Texture.h"
#include "media/ImageFile.h"
#include "media/Png.h"
#include "platform/Window.h"
#include "vector/Library.h"
#include "vector/Stage.h"

int main(int argc, char** argv) {
  if (argc != 5 && argc != 7) {
    std::fprintf(stderr, "usage: vectoroverlay <art directory> <symbol> <picture> <output.png> [width height]\n");
    return 2;
  }
  const int width = argc == 7 ? std::stoi(argv[5]) : 1024, height = argc == 7 ? std::stoi(argv[6]) : 768;

  plat::Window window(plat::Window::Options{"vectoroverlay", width, height, false});
  gpu::Renderer renderer(window.sdlWindow());
  renderer.setViewport({0, 0, static_cast<double>(width), static_cast<double>(height)}, width / 2.0, height / 2.0);

  auto picture = media::loadImageFile(argv[3]);
  if (!picture) {
    std::fprintf(stderr, "%s: %s\n", argv[3], picture.error.c_str());
    return 1;
  }
  auto tree = std::make_shared<gpu::Stage>(width / 2.0, height / 2.0);
  auto image = std::make_shared<gpu::Image>(gpu::Texture::fromBitmap(renderer, picture.bitmap));
  image->setWidth(width / 2.0);
  image->setHeight(height / 2.0);
  tree->addChild(image);

  vec::Library library(argv[1]);
  auto clip = library.create(argv[2]);
  if (!clip) {
    std::fprintf(stderr, "%s\n", library.error().c_str());
    return 1;
  }
  auto classic = std::make_shared<vec::Stage>(width, height);
  const vec::Rect b = clip->getBounds(clip.get());
  const double fit = std::min(width * 0.8 / b.width, height * 0.8 / b.height);
  clip->setScaleX(fit);
  clip->setScaleY(fit);
  clip->setX((width - b.width * fit) / 2 - b.x * fit);
  clip->setY((height - b.height * fit) / 2 - b.y * fit);
  classic->addChild(clip);

  classic->render([&](const core::Rect& area, const media::Bitmap& pixels) {
    renderer.updateOverlay(width, height, pixels, static_cast<int>(area.x), static_cast<int>(area.y));
  });
  renderer.setOverlay(true);
  renderer.renderFrame(*tree);
  const media::Bitmap frame = renderer.readPixels();
  const auto bytes = media::encodePng(frame);
  std::ofstream out(argv[4], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::printf("%s: %s over %s, %d x %d, renderer %s\n", argv[4], argv[2], argv[3], frame.width(), frame.height(),
              renderer.driverName().c_str());
  return out ? 0 : 1;
}
