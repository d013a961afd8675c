/*
 * Turns paths into paint on a Cairo image, then treats the finished sheet as a whole. A fill or
 * stroke traces its path into the context, loads a gradient measured from that path, and paints,
 * which uses the path up. Clips, blends and placements wrap a callback between a save and a
 * restore, so they can nest. The pixel effects bypass the context and rewrite the stored image, in
 * pixels whatever the drawing scale.
 */
#include "pictures/canvas.h"

#include "pictures/chance.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace art::pictures {
namespace {

constexpr double inkLineWidth = 1.5;

// Flushing first brings pending drawing into memory. One unbroken span is enough because ARGB32
// rows, at four bytes a pixel, have no padding.
std::span<std::uint32_t> pixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            std::size_t(cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface))};
}

std::uint8_t toByte(double value) {
    return std::uint8_t(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

// Cairo stores colours multiplied by alpha, so this divides it out: red 64 under alpha 128 is 0.5.
// A clear pixel returns early, as its alpha cannot be divided by.
Colour unpack(std::uint32_t pixel) {
    const double alpha = pixel >> 24;
    if (alpha == 0) return black.faded(0);
    return {(pixel >> 16 & 255) / alpha, (pixel >> 8 & 255) / alpha, (pixel & 255) / alpha, alpha / 255};
}

// No part may exceed the alpha byte in Cairo's format, hence the cap at 1 before multiplying. Red
// 1 at alpha 0.5 gives 128 for both.
std::uint32_t pack(Colour colour) {
    const double alpha = std::clamp(colour.alpha, 0.0, 1.0);
    const auto part = [&](double value) { return std::uint32_t(toByte(std::min(value, 1.0) * alpha)); };
    return part(1) << 24 | part(colour.red) << 16 | part(colour.green) << 8 | part(colour.blue);
}

} // namespace

Paint shaded(Colour colour) {
    return {colour.lighter(0.16), colour.darker(0.2), {0.6, 1}};
}

Canvas::Canvas(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context(cairo_create(surface.get()), cairo_destroy) {
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
}

Canvas Canvas::square(int pixels) {
    Canvas canvas(pixels, pixels);
    cairo_scale(canvas.context.get(), pixels / 100.0, pixels / 100.0);
    return canvas;
}

int Canvas::width() const {
    return cairo_image_surface_get_width(surface.get());
}

int Canvas::height() const {
    return cairo_image_surface_get_height(surface.get());
}

void Canvas::trace(const Path& path) {
    cairo_new_path(context.get());
    for (const Contour& contour : path.contours) {
        // Forgets the current point, so that the contour's first line_to only moves there and does
        // not join it to the contour before.
        cairo_new_sub_path(context.get());
        for (Point point : contour.points) cairo_line_to(context.get(), point.x, point.y);
        if (contour.closed) cairo_close_path(context.get());
    }
}

// Must follow trace, since the gradient spans the extents of the current path. The extra 0.1 keeps
// a level line from giving a gradient of no length.
void Canvas::load(const Paint& paint) {
    Point low, high;
    cairo_path_extents(context.get(), &low.x, &low.y, &high.x, &high.y);
    const Point centre = (low + high) / 2.0, reach = (high - low + 0.1) / 2.0 * paint.direction;
    cairo_pattern_t* pattern =
        cairo_pattern_create_linear(centre.x - reach.x, centre.y - reach.y, centre.x + reach.x, centre.y + reach.y);
    for (const auto& [at, colour] : {std::pair{0, paint.first}, std::pair{1, paint.last}})
        cairo_pattern_add_color_stop_rgba(pattern, at, colour.red, colour.green, colour.blue, colour.alpha);
    cairo_set_source(context.get(), pattern);
    cairo_pattern_destroy(pattern);
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(path);
    load(paint);
    cairo_fill(context.get());
}

void Canvas::stroke(const Path& path, const Paint& paint, double lineWidth) {
    trace(path);
    load(paint);
    cairo_set_line_width(context.get(), lineWidth);
    cairo_stroke(context.get());
}

void Canvas::part(const Path& path, Colour colour) {
    fill(path, shaded(colour));
    stroke(path, ink, inkLineWidth);
}

// A width of 3 lies on ink 5.25 wide, which leaves 1.125 showing on each side.
void Canvas::cord(const Path& path, Colour colour, double lineWidth) {
    stroke(path, ink, lineWidth + inkLineWidth * 1.5);
    stroke(path, colour, lineWidth);
}

void Canvas::detail(const Path& path) {
    stroke(path, ink.faded(0.85), inkLineWidth * 0.65);
}

void Canvas::inside(const Path& path, const Drawing& drawing) {
    cairo_save(context.get());
    trace(path);
    cairo_clip(context.get());
    drawing();
    cairo_restore(context.get());
}

void Canvas::withOperator(cairo_operator_t blend, const Drawing& drawing) {
    cairo_save(context.get());
    cairo_set_operator(context.get(), blend);
    drawing();
    cairo_restore(context.get());
}

// Only the alpha of what is drawn counts: 0.25 leaves three quarters of the ink.
void Canvas::erasing(const Drawing& drawing) {
    withOperator(CAIRO_OPERATOR_DEST_OUT, drawing);
}

// Cairo applies these steps to a point last to first, so (50, 50) lands on the centre. At size 48,
// unturned, (100, 50) lands 24 to its right.
void Canvas::placed(Point centre, double size, const Drawing& drawing, double degrees) {
    cairo_save(context.get());
    cairo_translate(context.get(), centre.x, centre.y);
    cairo_rotate(context.get(), glm::radians(degrees));
    cairo_scale(context.get(), size / 100, size / 100);
    cairo_translate(context.get(), -50, -50);
    drawing();
    cairo_restore(context.get());
}

void Canvas::eachPixel(const std::function<Colour(Point, Colour)>& change) {
    const int columns = width();
    int index = 0;
    for (std::uint32_t& pixel : pixelsOf(surface.get())) {
        const int row = index / columns;
        pixel = pack(change({index % columns + 0.5, row + 0.5}, unpack(pixel)));
        ++index;
    }
    cairo_surface_mark_dirty(surface.get());
}

void Canvas::grain(double strength) {
    eachPixel([&](Point at, Colour colour) {
        if (colour.alpha == 0) return colour;
        // Runs from -1 to 1. The first noise is stretched sideways into fibres, the second is an
        // even speckle.
        const double fibre = smoothNoise(at.x / 11, at.y / 1.6) + smoothNoise(at.x / 1.7, at.y / 1.7) - 1;
        return fibre > 0 ? colour.lighter(fibre * 0.06 * strength) : colour.darker(-fibre * 0.05 * strength);
    });
}

// Green stands for lightness: up to 0.2 is open, 0.5 gives 0.6, and 0.7 or more is solid, all
// times the old alpha.
void Canvas::stencil() {
    eachPixel(
        [](Point, Colour colour) { return white.faded(colour.alpha * std::clamp(colour.green * 2 - 0.4, 0.0, 1.0)); });
}

// Sixteen shifted copies of the sheet's alpha, 22.5 degrees apart, merge into a wider silhouette
// on a second canvas, which is then tinted and laid beneath.
void Canvas::rim(Colour colour, double pixels, Point offset) {
    Canvas spread(width(), height());
    constexpr int directions = 16;
    for (int i = 0; i < directions; ++i) {
        const Point shift = offset + pixels * heading(360.0 * i / directions);
        cairo_mask_surface(spread.context.get(), surface.get(), shift.x, shift.y);
    }
    withOperator(CAIRO_OPERATOR_DEST_OVER, [&] {
        // The silhouette is in pixels, so any scale, as on a square canvas, must be dropped until
        // the restore.
        cairo_identity_matrix(context.get());
        cairo_set_source_rgba(context.get(), colour.red, colour.green, colour.blue, colour.alpha);
        cairo_mask_surface(context.get(), spread.surface.get(), 0, 0);
    });
}

// A Cairo context keeps its first error, so this check also catches failures in earlier drawing.
void Canvas::save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace art::pictures
