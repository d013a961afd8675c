// Traditional patterns and ornaments that several pictures share.
#pragma once

#include "pictures/canvas.h"

namespace art::pictures {

// Rows of overlapping wave fans, in lines on a ground, from the height `top` to the bottom of the canvas.
void drawWaves(Canvas& canvas, double top, double radius, Colour ground, Colour lines);

// The shape in the top left corner of the canvas, mirrored into all four.
Path inCorners(const Canvas& canvas, const Path& corner);

// The canvas's edge, so many pixels in, with its corners cut off.
Path inset(const Canvas& canvas, double margin, double cut = 0);

// A drawing of the 0 to 100 square, finished as every icon is: grained, and with a bold ink line round it.
Canvas icon(int pixels, const std::function<void(Canvas&)>& draw);

// A banner that hangs from a rod and ends in a swallow's tail, filling the canvas.
void drawBanner(Canvas& canvas, Colour cloth, Colour trim);

// These fill the 0 to 100 square.
Path cherryPetal();
Path cherryBlossom();
Path sparkle();

} // namespace art::pictures
