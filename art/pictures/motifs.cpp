/*
 * Draws ornaments that other pictures build on, in two kinds of coordinates. The waves, the corner
 * mirroring and the inset work in the canvas's own units, while the petal, blossom and sparkle are
 * bare outlines in a 0 to 100 square. The icon and the banner join the two by calling placed,
 * which fits such a square into the canvas.
 */
#include "pictures/motifs.h"

#include "pictures/brush.h"

namespace art::pictures {

void drawWaves(Canvas& canvas, double top, double radius, Colour ground, Colour lines) {
    // Each row starts half a radius lower, and its filled discs hide the lower part of the row
    // above. With top -40, radius 32 and height 128, rows 0 to 10 are drawn.
    for (int row = 0; top + row * radius / 2 < canvas.height(); ++row) {
        for (double x = row % 2 * radius; x < canvas.width() + radius; x += radius * 2) {
            const Point centre{x, top + radius + row * radius / 2};
            canvas.fill(circle(centre, radius), ground);
            for (double ring : {0.97, 0.72, 0.47, 0.22})
                canvas.stroke(circle(centre, radius * ring), lines, radius / 16);
        }
    }
}

Path inCorners(const Canvas& canvas, const Path& corner) {
    const Point centre{canvas.width() / 2.0, canvas.height() / 2.0};
    const Path top = corner + corner.scaled(-1, 1, centre);
    return top + top.scaled(1, -1, centre);
}

Path inset(const Canvas& canvas, double margin, double cut) {
    return box(margin, margin, canvas.width() - margin * 2, canvas.height() - margin * 2, cut);
}

Canvas icon(int pixels, const std::function<void(Canvas&)>& draw) {
    Canvas canvas = Canvas::square(pixels);
    // Shrinking to 92 leaves 4 units free on each side, room for a shape or line that strays past
    // 0 or 100.
    canvas.placed({50, 50}, 92, [&] { draw(canvas); });
    canvas.grain();
    canvas.rim(ink, pixels / 140.0, Point{0.3, 0.5} * (pixels / 140.0));
    // A pale edge keeps a dark thing from being lost on a dark back.
    canvas.rim(paper.faded(0.55), pixels / 130.0);
    return canvas;
}

void drawBanner(Canvas& canvas, Colour cloth, Colour trim) {
    const double width = canvas.width();
    // The square spans the canvas's width, so y runs on past 100: on a 400 by 800 canvas a unit is
    // 4 pixels, and the tail at 196 lands at 784.
    canvas.placed({width / 2, width / 2}, width, [&] {
        const Path sheet = symmetric("M50 12 H90 C88 70 92 130 90 196 L50 178");
        canvas.fill(sheet, {cloth.lighter(0.06), cloth.darker(0.2)});
        canvas.inside(sheet, [&] {
            canvas.fill(tapered("M24 10 Q20 100 27 200 M74 0 Q79 90 72 190", 9), black.faded(0.06));
            canvas.fill("R 0 17 100 4 R 0 23 100 1.5", trim);
            canvas.stroke(Path("M85 28 C83.5 70 86.5 130 85 188.5 L50 172.8").paired(), trim, 0.7);
        });
        canvas.stroke(sheet, ink, 1.1);
        canvas.cord("M4 7 H96", timber.darker(0.3), 2.6);
        canvas.part(Path("O 4.5 7 3").paired(), gold);
        const Path loops = box(12, 3.6, 7, 9.4).repeated(5, 17.25, 0);
        canvas.fill(loops, shaded(cloth));
        canvas.stroke(loops, ink, 0.9);
    });
}

Path cherryPetal() {
    return symmetric("M50 20 L61 5 C88 26 86 62 50 96");
}

Path cherryBlossom() {
    // Halving takes the petal's base from y 96 to 73 and the move to 49, beside the centre that
    // the five copies turn about.
    return cherryPetal().scaled(0.5).moved(0, -24).around(5);
}

Path sparkle() {
    return symmetric("M50 2 Q54 46 98 50 Q54 54 50 98");
}

} // namespace art::pictures
