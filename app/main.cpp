#include <SDL.h>

#include <cstdio>
#include <stdexcept>

#include "Options.h"
#include "core/AppStorage.h"
#include "core/Application.h"
#include "core/Loop.h"
#include "core/Window.h"

int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::parseOptions(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "mossbank: %s\n%s", e.what(), app::usage());
    return 2;
  }
  if (options.help) {
    std::fputs(app::usage(), stdout);
    return 0;
  }

  if (options.dataDir) core::AppStorage::instance().setDataDirectory(*options.dataDir);

  core::Loop loop;
  core::Window::Options windowOptions;
  if (options.device) {
    windowOptions.width = options.device->first;
    windowOptions.height = options.device->second;
  }
  core::Window window(windowOptions);
  SDL_Renderer* renderer = SDL_CreateRenderer(window.sdlWindow(), -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window.sdlWindow(), -1, 0);
  if (!renderer) {
    std::fprintf(stderr, "mossbank: no renderer: %s\n", SDL_GetError());
    return 1;
  }

  loop.addHook(core::Phase::Input, [&] { window.pumpEvents(); });
  loop.addHook(core::Phase::Draw, [&] {
    SDL_SetRenderDrawColor(renderer, 0x7E, 0xC8, 0xE3, 0xFF);
    SDL_RenderClear(renderer);
  });
  loop.addHook(core::Phase::Present, [&] { SDL_RenderPresent(renderer); });
  loop.run(options.frames);

  SDL_DestroyRenderer(renderer);
  return 0;
}
