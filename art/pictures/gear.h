// Drawings of what a character wears. Each fills the 0 to 100 square and can be made in any finish.
#pragma once

#include "pictures/canvas.h"

#include <map>
#include <string>

namespace art::pictures {

struct Finish {
    Colour main; // lacquer or cloth
    Colour trim; // fittings and patterns
    Colour cord; // lacing and linings
};

// By the shape's name in an item's code.
using GearDrawings = std::map<std::string, void (*)(Canvas&, const Finish&)>;

GearDrawings headgear();
GearDrawings armour();
GearDrawings clothing();
GearDrawings trinkets();

// Fills the shape with laced rows of plates, the first of which starts at the height `top`.
void drawLamellar(Canvas& canvas, const Path& shape, const Finish& finish, double top, double rowHeight,
                  double sag = 3);
// A bow of cord with two tassels, about a third of the square across.
void drawKnot(Canvas& canvas, Point centre, Colour colour, double size = 100);

} // namespace art::pictures
