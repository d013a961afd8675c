// Marks of a loaded brush, and lettering.
#pragma once

#include "pictures/canvas.h"

namespace art::pictures {

// A stroke of many bristles that lands wet and runs dry. Dryness is the share of its length over which it frays.
void brushStroke(Canvas& canvas, const Path& path, Colour colour, double width, double dryness, int seed);

// The shape of a line that swells in the middle and ends in points.
Path tapered(const Path& path, double width);

// A round, uneven blot. Roughness is the share of the radius by which its edge wanders.
Path blot(Point centre, double radius, double roughness, int seed);

enum class Typeface { Brush, Bold };

// The outline of a line of UTF-8 text about its centre. Size is the height of the em. Throws std::runtime_error.
Path lettering(const char* text, Typeface typeface, Point centre, double size);

} // namespace art::pictures
