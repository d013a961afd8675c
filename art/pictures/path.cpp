/*
 * Parses path texts into polylines and builds, copies and measures them. Curves and arcs are
 * flattened as they are read, so everything afterwards handles plain points. Moving, scaling and
 * turning return changed copies and leave the original alone; around, repeated and paired join
 * such copies with +=. Round shapes all come from arc, which steps along heading, while
 * pointsAlong goes the other way and samples a finished contour by length.
 */
#include "pictures/path.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace art::pictures {
namespace {

constexpr int curveSteps = 24;

template <class Change>
Path changed(Path path, Change change) {
    for (Contour& contour : path.contours)
        for (Point& point : contour.points) point = change(point);
    return path;
}

Path pathOf(Contour contour) {
    Path path;
    path.contours.push_back(std::move(contour));
    return path;
}

// Appends the Bézier curve that runs from the last point through the controls.
void appendCurve(std::vector<Point>& points, std::vector<Point> controls) {
    // The point already drawn becomes the first control, so Q works with three and C with four,
    // and one loop serves both. The contour must therefore hold a point already.
    controls.insert(controls.begin(), points.back());
    for (int step = 1; step <= curveSteps; ++step) {
        std::vector<Point> level = controls;
        // De Casteljau's method: each pass mixes neighbours and leaves one fewer, until the first
        // is the point on the curve. For 0, 10, 20 at step 12 the passes give 5, 15 and then 10.
        for (std::size_t size = level.size(); size > 1; --size)
            for (std::size_t i = 0; i + 1 < size; ++i)
                level[i] = glm::mix(level[i], level[i + 1], double(step) / curveSteps);
        points.push_back(level.front());
    }
}

} // namespace

Path::Path(const char* text) {
    std::istringstream input(text);
    const auto malformed = [&] { return std::invalid_argument(std::string("malformed path: ") + text); };
    const auto number = [&] {
        double value = 0;
        if (!(input >> value)) throw malformed();
        return value;
    };
    // The braces matter: they fix left to right order, so x is read before y. The control lists
    // below rely on the same rule.
    const auto point = [&] { return Point{number(), number()}; };
    // Drawing carries on from the last contour, whichever command began it, so an L after an A
    // extends the arc. With no contour yet, the text is refused.
    const auto open = [&]() -> Contour& {
        if (contours.empty()) throw malformed();
        return contours.back();
    };

    char command = 0;
    while (input >> std::ws, !input.eof()) {
        // Numbers with no letter before them repeat the last command; after a move they draw lines.
        if (std::isalpha(input.peek()))
            command = char(input.get());
        else if (command == 'M')
            command = 'L';
        else if (command == 'Z')
            throw malformed();

        switch (command) {
        case 'M': contours.push_back({{point()}}); break;
        case 'L': open().points.push_back(point()); break;
        case 'H': open().points.emplace_back(number(), open().points.back().y); break;
        case 'V': open().points.emplace_back(open().points.back().x, number()); break;
        case 'Q': appendCurve(open().points, {point(), point()}); break;
        case 'C': appendCurve(open().points, {point(), point(), point()}); break;
        case 'Z': open().closed = true; break;
        case 'O':
        case 'E':
        case 'R':
        case 'A': {
            // After the place, O takes one more number, E and R two, and A three. For R the place
            // is the top left corner, not the centre.
            const Point place = point();
            const double first = number();
            const double second = command == 'O' ? first : number();
            if (command == 'A')
                *this += arc(place, first, second, number());
            else if (command == 'R')
                *this += box(place.x, place.y, first, second);
            else
                *this += ellipse(place, first, second);
            break;
        }
        default: throw malformed();
        }
    }
}

Path Path::moved(double x, double y) const {
    return changed(*this, [&](Point point) { return point + Point{x, y}; });
}

Path Path::scaled(double x, double y, Point about) const {
    return changed(*this, [&](Point point) { return about + (point - about) * Point{x, y}; });
}

Path Path::turned(double degrees, Point about) const {
    // The unit axes after the turn. At 90 degrees right is (0, 1) and down is (-1, 0), so a point
    // 10 to the right of the centre ends 10 below it.
    const Point right = heading(degrees), down = heading(degrees + 90);
    return changed(*this,
                   [&](Point point) { return about + right * (point.x - about.x) + down * (point.y - about.y); });
}

