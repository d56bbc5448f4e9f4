// The floor of a frame on a fill-bound renderer: one opaque textured quad
// over the whole window, drawn and presented N times. The texture is a
// picture of the logical stage (half the device on each side), magnified as
// the game shows its background. It goes to SDL directly, so that the floor
// does not move with what gpu::Renderer leaves undrawn. Time it as a whole
// process, against the game on the same device (bench/frame-cost does both):
// Mesa's software rasteriser fills on threads of its own, and may do so
// only when it must, up to the exit, so only the process's total CPU time
// tells the fill.
//   fullscreen_quad WxH FRAMES      (with SDL_VIDEODRIVER=offscreen)
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "media/Bitmap.h"
#include "platform/Window.h"

int main(int argc, char** argv) {
  int w = 0, h = 0;
  if (argc != 3 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0 || std::atoi(argv[2]) <= 0) {
    std::fprintf(stderr, "usage: fullscreen_quad WxH FRAMES\n");
    return 2;
  }
  const int frames = std::atoi(argv[2]);
  plat::Window window(plat::Window::Options{"fullscreen quad", w, h, false});
  SDL_Renderer* renderer = SDL_CreateRenderer(window.sdlWindow(), -1, 0);
  media::Bitmap picture(w / 2, h / 2, true, 0xFF6AA84F);
  picture.fillRect({0, 0, w / 4.0, h / 4.0}, 0xFF3D85C6);
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                      picture.width(), picture.height())
                                  : nullptr;
  if (!texture) {
    std::fprintf(stderr, "fullscreen_quad: %s\n", SDL_GetError());
    return 1;
  }
  SDL_UpdateTexture(texture, nullptr, picture.data(), picture.strideBytes());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  for (int i = 0; i < frames; ++i) {
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  std::printf("%d frames of %dx%d, one opaque quad a frame\n", frames, w, h);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  return 0;
}
