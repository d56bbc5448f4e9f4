#pragma once

#include <memory>
#include <string>

#include "display/Renderer.h"
#include "display/Texture.h"
#include "media/Bitmap.h"
#include "platform/Window.h"

// A hidden-by-driver window (SDL_VIDEODRIVER=offscreen) with a renderer on it.
struct GpuFixture {
  explicit GpuFixture(int width = 64, int height = 64, const std::string& driver = {})
      : window(plat::Window::Options{"display test", width, height, false}), renderer(window.sdlWindow(), driver) {}

  // A texture of one straight ARGB colour.
  gpu::TexturePtr solid(int w, int h, uint32_t argb) {
    return gpu::Texture::fromBitmap(renderer, std::make_shared<media::Bitmap>(w, h, true, argb));
  }

  plat::Window window;
  gpu::Renderer renderer;
};
