#pragma once

struct SDL_Renderer;

namespace gpu {

// Makes, once and off screen, each kind of draw a frame makes: a fill, a
// coloured and a textured batch in both blend modes, a faded copy and the
// kept frame's copy to the window. A driver that builds its shaders on
// first use (a software one takes milliseconds a shader) builds them here,
// before the first frame, rather than in it.
void warmUpDriver(SDL_Renderer* renderer, int normalBlend, int screenBlend);

}  // namespace gpu
