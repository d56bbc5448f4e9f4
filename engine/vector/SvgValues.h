#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Geometry.h"

namespace vec {

// Readers of SVG attribute values; each gives nothing for malformed input.

// A number, optionally followed by "px".
std::optional<double> parseSvgNumber(std::string_view s);
// #rgb, #rrggbb, rgb(r, g, b) with numbers or percentages, and basic colour names; RGB out.
std::optional<uint32_t> parseSvgColor(std::string_view s);
// Every transform form: matrix, translate, scale, rotate (with centre), skewX, skewY.
std::optional<core::Matrix> parseSvgTransform(std::string_view s);
// The declarations of a style attribute, in order.
std::vector<std::pair<std::string, std::string>> parseSvgStyle(std::string_view s);
// Numbers separated by spaces or commas (points, viewBox).
std::optional<std::vector<double>> parseSvgNumberList(std::string_view s);

std::string_view trimmed(std::string_view s);

}  // namespace vec
