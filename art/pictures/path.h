// Outlines, written as short texts and held as polylines so that they can be mirrored, moved and walked along.
#pragma once

#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

namespace art::pictures {

using Point = glm::dvec2; // y points down

struct Contour {
    std::vector<Point> points;
    bool closed = false;
};

struct Path {
    std::vector<Contour> contours;

    Path() = default;
    // Absolute commands, as in SVG: M, L, H, V, Q, C and Z. Besides those: "O x y radius" is a circle,
    // "E x y radiusX radiusY" an ellipse, "R x y width height" a rectangle, and "A x y radius from to" an arc about a
    // centre, in degrees clockwise from the right, that starts a contour. Throws std::invalid_argument.
    Path(const char* text);

    Path moved(double x, double y) const;
    Path scaled(double x, double y, Point about = {50, 50}) const;
    Path scaled(double factor) const { return scaled(factor, factor); }
    Path turned(double degrees, Point about = {50, 50}) const;
    // Copies spread evenly round the point.
    Path around(int count, Point about = {50, 50}) const;
    // Copies a step apart.
    Path repeated(int count, double stepX, double stepY) const;
    // This and its mirror image about x = 50.
    Path paired() const;

    Path& operator+=(const Path& other);
    friend Path operator+(Path first, const Path& second) { return first += second; }
};

// The closed shape, symmetric about x = 50, of which each contour given is one half.
Path symmetric(const Path& half);
Path line(Point from, Point to);
Path ellipse(Point centre, double radiusX, double radiusY);
Path circle(Point centre, double radius);
Path arc(Point centre, double radius, double fromDegrees, double toDegrees);
// A rectangle whose corners are cut off by the given length.
Path box(double x, double y, double width, double height, double cut = 0);
Path roundedBox(double x, double y, double width, double height, double radius);
// Evenly spaced points from one end of the contour to the other.
std::vector<Point> pointsAlong(const Contour& contour, int count);
Point heading(double degrees);

} // namespace art::pictures
