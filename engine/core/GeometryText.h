// Points, sizes and rectangles written as text the way sprite sheets and layouts write them: "{x,y}",
// "{w,h}", "{{x,y},{w,h}}".
#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

// Each reads exactly the numbers the shape has (2, 2, 4), separated only by braces, commas and blanks,
// as finite decimals; false, leaving the output untouched, for anything else.
bool pointFromString(std::string_view text, Point& out);
bool sizeFromString(std::string_view text, Size& out);
bool rectFromString(std::string_view text, Rect& out);

}  // namespace engine
