// A sheet to print on: flat and graded fills, ink lines, and the few whole-sheet effects that make them read as a
// print.
#pragma once

#include "pictures/colour.h"
#include "pictures/path.h"

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace art::pictures {

// One colour, or a gradation from one to another across the shape that it fills.
struct Paint {
    Colour first, last;
    Point direction{0, 1};

    Paint(Colour flat) : first(flat), last(flat) {}
    Paint(Colour first, Colour last, Point direction = {0, 1}) : first(first), last(last), direction(direction) {}
};

// The colour as if lit from the upper left.
Paint shaded(Colour colour);

class Canvas {
public:
    // Drawn on in pixels.
    Canvas(int width, int height);
    // A square that is drawn on from 0 to 100 both ways.
    static Canvas square(int pixels);

    int width() const;
    int height() const;

    void fill(const Path& path, const Paint& paint);
    void stroke(const Path& path, const Paint& paint, double lineWidth);
    // A shaded fill with an ink line round it: the usual way to draw one part of a thing.
    void part(const Path& path, Colour colour);
    // A rounded line with an ink line round it.
    void cord(const Path& path, Colour colour, double lineWidth);
    // A thin ink line.
    void detail(const Path& path);

    using Drawing = std::function<void()>;
    void inside(const Path& path, const Drawing& drawing);
    // Whatever is drawn takes ink away.
    void erasing(const Drawing& drawing);
    // Draws something made for the 0 to 100 square about the centre, at the size and turned clockwise.
    void placed(Point centre, double size, const Drawing& drawing, double degrees = 0);

    // Replaces every pixel by what the function makes of its place, in pixels, and its colour.
    void eachPixel(const std::function<Colour(Point, Colour)>& change);
    // The fibres of the paper, showing through the ink.
    void grain(double strength = 1);
    // Turns the picture into a white sign that is solid where it was light and open where it was dark.
    void stencil();
    // Puts a rim, so many pixels wide, behind all that has been drawn.
    void rim(Colour colour, double pixels, Point offset = {});

    // Writes a PNG file, making its folder. Throws std::runtime_error.
    void save(const std::filesystem::path& file) const;

private:
    void trace(const Path& path);
    void load(const Paint& paint);
    void withOperator(cairo_operator_t blend, const Drawing& drawing);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

} // namespace art::pictures
