#pragma once

#include <string>
#include <string_view>

#include "vector/VectorShape.h"

namespace vec {

// Appends the outline of SVG path data (every command, arcs included) to
// `out`. False with the reason in `error` at the first malformed command.
bool parsePathData(std::string_view d, VectorShape& out, std::string& error);

}  // namespace vec