Path Path::around(int count, Point about) const {
    Path all;
    for (int i = 0; i < count; ++i) all += turned(360.0 * i / count, about);
    return all;
}

Path Path::repeated(int count, double stepX, double stepY) const {
    Path all;
    for (int i = 0; i < count; ++i) all += moved(stepX * i, stepY * i);
    return all;
}

Path Path::paired() const {
    Path image = scaled(-1, 1);
    // Wound as the original is, so that the two fill as one where they overlap.
    for (Contour& contour : image.contours) std::ranges::reverse(contour.points);
    return *this + image;
}

Path& Path::operator+=(const Path& other) {
    contours.insert(contours.end(), other.contours.begin(), other.contours.end());
    return *this;
}

Path symmetric(const Path& half) {
    Path whole = half;
    for (Contour& contour : whole.contours) {
        // Walks back from the last point, so the outline returns up the other side. The size is
        // read once, before anything is added. A half of (50, 0), (60, 10) gains (40, 10), (50,
        // 0).
        for (std::size_t i = contour.points.size(); i-- > 0;)
            contour.points.push_back({100 - contour.points[i].x, contour.points[i].y});
        contour.closed = true;
    }
    return whole;
}

Path line(Point from, Point to) {
    return pathOf({{from, to}});
}

Path arc(Point centre, double radius, double fromDegrees, double toDegrees) {
    // About one step for every 3 degrees, and never fewer than 2: a quarter turn gets 32, a full
    // circle 122.
    const int steps = 2 + int(std::abs(toDegrees - fromDegrees) / 3);
    Contour contour;
    for (int step = 0; step <= steps; ++step)
        contour.points.push_back(centre + radius * heading(std::lerp(fromDegrees, toDegrees, double(step) / steps)));
    return pathOf(contour);
}

Path circle(Point centre, double radius) {
    Path path = arc(centre, radius, 0, 360);
    path.contours.front().closed = true;
    return path;
}

Path ellipse(Point centre, double radiusX, double radiusY) {
    return circle(centre, 1).scaled(radiusX, radiusY, centre);
}

Path box(double x, double y, double width, double height, double cut) {
    const double right = x + width, bottom = y + height;
    return pathOf({{{x + cut, y},
                    {right - cut, y},
                    {right, y + cut},
                    {right, bottom - cut},
                    {right - cut, bottom},
                    {x + cut, bottom},
                    {x, bottom - cut},
                    {x, y + cut}},
                   true});
}

Path roundedBox(double x, double y, double width, double height, double radius) {
    const double left = x + radius, right = x + width - radius, top = y + radius, bottom = y + height - radius;
    Contour contour{{}, true};
    double degrees = 0;
    // Starts at the bottom right because an arc from 0 to 90 degrees runs from the right to the
    // bottom. The other corners follow clockwise, and the straight sides are the joins between
    // arcs.
    for (Point centre : {Point{right, bottom}, Point{left, bottom}, Point{left, top}, Point{right, top}}) {
        const Path corner = arc(centre, radius, degrees, degrees + 90);
        std::ranges::copy(corner.contours.front().points, std::back_inserter(contour.points));
        degrees += 90;
    }
    return pathOf(contour);
}

std::vector<Point> pointsAlong(const Contour& contour, int count) {
    std::vector<Point> corners = contour.points;
    // Without the repeated corner, the side that closes the contour would not be walked; with it,
    // the last point returned falls on the first.
    if (contour.closed) corners.push_back(corners.front());
    std::vector<double> reached{0};
    for (std::size_t i = 1; i < corners.size(); ++i)
        reached.push_back(reached.back() + glm::distance(corners[i - 1], corners[i]));

    std::vector<Point> points;
    std::size_t next = 1;
    for (int i = 0; i < count; ++i) {
        // Needs a count of 2 or more. A length of 100 with 5 points gives 0, 25, 50, 75 and 100.
        const double distance = reached.back() * i / (count - 1);
        while (next + 1 < corners.size() && reached[next] <= distance) ++next;
        // A box with no cut repeats its corners, so a side may have no length; the floor of 1e-9
        // keeps the division finite.
        const double share = (distance - reached[next - 1]) / std::max(reached[next] - reached[next - 1], 1e-9);
        points.push_back(glm::mix(corners[next - 1], corners[next], std::min(share, 1.0)));
    }
    return points;
}

Point heading(double degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace art::pictures
