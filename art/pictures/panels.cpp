// What the interface is laid on: panels, cards, frames, title strokes and rules.
#include "pictures/album.h"
#include "pictures/brush.h"
#include "pictures/chance.h"
#include "pictures/motifs.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace art::pictures {
namespace {

// A sheet with an uneven edge, a ruled frame and a key pattern in each corner.
Canvas panel(Colour ground, Colour edge, Colour rule) {
    Canvas canvas(768, 640);
    Path sheet;
    // A box has only eight corners, too few for an uneven edge, so 900 points are laid along it
    // and each is nudged by noise. The last point falls on the first, and since the noise depends
    // on position alone, both move together and the outline stays shut.
    sheet.contours.push_back({pointsAlong(inset(canvas, 6, 3).contours.front(), 900), true});
    for (Point& point : sheet.contours.front().points)
        point += Point{smoothNoise(point.x / 9, point.y / 9) - 0.5, smoothNoise(point.y / 9, point.x / 9) - 0.5} * 2.2;
    canvas.fill(sheet, ground);
    canvas.eachPixel([&](Point at, Colour colour) {
        const double fromEdge = std::min({at.x, at.y, canvas.width() - at.x, canvas.height() - at.y});
        // Ageing is strongest at the rim and fades inwards: the first term is 0.16 at the edge,
        // about 0.06 at 26 pixels in and 0.003 at 100. The noise adds faint blotches.
        const double age = 0.16 * std::exp(-fromEdge / 26) + 0.05 * smoothNoise(at.x / 90, at.y / 70);
        // Timber takes the pixel's own alpha, so that clear pixels outside the sheet are not
        // tinted into view.
        return colour.towards(timber.faded(colour.alpha), age);
    });
    canvas.stroke(sheet, edge, 3);
    // The lines end at x 384 and y 320, half of the canvas's 768 by 640, so that the four mirrored
    // copies meet and close the frame. If the canvas changes size, these must follow.
    canvas.stroke(inCorners(canvas, "M384 18 H42 V30 H18 V18 H30 V42 H18 V320"), rule, 2);
    canvas.grain(0.6);
    canvas.rim(black.faded(0.3), 2, {0, 2});
    return canvas;
}

Canvas card(Colour ground, Colour edge) {
    Canvas canvas(320, 128);
    canvas.fill(inset(canvas, 1.5, 6), {ground.lighter(0.04), ground.darker(0.07)});
    canvas.grain(0.6);
    canvas.stroke(inset(canvas, 1.5, 6), edge, 2);
    return canvas;
}

// A wide row with waves that rise out of its right end.
Canvas patternedRow(Colour ground, Colour edge) {
    Canvas canvas(720, 128);
    canvas.inside(inset(canvas, 2, 8), [&] {
        // The waves fill the whole row; plain ground then covers the left 520 pixels, and a fade
        // from ground to clear lets them show towards the right. The fade starts at 519, one pixel
        // early, so that no seam shows.
        drawWaves(canvas, -40, 32, ground, ground.towards(gold, 0.28));
        canvas.fill(box(0, 0, 520, 128), ground);
        canvas.fill(box(519, 0, 200, 128), {ground, ground.faded(0), {1, 0}});
    });
    canvas.grain(0.6);
    canvas.stroke(inset(canvas, 2, 8), edge, 2);
    return canvas;
}

void drawBrackets(Canvas& canvas, Colour colour) {
    canvas.fill(inCorners(canvas, "M0 0 H24 L18 7 H7 V18 L0 24 Z"), colour);
}

Canvas frame(Colour colour) {
    Canvas canvas(128, 128);
    canvas.stroke(inset(canvas, 2), colour, 4);
    drawBrackets(canvas, colour);
    return canvas;
}

Canvas slot(Colour ground, Colour edge) {
    Canvas canvas(128, 128);
    canvas.fill(inset(canvas, 1), {ground.darker(0.25), ground.lighter(0.07)});
    canvas.grain(0.7);
    canvas.stroke(inset(canvas, 1), edge.darker(0.3), 2);
    canvas.stroke(inCorners(canvas, "M7 19 V7 H19"), edge, 2);
    return canvas;
}

Canvas titleStroke(Colour colour, int seed) {
    Canvas canvas(720, 128);
    brushStroke(canvas, "M6 68 C200 60 480 66 716 60", colour, 112, 0.17, seed);
    return canvas;
}

Canvas rule(bool ornamented) {
    Canvas canvas(720, ornamented ? 32 : 6);
    if (!ornamented) {
        canvas.fill(tapered("M0 3 H720", 3.5), gold);
        return canvas;
    }
    // The two strokes stop at 334 and 386, which leaves a gap of 52 for the blossom, 31 wide about
    // x 360.
    canvas.fill(Path("M0 16 L326 14 L334 16 L326 18 Z M720 16 L394 14 L386 16 L394 18 Z"), gold);
    canvas.placed({360, 16}, 31, [&] { canvas.fill(cherryBlossom(), gold); });
    return canvas;
}

Canvas plain(const Path& shape, int size) {
    Canvas canvas(size, size);
    canvas.fill(shape, white);
    return canvas;
}

Canvas vignette() {
    Canvas canvas(480, 270);
    canvas.eachPixel([](Point at, Colour) {
        // Dividing by half the size and taking away 1 maps the canvas to -1 to 1 each way. The
        // length over root 2 is then 0 in the middle and 1 in a corner, so alpha is 0.85 there but
        // only about 0.35 halfway along a side.
        return ink.faded(0.85 * std::pow(glm::length(at / Point{240, 135} - 1.0) / std::sqrt(2), 2.6));
    });
    return canvas;
}

Canvas fade() {
    Canvas canvas(256, 8);
    canvas.eachPixel([](Point at, Colour) { return white.faded(glm::smoothstep(0.0, 1.0, 1 - at.x / 256)); });
    return canvas;
}

} // namespace

