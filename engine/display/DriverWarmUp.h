#pragma once

#include <cstdint>

struct SDL_Renderer;

namespace gpu {

// Makes, once and off screen, each kind of draw a frame makes: a fill, a
// coloured and a textured batch in both blend modes, a faded copy and the
// kept frame's copy to the window. A driver that builds its shaders on
// first use (a software one takes milliseconds a shader) builds them here,
// before the first frame, rather than in it. `pictureFormat`: the SDL
// pixel format of the textures frames draw.
void warmUpDriver(SDL_Renderer* renderer, uint32_t pictureFormat, int normalBlend, int screenBlend);

}  // namespace gpu
