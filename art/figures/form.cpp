/*
 * Turns a Form, a stack of hoops about the y axis, into a shaded mesh. meshOf first simplifies and
 * widens the form for the board, then makes a row of points from each hoop and joins neighbouring
 * rows with bands. A form with thickness gets further rows that run back up its inner side; one
 * without is closed by a lid at each end. The order of the rows decides which way the faces look.
 */
#include "figures/form.h"

#include <cmath>

namespace art::figures {
namespace {

constexpr float valleyTone = 0.8f, liningTone = 0.45f;

// A hoop as it enters the mesh: its points, and the colour of the band that starts at it.
struct Row {
    std::vector<Vertex> points; // their colours are tones
    Color color;
};

vec3 cornerOf(const Form& form, const Hoop& hoop, int side) {
    const bool closes = form.arc.y - form.arc.x >= 360;
    const float angle =
        glm::radians(glm::mix(form.arc.x, form.arc.y, float(closes ? side % form.sides : side) / form.sides));
    const vec2 way(std::sin(angle), std::cos(angle));
    // Zero gives a plain ellipse and 1 a power of 5, which fills the corners: at 45 degrees the
    // point moves out from (0.71, 0.71) to about (0.87, 0.87).
    const float power = 2 + 3 * form.square;
    const vec2 unit = way / std::pow(std::pow(std::abs(way.x), power) + std::pow(std::abs(way.y), power), 1 / power);
    // Uneven pleats hang more like cloth than a row of equal ones.
    const float pleat = side % 2 ? -hoop.fold * (1 + 0.4f * std::sin(side * 2.4f)) : hoop.fold * 0.4f;
    const vec2 flat = hoop.centre + unit * (vec2(hoop.width, hoop.depth) + pleat);
    const vec3 point(flat.x, hoop.y, flat.y);
    return form.bend ? form.bend(point) : point;
}

Row rowOf(const Form& form, const Hoop& hoop, Color color) {
    Row row{{}, color};
    for (int side = 0; side <= form.sides; ++side) {
        // A row has sides + 1 points so that each cell can read side + 1. On a full circle the
        // last must repeat column 0, pleat and tone included, or the seam would show.
        const int column = form.arc.y - form.arc.x >= 360 ? side % form.sides : side;
        // Odd columns are the pleats' valleys. They darken with the fold, up to 0.8 at 0.012: a
        // fold of 0.006 gives 0.9.
        const float valley = column % 2 ? glm::mix(1.f, valleyTone, std::min(hoop.fold / 0.012f, 1.f)) : 1;
        row.points.push_back({cornerOf(form, hoop, column), {}, Color(hoop.tone * valley)});
    }
    return row;
}

void addBand(Mesh& mesh, const Form& form, const Row& upper, const Row& lower) {
    for (int side = 0; side < form.sides; ++side) {
        const Color color = form.pattern ? form.pattern(side, upper.color) : upper.color;
        Mesh cell{{upper.points[side], lower.points[side], lower.points[side + 1], upper.points[side + 1]},
                  {0, 1, 2, 0, 2, 3}};
        if (side >= form.sides / 2) cell.indices = {0, 1, 3, 1, 2, 3}; // the two halves mirror each other
        // Until here the red channel holds only a tone; now it becomes a shade of the band's
        // colour.
        for (Vertex& corner : cell.vertices) corner.color = shade(color, corner.color.r);
        append(mesh, cell);
    }
}

Ring ringOf(const Row& row) {
    Ring ring;
    for (std::size_t side = 0; side + 1 < row.points.size(); ++side) ring.push_back(row.points[side].position);
    return ring;
}

Ring edgeOf(const std::vector<Row>& rows, int side) {
    Ring ring;
    for (const Row& row : rows) ring.push_back(row.points[side].position);
    return ring;
}

} // namespace

// Colour and tone are not blended, so the new hoop takes the colour of the one before it in a
// form.
Hoop between(const Hoop& from, const Hoop& to, float share) {
    return {.y = glm::mix(from.y, to.y, share),
            .width = glm::mix(from.width, to.width, share),
            .depth = glm::mix(from.depth, to.depth, share),
            .centre = glm::mix(from.centre, to.centre, share),
            .fold = glm::mix(from.fold, to.fold, share)};
}

vec3 pointOn(const Form& form, const Hoop& hoop, float side) {
    const int before = int(side);
    // The point lies on the straight edge between two corners, as the mesh does, not on the curve:
    // side 2.25 is a quarter of the way from corner 2 to corner 3.
    return glm::mix(cornerOf(form, hoop, before), cornerOf(form, hoop, before + 1), side - before);
}

Mesh meshOf(Form form, Detail detail) {
    if (detail == Detail::Board) {
        std::erase_if(form.hoops, [](const Hoop& hoop) { return hoop.closeOnly; });
        for (Hoop& hoop : form.hoops) hoop.fold = 0;
        // Few sides cut the corners; this gives back the bulk that they lose.
        const float bulk = 2 / (1 + std::cos(glm::radians(form.arc.y - form.arc.x) / form.sides / 2));
        // With 8 sides round a full circle, bulk is 2 / (1 + cos 22.5°), about 1.04: corners stand
        // 4% outside the true curve and the middles of the sides 4% inside.
        form = widened(form, bulk, bulk);
    }
    std::vector<Row> rows;
    // The first hoop left must have a colour, or at throws on the empty list. On the board a
    // colour set only on a closeOnly hoop is lost with it.
    for (const Hoop& hoop : form.hoops)
        rows.push_back(rowOf(form, hoop, hoop.color ? *hoop.color : rows.at(rows.size() - 1).color));
    const Color top = rows.front().color, bottom = rows.back().color;
    const Color lining = form.lining.value_or(shade(top, liningTone));

    Mesh mesh;
    if (form.thickness > 0) {
        // The back follows only the main hoops. On the board it meets the front in a sharp upper edge.
        for (auto hoop = form.hoops.rbegin(); hoop != form.hoops.rend() - (detail == Detail::Board); ++hoop)
            if (!hoop->closeOnly) rows.push_back(rowOf(form, hoop->grown(-form.thickness), lining));
        // The band across the upper edge starts at this last row of the back, so it needs the
        // front's colour in place of the lining's.
        if (detail == Detail::Close) rows.back().color = top;
        addBand(mesh, form, rows.back(), rows.front());
        // An open arc leaves the cut between front and back bare at both ends. One of the two lids
        // is flipped so that they face opposite ways.
        if (form.arc.y - form.arc.x < 360) {
            append(mesh, painted(flipped(lid(edgeOf(rows, 0))), bottom));
            append(mesh, painted(lid(edgeOf(rows, form.sides)), bottom));
        }
    } else {
        append(mesh, painted(lid(ringOf(rows.front())), top));
        append(mesh, painted(flipped(lid(ringOf(rows.back()))), form.lining.value_or(shade(bottom, liningTone))));
    }
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) addBand(mesh, form, rows[row], rows[row + 1]);
    // The board needs the wider limit: a five-sided form turns 72 degrees at each edge, which 58
    // would leave hard.
    return smoothShaded(mesh, detail == Detail::Close ? 58 : 76);
}

Form widened(Form form, float across, float through) {
    for (Hoop& hoop : form.hoops) {
        hoop.width *= across;
        hoop.depth *= through;
    }
    return form;
}

} // namespace art::figures
