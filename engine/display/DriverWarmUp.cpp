/*
 * Runs a small set of draws through the SDL renderer ahead of the first frame. A tiny picture is
 * drawn with one routine into a target texture and then onto the window, after which the target
 * itself is copied to the window and the queue is flushed. Both textures live only for this call,
 * and if either cannot be made the drawing is skipped without an error.
 */
#include "display/DriverWarmUp.h"

#include <SDL.h>

#include <cstdint>
#include <initializer_list>

namespace gpu {

namespace {

// Not a power of two, as the sides of pages and screens often are not.
constexpr int kSide = 3;

void drawBatches(SDL_Renderer* renderer, SDL_Texture* texture, int normalBlend, int screenBlend) {
  const SDL_Rect all{0, 0, kSide, kSide};
  SDL_RenderSetClipRect(renderer, &all);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0xFF);
  SDL_RenderFillRect(renderer, &all);
  const float xy[] = {0, 0, kSide, 0, kSide, kSide, 0, kSide};
  const float uv[] = {0, 0, 1, 0, 1, 1, 0, 1};
  const SDL_Color colours[4] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
  const int indices[] = {0, 1, 2, 0, 2, 3};
  // SDL takes the blend mode from the texture for textured geometry and from the renderer for
  // untextured, so each is set before its own draw.
  for (const int blend : {normalBlend, screenBlend}) {
    SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blend));
    SDL_RenderGeometryRaw(renderer, texture, xy, 2 * sizeof(float), colours, sizeof(SDL_Color), uv,
                          2 * sizeof(float), 4, indices, 6, sizeof(int));
    SDL_SetRenderDrawBlendMode(renderer, static_cast<SDL_BlendMode>(blend));
    SDL_RenderGeometryRaw(renderer, nullptr, xy, 2 * sizeof(float), colours, sizeof(SDL_Color), nullptr, 0, 4,
                          indices, 6, sizeof(int));
  }
  // The loop leaves the texture on the screen blend, so the faded copy needs the normal one set
  // again.
  SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(normalBlend));
  SDL_SetTextureColorMod(texture, 128, 128, 128);
  SDL_SetTextureAlphaMod(texture, 128);
  SDL_RenderCopy(renderer, texture, nullptr, &all);
  // The same texture is drawn again by the second call, which must start unfaded.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

void warmUpDriver(SDL_Renderer* renderer, uint32_t pictureFormat, int normalBlend, int screenBlend) {
  SDL_Texture* picture = SDL_CreateTexture(renderer, pictureFormat, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  SDL_Texture* frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
  if (picture && frame) {
    const uint32_t texels[kSide * kSide] = {};
    // The pitch is 3 * 4 = 12 bytes a row, so pictureFormat has to be a format of four bytes a
    // texel.
    SDL_UpdateTexture(picture, nullptr, texels, kSide * 4);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    SDL_SetTextureScaleMode(frame, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer, frame);
    drawBatches(renderer, picture, normalBlend, screenBlend);
    SDL_SetRenderTarget(renderer, nullptr);
    // Straight onto the window too, as a frame without a kept texture draws;
    // the first frame covers all of it.
    drawBatches(renderer, picture, normalBlend, screenBlend);
    const SDL_Rect all{0, 0, kSide, kSide};
    SDL_RenderCopy(renderer, frame, nullptr, &all);
    // SDL may hold draws in a queue; flushing hands them to the driver now instead of with the
    // first frame.
    SDL_RenderFlush(renderer);
  }
  // One may exist where the other failed, so each is checked by itself.
  if (frame) SDL_DestroyTexture(frame);
  if (picture) SDL_DestroyTexture(picture);
}

}  // namespace gpu