void addPanels(Album& album) {
    // The border of 56 takes in the whole key pattern, which reaches 42 pixels from the edge.
    album.add("ui/panel", panel(paper, ink, gold.darker(0.15)), evenBorder(56));
    album.add("ui/panel_ink", panel(ink.lighter(0.02), ink, gold), evenBorder(56));
    album.add("ui/plain", plain(roundedBox(0, 0, 32, 32, 6), 32), evenBorder(8));
    album.add("ui/disc", plain("O 128 128 127", 256));

    album.add("ui/card_paper", card(paper.darker(0.04), timber.lighter(0.3)), evenBorder(12));
    album.add("ui/card_ink", card(charcoal, gold.darker(0.45)), evenBorder(12));
    album.add("ui/card_red", card(vermilion, gold), evenBorder(12));
    album.add("ui/card_white", card(white, white.darker(0.25)), evenBorder(12));
    album.add("ui/slot_ink", slot(charcoal, gold.darker(0.25)), evenBorder(24));
    album.add("ui/slot_red", slot(vermilion, gold.lighter(0.3)), evenBorder(24));
    album.add("ui/slot_paper", slot(paper.darker(0.05), timber), evenBorder(24));

    // The 200 matches the stretch at the right end where the waves show, 720 less 520.
    constexpr Border rowBorder{12, 12, 200, 12};
    album.add("ui/AchivementsBacground", patternedRow(charcoal, gold.darker(0.45)), rowBorder);
    for (const auto& [name, colour] :
         {std::pair{"ink", charcoal}, {"red", vermilion}, {"pine", pine}, {"indigo", indigo}})
        album.add(std::string("ui/row_") + name, patternedRow(colour, gold.darker(0.15)), rowBorder);

    for (const auto& [name, colour] : {std::pair{"gold", gold}, {"red", vermilion}, {"green", jade}, {"white", white}})
        album.add(std::string("ui/frame_") + name, frame(colour), evenBorder(26));

    // Each title gets a seed of its own, 1 to 6, so red and minamoto differ though both are
    // vermilion. A name put in the middle would renumber, and so redraw, the ones after it.
    int seed = 0;
    for (const auto& [name, colour] : {std::pair{"red", vermilion},
                                       {"ink", ink},
                                       {"white", white},
                                       {"minamoto", vermilion},
                                       {"satoshi", indigo},
                                       {"shimazu", paper.lighter(0.5)}})
        album.add(std::string("ui/title_") + name, titleStroke(colour, ++seed), {48, 0, 128, 0});

    album.add("ui/rule", rule(false));
    album.add("ui/rule_ornament", rule(true));
    album.add("ui/vignette", vignette());
    album.add("ui/fade", fade());
}

} // namespace art::pictures
