#pragma once

#include "vector/DisplayObject.h"
#include "vector/RenderContext.h"

namespace vec {

// Draws what `object` shows below its own transform: its content and its
// children, each through its transform, colour transform, filters and mask.
// `ctx.matrix` and `ctx.color` are those of the object itself.
void renderContents(const DisplayObject& object, const RenderContext& ctx);

// Draws a child of the object whose context is `parent`, with everything of its own applied.
void renderChild(const DisplayObject& child, const RenderContext& parent);

}  // namespace vec
