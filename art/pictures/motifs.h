// Traditional patterns and ornaments that several pictures share.
#pragma once

#include "pictures/canvas.h"

namespace kestrava::pictures {

// Rows of overlapping wave fans, in lines on a ground, from the height `top` to the bottom of the canvas.
void drawWaves(Canvas& canvas, double top, double radius, Colour ground, Colour lines);

// The shape in the top left corner of the canvas, mirrored into all four.
Path inCorners(const Canvas& canvas, const Path& corner);

// The canvas's edge, so many pixels in, with its corners cut off.
Path inset(const Canvas& canvas, double margin, double cut = 0);

// These fill the 0 to 100 square.
Path cherryPetal();
Path cherryBlossom();
Path sparkle();

} // namespace kestrava::pictures
