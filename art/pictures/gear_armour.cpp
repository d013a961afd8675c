/*
 * Paints pieces of armour on the 0 to 100 square, each built from back to front, so the order of
 * calls decides what covers what. The painters keep no state: they take the canvas and a finish,
 * and armour hands them out by name. They share the laced plates of drawLamellar and the bow of
 * drawKnot, which are also open to other drawings. The harness is made by placing three of the
 * other pieces, so a change to one of those shows there too.
 */
#include "pictures/gear.h"
#include "pictures/motifs.h"

namespace art::pictures {
namespace {

void cuirass(Canvas& canvas, const Finish& finish) {
    canvas.part("E 50 22 24 9", finish.main.darker(0.6));
    canvas.part(Path("M60 26 L62 6 Q70 4 76 9 L73 30 Z").paired(), finish.cord);
    // The rows start at 36, beneath the chest plate that is drawn next and reaches down to 41, so
    // the first edge is partly hidden.
    drawLamellar(canvas, symmetric("M50 24 Q62 24 72 20 Q73 40 86 44 Q86 70 77 88 Q64 94 50 94"), finish, 36, 11.5, 5);
    canvas.part(symmetric("M50 24 Q62 24 72 20 Q72 30 76 36 Q62 41 50 41"), finish.main.darker(0.3));
    canvas.fill(cherryBlossom().scaled(0.13).moved(0, -17.5) + Path("O 66 29 2").paired(), finish.trim);
    canvas.cord("M23 85 Q50 95 77 85", finish.trim, 3);
}

void skirt(Canvas& canvas, const Finish& finish) {
    const Path flap = "M37 30 H63 L67 84 Q50 88 33 84 Z";
    // The middle flap comes last to overlap the side ones. Each hangs from a pivot at (50, -28),
    // 78 above its centre: at 0 degrees it sits at (50, 50), at 16 it swings left to about (28.5,
    // 47).
    for (double degrees : {-16, 16, 0})
        canvas.placed(
            Point{50, -28} + 78.0 * heading(90 + degrees), 100, [&] { drawLamellar(canvas, flap, finish, 30, 11, 1); },
            degrees);
    // The waistband hides the upper ends of the flaps, and so has to follow them.
    canvas.part("M17 15 Q50 25 83 15 L85 26 Q50 38 15 26 Z", finish.cord);
    drawKnot(canvas, {50, 26}, finish.trim, 80);
}

void sode(Canvas& canvas, const Finish& finish) {
    canvas.placed(
        {50, 52}, 100,
        [&] {
            // The loop goes first so that the top plate covers its ends.
            canvas.cord("M38 16 C34 -4 66 -4 62 16", finish.cord, 2.6);
            drawLamellar(canvas, "M22 20 H78 L83 86 Q50 94 17 86 Z", finish, 22, 13.4);
            canvas.part("M19 12 Q50 6 81 12 V23 Q50 27 19 23 Z", finish.trim);
            canvas.part(Path("O 32 17 2.4").repeated(3, 18, 0), finish.main);
        },
        -9);
}

void harness(Canvas& canvas, const Finish& finish) {
    canvas.placed({50, 73}, 72, [&] { skirt(canvas, finish); });
    // The piece already leans by -9, which the 9 cancels: the left one is turned by 31 and ends at
    // 22, the right one by -13 and ends at -22, a mirrored pair.
    for (double side : {-1, 1})
        canvas.placed(
            {50 + side * 30, 30}, 44, [&] { sode(canvas, finish); }, 9 - side * 22);
    // Last, to cover the top of the skirt and the inner edges of the shoulder pieces.
    canvas.placed({50, 33}, 68, [&] { cuirass(canvas, finish); });
}

void gorget(Canvas& canvas, const Finish& finish) {
    // The deep sag of 18 bends the rows round the neck. The collar, drawn later, covers their
    // upper part and the ends of the cord.
    drawLamellar(canvas, symmetric("M50 40 H74 Q90 52 93 70 Q72 88 50 88"), finish, 36, 13.5, 18);
    canvas.cord("M30 24 Q50 6 70 24", finish.cord, 3);
    canvas.part(symmetric("M50 38 Q68 36 70 18 Q82 24 81 40 Q70 56 50 56"), finish.main.darker(0.3));
    canvas.fill(cherryBlossom().scaled(0.13).moved(0, -3) + Path("O 70 40 2").paired(), finish.trim);
}

void sleeves(Canvas& canvas, const Finish& finish) {
    // Drawn on the left half only, with paired adding the other arm. Cloth and plates then overlap
    // this from above.
    canvas.part(Path("M22 64 L22 80 Q26 95 35 95 Q43 94 44 82 L48 74 L42 64 Z").paired(), timber);
    canvas.part(Path("M8 8 Q26 2 44 8 L42 66 H21 Z").paired(), finish.cord);
    canvas.part(Path("M15 26 H22 L27 60 H23 Z M25 25 H31 L34 60 H29.5 Z M34 25 H41 L40 60 H36 Z").paired(),
                finish.main);
    canvas.part(Path("O 27 15 7").paired(), finish.main);
    canvas.part(Path("M22 67 H42 L41 82 Q33 90 24 82 Z").paired(), finish.main);
    canvas.fill(Path("O 27 15 2.6 O 32.5 76 3").paired(), finish.trim);
    canvas.cord(Path("M21 64 H42").paired(), finish.trim, 2.6);
}

void greaves(Canvas& canvas, const Finish& finish) {
    canvas.part(Path("M10 28 L12 12 L21 6 H35 L44 12 L46 28 Z").paired(), finish.cord);
    // Begins at 27, one unit above the lower edge of the knee piece, so that no gap shows between
    // them.
    canvas.part(Path("M10 27 H46 C48 50 40 66 41 93 Q28 88 15 93 C16 66 8 50 10 27 Z").paired(), finish.main);
    canvas.detail(Path("M21 28 C20 50 24 66 23 90 M35 28 C36 50 32 66 33 90").paired());
    canvas.fill(Path("O 28 17 3.4 O 28 50 1.5 O 28 60 1.5").paired(), finish.trim);
    canvas.cord(Path("M10 37 Q28 42 46 37 M15 76 Q28 80 41 76").paired(), finish.trim, 2.8);
}

void thighGuards(Canvas& canvas, const Finish& finish) {
    canvas.part(Path("M18 18 H49 L46 88 Q24 92 6 82 Z").paired(), finish.cord);
    const Path plates = "M15 44 L46 46 L44 85 Q26 88 9 80 Z";
    // Rows start at 42, just above the plates' own top edge, while the cloth shows round them.
    drawLamellar(canvas, plates.paired(), finish, 42, 11);
    canvas.part("R 12 11 76 11", finish.main);
    drawKnot(canvas, {50, 18}, finish.trim, 80);
}

} // namespace

// The row height must be above zero, or the loop over the rows would not end. The shape is
// expected to lie within the 0 to 100 square, as rows and laces stop there.
void drawLamellar(Canvas& canvas, const Path& shape, const Finish& finish, double top, double rowHeight, double sag) {
    canvas.fill(shape, shaded(finish.main));
    canvas.inside(shape, [&] {
        // Follows the same curve as the row's edge, so laces hang from it evenly: the full sag at
        // 50, three quarters of it at 25 and none at 0 or 100.
        const auto droop = [&](double x) { return sag * (1 - (x - 50) * (x - 50) / 2500); };
        for (double y = top; y < 100; y += rowHeight) {
            const Path edge = Path("M0 0 Q50 2 100 0").scaled(1, sag, {}).moved(0, y);
            // The curve's control point is 2 deep, so its middle is 1 deep and scales to exactly
            // the sag.
            canvas.stroke(edge.moved(0, 1.6), ink.faded(0.25), 2.6);
            canvas.stroke(edge.moved(0, -1.3), finish.main.lighter(0.45), 0.9);
            canvas.stroke(edge, ink, 1.1);
            for (double x = 2; x < 100; x += 12)
                for (double lace : {x - 1.5, x + 1.5})
                    canvas.stroke(line({lace, y + droop(x) + 1.5}, {lace, y + droop(x) + rowHeight * 0.58}),
                                  finish.cord, 2);
        }
    });
    // Outside the clip, which would cut away the outer half of the line.
    canvas.stroke(shape, ink, 1.5);
}

void drawKnot(Canvas& canvas, Point centre, Colour colour, double size) {
    canvas.placed(centre, size, [&] {
        canvas.cord(Path("M50 50 C64 36 74 54 50 50 Q56 56 57 64").paired(), colour, 2.4);
        canvas.part(Path("M55 63 H59 L62 74 H54 Z").paired(), colour);
        // Covers the point where the two loops meet.
        canvas.part("O 50 50 3.2", colour);
    });
}

// The text is what a drawing is looked up by, and it often differs from the function's name.
GearDrawings armour() {
    return {{"cuirass", cuirass}, {"kusazuri", skirt}, {"sode", sode},       {"harness", harness},
            {"gorget", gorget},   {"kote", sleeves},   {"suneate", greaves}, {"haidate", thighGuards}};
}

} // namespace art::pictures
