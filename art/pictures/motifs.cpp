#include "pictures/motifs.h"

namespace kestrava::pictures {

void drawWaves(Canvas& canvas, double top, double radius, Colour ground, Colour lines) {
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

Path cherryPetal() {
    return symmetric("M50 20 L61 5 C88 26 86 62 50 96");
}

Path cherryBlossom() {
    return cherryPetal().scaled(0.5).moved(0, -24).around(5);
}

Path sparkle() {
    return symmetric("M50 2 Q54 46 98 50 Q54 54 50 98");
}

} // namespace kestrava::pictures
