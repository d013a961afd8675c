/*
 * Draws garments, footwear and small ornaments as layered vector shapes in a square running from 0
 * to 100, and hands the drawing functions out by name in two tables. Colours come mostly from the
 * Finish passed in, so one shape serves several materials. Paint goes on from back to front and
 * later calls cover earlier ones, so the order of the calls is part of the picture. Nothing is
 * kept between calls.
 */
#include "pictures/brush.h"
#include "pictures/gear.h"
#include "pictures/motifs.h"

namespace art::pictures {
namespace {

void kimono(Canvas& canvas, const Finish& finish) {
    // symmetric() is given the right half, which starts and ends on the middle line at x = 50; the
    // sleeve edge at x = 97 reappears at x = 3.
    const Path robe = symmetric("M50 8 H60 L97 20 V54 Q90 62 72 58 L68 40 L73 95 H50");
    canvas.part(robe, finish.main);
    canvas.inside(robe, [&] {
        // Blossoms turn five degrees per unit of x so that neighbours differ: x = 24 gives 120
        // degrees, x = 37 gives 185. The last one can reach y = 96.5, past the hem at 95, hence
        // the drawing inside the robe.
        for (Point at : {Point{14, 46}, {24, 30}, {86, 48}, {78, 29}, {37, 84}, {61, 72}, {66, 90}})
            canvas.placed(
                at, 13, [&] { canvas.fill(cherryBlossom(), finish.trim); }, at.x * 5);
    });
    canvas.detail(Path("M68 40 L69 12").paired() + "M44 56 L47 95");
    canvas.part("M41 8 H59 L50 26 Z", finish.main.darker(0.55));
    canvas.part("M37 9 L43 7 L53 27 L49 33 Z", paper);
    // Drawn second so that it overlaps the other lapel. The viewer's right is the wearer's left,
    // which by custom lies on top; swapping the two lines gives the fold used for the dead.
    canvas.part("M63 9 L57 7 L39 45 H47 Z", paper);
    canvas.part("R 31 44 38 12", finish.cord);
    canvas.stroke("M32 50 H68", finish.trim, 1.6);
}

void haori(Canvas& canvas, const Finish& finish) {
    const Path coat = symmetric("M50 12 H60 L97 26 L94 62 L73 60 L76 88 H50");
    canvas.part(coat, finish.main);
    canvas.inside(coat, [&] {
        // The bases lie at y = 89 and 63, just beyond the hem at 88 and the sleeve's lower edge,
        // so clipping to the coat trims them flush.
        canvas.fill(
            Path("M23 89 L29 76 L35 89 Z M34 89 L39 76 L44 89 Z M4 63 L10 50 L16 63 Z M15 63 L21 50 L27 62 Z").paired(),
            finish.trim);
    });
    canvas.stroke(coat, ink, 1.5);
    canvas.detail(Path("M73 60 L71 17").paired());
    canvas.part("M43 12 H57 L55 88 H45 Z", finish.main.darker(0.6));
    canvas.part(Path("M56 11 L63 13 L61 88 H55 Z").paired(), finish.cord);
    canvas.stroke(Path("O 82 35 4.5").paired(), finish.trim, 2.2);
    drawKnot(canvas, {50, 46}, paper, 65);
}

void hakama(Canvas& canvas, const Finish& finish) {
    canvas.part("M38 6 H62 L66 18 H34 Z", finish.main.darker(0.3));
    canvas.part(symmetric("M50 16 H69 Q84 50 92 90 Q72 96 54 93 L50 56"), finish.main);
    // The pleats start at y = 24, just under the waistband, which covers y = 15 to 23.
    canvas.fill(tapered(Path("M55 24 L62 94 M60 24 L73 94 M65 24 L84 92").paired(), 2.4), ink.faded(0.6));
    canvas.part("R 30 15 40 8", finish.cord);
    drawKnot(canvas, {50, 21}, finish.trim, 80);
}

void obi(Canvas& canvas, const Finish& finish) {
    canvas.part("E 50 32 44 11", finish.main.darker(0.5));
    // The front has the same ends, x = 6 and 94, as the dark ellipse behind it, so the two read as
    // one closed loop.
    canvas.part("M6 32 Q50 48 94 32 V54 Q50 72 6 54 Z", finish.main);
    canvas.stroke("M7 38 Q50 54 93 38 M7 49 Q50 66 93 49", finish.trim, 1.6);
    canvas.part(Path("M51 54 L66 90 L71 82 L80 83 L58 50 Z").paired(), finish.cord);
    canvas.part(Path("M52 50 Q66 32 77 36 Q82 50 76 64 Q64 64 52 55 Z").paired(), finish.cord);
    canvas.detail(Path("M56 51 L68 45 M56 54 L68 56").paired());
    canvas.part(roundedBox(43, 43, 14, 18, 4), finish.cord);
}

void rope(Canvas& canvas, const Finish& finish) {
    const Path streamer = "M46 48 H55 L52 60 H59 L55 73 H62 L55 92 L46 86 L49 79 H42 L46 66 H40 Z";
    // paired() applies to the smaller copy alone, which makes three streamers: one in the middle
    // and one on either side.
    canvas.part(streamer + streamer.scaled(0.8).moved(27, -5).paired(), paper.lighter(0.6));
    // The strands lean less towards the right, which gives the twist: 72.8 degrees at x = 8, 35 at
    // x = 50 and -2.8 at x = 92.
    for (Point at : pointsAlong(Path("M8 22 Q50 70 92 22").contours.front(), 11))
        canvas.part(ellipse(at, 6, 11.5).turned(35 - (at.x - 50) * 0.9, at), finish.main);
}

void scarf(Canvas& canvas, const Finish& finish) {
    canvas.part("M56 40 C80 44 76 66 97 70 L88 76 L92 86 C66 82 70 60 50 52 Z", finish.main.darker(0.15));
    canvas.part("M52 44 C66 62 52 76 64 94 L54 91 L46 97 C36 78 50 66 40 48 Z", finish.main);
    canvas.stroke("M44 84 L58 82 M78 77 L86 68", finish.trim, 2.4);
    canvas.part("E 42 20 29 11", finish.main.darker(0.5));
    // Comes after both tails because it hides where they begin; its lower edge sags to about y =
    // 52.
    canvas.part("M13 20 Q42 38 71 20 Q78 30 72 42 Q44 62 12 42 Q6 30 13 20 Z", finish.main);
    canvas.detail("M14 30 Q38 46 66 32 M24 42 Q44 51 62 42");
}

void sandals(Canvas& canvas, const Finish& finish) {
    // The soles reach about 18 units either side of their centres at x = 28 and 72, so the pair
    // stays apart even when tilted.
    for (double side : {-1, 1}) {
        canvas.placed(
            {50 + side * 22, 50}, 100,
            [&] {
                const Path sole = symmetric("M50 7 C72 7 70 36 66 54 C70 80 66 93 50 93");
                canvas.part(sole, finish.main);
                canvas.inside(sole, [&] {
                    canvas.stroke(Path("M28 12 Q50 15 72 12").repeated(15, 0, 5.5), ink.faded(0.3), 0.9);
                });
                canvas.cord(Path("M50 24 Q62 36 65 58").paired(), finish.cord, 4);
                canvas.part("O 50 24 3.4", finish.trim);
            },
            side * 7);
    }
}

void boots(Canvas& canvas, const Finish& finish) {
    // The boot listed last stands in front, lower and further left.
    for (Point at : {Point{62, 44}, {42, 54}}) {
        canvas.placed(at, 90, [&] {
            canvas.part("M24 14 H56 Q52 44 57 58 Q68 68 84 72 Q92 78 88 86 H24 Q20 72 26 60 Z", finish.main);
            canvas.part(roundedBox(22, 84, 68, 7, 3), straw);
            canvas.cord("M26 30 L53 40 L27 50 L55 58", finish.trim, 1.8);
            canvas.part(roundedBox(20, 8, 40, 14, 6), finish.cord);
            canvas.detail("M74 76 Q82 77 86 82");
        });
    }
}

void beads(Canvas& canvas, const Finish& finish) {
    // The loop is about 192 units round and 17 beads of width 12.4 need 211, so neighbours overlap
    // and no string shows.
    for (Point at : pointsAlong(ellipse({50, 36}, 34, 27).contours.front(), 17)) {
        canvas.part(circle(at, 6.2), finish.main);
        canvas.fill(circle(at - 2.0, 1.5), white.faded(0.6));
    }
    canvas.part("M46 74 H54 L61 97 H39 Z", finish.cord);
    canvas.detail("M48 80 L45 96 M52 80 L55 96");
    // Drawn last to cover the joint between the loop, whose lowest point is y = 63, and the
    // tassel, which starts at y = 74.
    canvas.part("O 50 66 9", finish.trim);
}

void bracelet(Canvas& canvas, const Finish& finish) {
    canvas.cord("M12 44 C14 18 86 18 88 44", finish.main.darker(0.4), 12);
    canvas.part("M5 40 C14 64 86 64 95 40 V58 C86 88 14 88 5 58 Z", finish.main);
    canvas.stroke("M6.5 46 C16 68 84 68 93.5 46 M6.5 56 C16 83 84 83 93.5 56", finish.trim, 1.6);
    canvas.part(Path("O 74 65 3").paired(), finish.trim);
    // Scaling keeps the blossom centred on 50, so the shift puts it at y = 69, midway between the
    // band's edges at 58 and 80.5.
    canvas.part(cherryBlossom().scaled(0.28).moved(0, 19), finish.trim);
}

void omamori(Canvas& canvas, const Finish& finish) {
    canvas.cord("M50 28 C26 -4 74 -4 50 28", paper, 2.2);
    const Path pouch = symmetric("M50 22 H63 L76 36 V92 Q76 96 72 96 H50");
    canvas.part(pouch, finish.main);
    canvas.fill(Path("M30 52 L33 56 L30 60 L27 56 Z").repeated(4, 0, 10.5).paired(), finish.trim);
    canvas.part("R 37 52 26 38", paper);
    const Path ward = lettering("守", Typeface::Brush, {50, 71}, 26);
    canvas.fill(ward, ink);
    canvas.stroke(ward, ink, 0.6);
    drawKnot(canvas, {50, 33}, paper, 75);
}

void magatama(Canvas& canvas, const Finish& finish) {
    canvas.cord(Path("M50 44 Q80 30 82 5").paired(), timber, 2);
    // These centres lie on the curve of the cord above; if its control point moves, they must move
    // too.
    canvas.part(Path("O 74 27 5 O 80 16 4").paired(), finish.trim);
    canvas.part("M50 32 C80 32 84 66 68 84 C58 96 40 98 30 90 C46 88 54 80 50 72 C24 70 24 32 50 32 Z",
                finish.main.lighter(0.12));
    canvas.part("O 49 48 5", ink);
    canvas.fill(tapered("M62 42 Q76 56 64 78", 4), white.faded(0.55));
}

void ring(Canvas& canvas, const Finish& finish) {
    canvas.cord("O 50 62 28", finish.trim, 9);
    canvas.stroke("A 50 62 29 110 210", white.faded(0.55), 2);
    canvas.part(symmetric("M50 24 H72 L64 43 H50"), finish.trim);
    canvas.part(symmetric("M50 5 H62 L73 17 L63 34 H50"), finish.main.lighter(0.1));
    canvas.fill("M38 6 H50 L42 17 H28 Z", white.faded(0.5));
    canvas.detail("M27 17 H73" + Path("M50 5 L58 17 L55 34").paired());
}

} // namespace

// The keys are the part of an item's code before the slash, and some also stand for empty slots,
// so renaming one breaks those lookups.
GearDrawings clothing() {
    return {{"kimono", kimono}, {"haori", haori}, {"hakama", hakama},   {"obi", obi},
            {"rope", rope},     {"scarf", scarf}, {"sandals", sandals}, {"boots", boots}};
}

GearDrawings trinkets() {
    return {{"beads", beads}, {"bracelet", bracelet}, {"omamori", omamori}, {"magatama", magatama}, {"ring", ring}};
}

} // namespace art::pictures
