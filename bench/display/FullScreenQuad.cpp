// The floor of a frame on a fill-bound renderer: one opaque textured quad
// over the whole window, drawn and presented N times. The texture is a
// picture of the logical stage (half the device on each side), magnified as
// the game shows its background. Time it as a whole process, against the
// game on the same device (bench/frame-cost does both): Mesa's software
// rasteriser fills on threads of its own, and may do so only when it must,
// up to the exit, so only the process's total CPU time tells the fill.
//   fullscreen_quad WxH FRAMES      (with SDL_VIDEODRIVER=offscreen)
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "display/Image.h"
#include "display/Renderer.h"
#include "display/Stage.h"
#include "display/Texture.h"
#include "platform/Window.h"

int main(int argc, char** argv) {
  int w = 0, h = 0;
  if (argc != 3 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0 || std::atoi(argv[2]) <= 0) {
    std::fprintf(stderr, "usage: fullscreen_quad WxH FRAMES\n");
    return 2;
  }
  const int frames = std::atoi(argv[2]);
  plat::Window window(plat::Window::Options{"fullscreen quad", w, h, false});
  gpu::Renderer renderer(window.sdlWindow());
  renderer.setViewport({0, 0, double(w), double(h)}, w / 2.0, h / 2.0);
  auto picture = std::make_shared<media::Bitmap>(w / 2, h / 2, true, 0xFF6AA84F);
  picture->fillRect({0, 0, w / 4.0, h / 4.0}, 0xFF3D85C6);
  gpu::Stage stage(w / 2.0, h / 2.0);
  stage.addChild(std::make_shared<gpu::Image>(gpu::Texture::fromBitmap(renderer, picture)));
  for (int i = 0; i < frames; ++i) {
    renderer.renderFrame(stage);
    renderer.present();
  }
  std::printf("%d frames of %dx%d, %d draw call(s) a frame, cleared: %s\n", frames, w, h, renderer.drawCalls(),
              renderer.clearedLastFrame() ? "yes" : "no");
  return 0;
}
