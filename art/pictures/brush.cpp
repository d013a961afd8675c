/*
 * Makes the shapes of ink: dry strokes, tapered outlines, ragged blots and letters traced from a
 * font. brushStroke paints straight onto the canvas, while the others return closed paths for the
 * caller to use. Strokes and tapers share one method: they sample a contour into a spine of points
 * and step sideways from it with sideAt. Noise shifted by the seed roughens strokes and blots.
 */
#include "pictures/brush.h"

#include "pictures/chance.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <mutex>
#include <numbers>
#include <stdexcept>

namespace art::pictures {
namespace {

// The direction runs between the two neighbours, or at an end from the point to its one neighbour.
// If those coincide, a zero vector is normalized.
Point sideAt(const std::vector<Point>& spine, std::size_t i) {
    const Point forward = glm::normalize(spine[std::min(i + 1, spine.size() - 1)] - spine[i > 0 ? i - 1 : 0]);
    return {-forward.y, forward.x};
}

// Faces are opened once and last as long as the program.
cairo_font_face_t* openFace(const char* file) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, file, 0, &face))
        throw std::runtime_error(std::string("cannot read the font ") + file);
    return cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
}

Path takePath(cairo_t* context) {
    Path path;
    cairo_path_t* flat = cairo_copy_path_flat(context);
    // A record's length counts its header as well as its points, so step[1] is the first point.
    // Flattening leaves no curves, and a move or a line has one point.
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t* step = &flat->data[i];
        if (step->header.type == CAIRO_PATH_MOVE_TO) path.contours.push_back({{}, true});
        if (step->header.type != CAIRO_PATH_CLOSE_PATH)
            path.contours.back().points.emplace_back(step[1].point.x, step[1].point.y);
    }
    cairo_path_destroy(flat);
    // Cairo ends each letter with a bare move, which would be stroked as a dot.
    std::erase_if(path.contours, [](const Contour& contour) { return contour.points.size() < 3; });
    return path;
}

} // namespace

void brushStroke(Canvas& canvas, const Path& path, Colour colour, double width, double dryness, int seed) {
    constexpr int bristles = 64, steps = 200;
    const std::vector<Point> spine = pointsAlong(path.contours.front(), steps);
    for (int bristle = 0; bristle < bristles; ++bristle) {
        // `across` goes from -1 to 1 over the brush. Its cube stays small in the middle, 0.125
        // halfway out, so it is mainly the outermost bristles that start late, lift early and run
        // dry.
        const double across = 2.0 * bristle / (bristles - 1) - 1, edge = std::pow(std::abs(across), 3);
        const double clump = smoothNoise(bristle / 4.5, seed), own = scatter(bristle, seed);
        const double start = 0.03 * edge + 0.008 * across + 0.014 * clump + 0.008;
        const double end = 1 - dryness * (0.5 * clump + 0.25 * own + 0.35 * edge);

        Path hairs;
        bool touching = false;
        for (int step = int(start * steps); step < end * steps; ++step) {
            const double along = double(step) / steps;
            // Drying sets in at 1 - 1.6 * dryness along the stroke: for 0.25 that is 0.6, and by
            // 0.8 the first term has reached 0.275.
            const double dry = std::max(0.0, 1 - (1 - along) / (dryness * 1.6)) * 0.55 + edge * edge * 0.4;
            const bool touches = smoothNoise(along * 11 + own * 40, bristle * 3 + seed) > dry;
            // A bristle that touches again needs a new contour, or a line would bridge the gap.
            if (touches && !touching) hairs.contours.emplace_back();
            touching = touches;
            if (!touches) continue;
            const double swell = 0.98 - 0.14 * along * along - 0.1 * smoothNoise(along * 6, seed + (across > 0) * 9);
            hairs.contours.back().points.push_back(spine[step] + sideAt(spine, step) * across * swell * width / 2.0);
        }
        canvas.stroke(hairs, colour.darker(0.09 * clump), width / bristles * 2.3);
    }
}

Path tapered(const Path& path, double width) {
    constexpr int steps = 40;
    Path shape;
    for (const Contour& contour : path.contours) {
        const std::vector<Point> spine = pointsAlong(contour, steps);
        Contour outline{std::vector<Point>(std::size_t{steps} * 2), true};
        for (int i = 0; i < steps; ++i) {
            // Rounding can take the sine just below zero at the last step, and pow would turn that
            // into NaN.
            const double swell = std::abs(std::sin(std::numbers::pi * i / (steps - 1)));
            const Point side = sideAt(spine, i) * std::pow(swell, 0.8) * width / 2.0;
            // One side is filled from the front and the other from the back, so the points run
            // once round the shape.
            outline.points[i] = spine[i] - side;
            outline.points[steps * 2 - 1 - i] = spine[i] + side;
        }
        shape.contours.push_back(outline);
    }
    return shape;
}

Path blot(Point centre, double radius, double roughness, int seed) {
    Path path = circle({}, 1);
    for (Point& point : path.contours.front().points) {
        // Reading the noise at the point's own place on the circle lets the outline meet itself
        // without a step.
        const double wander = smoothNoise(point.x * 1.6 + seed * 7, point.y * 1.6) - 0.5 +
                              (smoothNoise(point.x * 4.5, point.y * 4.5 + seed * 7) - 0.5) * 0.5;
        point = centre + point * radius * (1 + 2 * roughness * wander);
    }
    return path;
}

Path lettering(const char* text, Typeface typeface, Point centre, double size) {
    static cairo_font_face_t* const faces[] = {openFace(KESTRAVA_BRUSH_FONT), openFace(KESTRAVA_BOLD_FONT)};
    static std::mutex facesLock;
    // A FreeType face must not be used by two threads at once, so the lock is held until the path
    // is taken.
    const std::scoped_lock lock(facesLock);
    constexpr double em = 1000; // traced large, so that the curves are flattened finely

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    cairo_set_font_face(context.get(), faces[int(typeface)]);
    cairo_set_font_size(context.get(), em);
    cairo_text_path(context.get(), text);
    Point low, high;
    cairo_path_extents(context.get(), &low.x, &low.y, &high.x, &high.y);
    // Centres the box around the letters, not their baseline. Scaling about the same centre then
    // keeps them there; a size of 50 scales by 0.05.
    const Point shift = centre - (low + high) / 2.0;
    return takePath(context.get()).moved(shift.x, shift.y).scaled(size / em, size / em, centre);
}

} // namespace art::pictures
