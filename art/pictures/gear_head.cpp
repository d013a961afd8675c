/*
 * Draws helmets, hats, hoods, masks and hair ornaments in the 0 to 100 square, layer over layer
 * from back to front, and returns the drawing functions in a table keyed by name. The two crested
 * helmets share one body and differ in the crest they pass to it. Some colours, such as those of
 * skin, teeth and eyes, are fixed here, while the Finish supplies the rest. Straps and tails are
 * generally painted first so that the headgear hides where they are fastened.
 */
#include "pictures/brush.h"
#include "pictures/gear.h"
#include "pictures/motifs.h"

namespace art::pictures {
namespace {

constexpr Colour skin = rgb(0xe6bd94);

// Takes the crest as a finished path and paints it in the trim colour over the bowl and visor. A
// crest should meet the middle near y = 50, where the boss, painted afterwards, hides its root.
void drawHelmet(Canvas& canvas, const Finish& finish, const Path& crest) {
    drawLamellar(canvas, symmetric("M50 52 H76 Q90 66 97 86 Q76 94 50 90"), finish, 56, 10);
    // The dark opening for the face must come after the neck guard and before the bowl and visor,
    // which cover its upper edge.
    canvas.part(symmetric("M50 58 H68 Q70 78 64 91 Q56 90 50 90"), charcoal.darker(0.4));
    canvas.part(symmetric("M50 26 C68 26 77 40 77 58 H50"), finish.main);
    canvas.detail(Path("M50 26 Q60 36 61 58 M50 26 Q69 34 70 58").paired());
    canvas.part(symmetric("M50 53 Q66 52 76 56 Q66 68 50 68"), finish.main.darker(0.3));
    canvas.part(Path("M71 56 L86 48 Q92 58 87 68 L72 70 Z").paired(), finish.main);
    canvas.fill(Path("O 81 60 3.2").paired(), finish.trim);
    canvas.part(crest, finish.trim);
    canvas.part("O 50 50 6", finish.trim);
    canvas.fill("O 50 50 2.6", finish.cord);
}

void kabuto(Canvas& canvas, const Finish& finish) {
    // paired() leaves two separate horns with a gap from x = 48 to 52 at the root; the boss of
    // radius 6 covers it.
    drawHelmet(canvas, finish, Path("M52 48 C64 40 64 24 62 6 L70 10 L77 4 C76 30 72 50 54 55 Z").paired());
}

void crescentKabuto(Canvas& canvas, const Finish& finish) {
    // symmetric() joins the halves along x = 50, so this crest is a single crescent and not two
    // horns.
    drawHelmet(canvas, finish, symmetric("M50 42 C72 42 86 26 84 2 C100 30 78 54 50 54"));
}

void jingasa(Canvas& canvas, const Finish& finish) {
    canvas.cord(Path("M70 56 Q66 74 50 78").paired(), finish.cord, 2.6);
    drawKnot(canvas, {50, 78}, finish.cord, 75);
    const Path cone = symmetric("M50 14 Q72 38 98 52 Q80 66 50 66");
    canvas.part(cone, finish.main);
    canvas.inside(cone, [&] {
        canvas.stroke("M4 47 Q50 74 96 47", finish.trim, 2);
        // The shade is a rough wedge that runs past the brim and relies on the clipping to end at
        // the cone's edge.
        canvas.fill("M50 14 L76 68 H100 V40 Z", ink.faded(0.14));
    });
    canvas.stroke("E 50 43 9 8", finish.trim, 2);
    canvas.fill("E 50 43 4.5 4", finish.trim);
    canvas.part("E 50 16 5 3.4", finish.trim);
}

void strawHat(Canvas& canvas, const Finish& finish) {
    const Path dome = symmetric("M50 14 C74 16 92 44 96 74 Q76 86 50 86");
    canvas.part(dome, finish.main);
    canvas.inside(dome, [&] {
        // Straws fan out from a point 4 units above the crown. The 17 feet run from x = -14 to
        // 114, evenly about 50, and go beyond the dome so that its sides are covered too.
        for (double x = -14; x < 120; x += 8) canvas.stroke(line({50, 10}, {x, 90}), ink.faded(0.3), 0.8);
        canvas.stroke(Path("M0 14 Q50 44 100 14").repeated(5, 0, 12), ink.faded(0.4), 1);
    });
    canvas.part("M33 58 Q50 61 67 58 V68 Q50 71 33 68 Z", charcoal);
    // The slats take the hat's own colour, so the dark patch behind them reads as a woven window.
    // The count includes the first slat: they stand at x = 38.5 to 61.7.
    canvas.stroke(Path("M38.5 60 V68").repeated(5, 5.8, 0), finish.main, 1.6);
    canvas.cord("M5 74 Q26 86 50 86 Q74 86 95 74", finish.cord, 2.6);
}

void courtCap(Canvas& canvas, const Finish& finish) {
    const Path cap = "M26 72 C24 44 30 18 48 6 C62 0 78 8 74 24 C70 40 76 54 75 72 Q50 80 26 72 Z";
    canvas.cord(Path("M70 72 Q66 86 50 86").paired(), finish.cord, 2.2);
    // The cap stays charcoal whatever the finish, whose main colour goes to the band below.
    canvas.part(cap, charcoal.lighter(0.06));
    canvas.inside(cap, [&] {
        canvas.fill(tapered("M46 16 Q62 24 52 50 M36 36 Q34 48 38 58 M64 34 Q62 46 68 56", 3), charcoal.lighter(0.35));
    });
    canvas.part("M25 62 Q50 70 76 62 V73 Q50 81 25 73 Z", finish.main);
    drawKnot(canvas, {50, 86}, finish.cord, 55);
}

void hood(Canvas& canvas, const Finish& finish) {
    canvas.part(symmetric("M50 60 H72 Q78 74 92 82 Q74 96 50 96"), finish.main.darker(0.15));
    canvas.part(symmetric("M50 5 C72 6 80 24 79 46 C78 66 66 80 50 84"), finish.main);
    // The bare strip of face is laid over the hood, and the eyes over the strip, so the three
    // calls must keep this order.
    canvas.part(symmetric("M50 37 Q62 34 71 35 Q72 46 66 51 Q56 50 50 47"), skin);
    canvas.fill(tapered(Path("M54 43 Q60 44 67 40").paired(), 3.6), ink);
    canvas.cord("M24 28 Q50 20 76 28", finish.cord, 4);
    canvas.detail("M30 58 Q46 70 70 58 M36 70 Q48 78 62 71 M20 83 Q34 90 48 90");
}

void headband(Canvas& canvas, const Finish& finish) {
    canvas.part("M80 46 Q98 62 88 90 L80 80 L74 86 Q84 66 74 50 Z M80 44 Q70 70 54 84 L54 75 L45 74 Q66 62 72 44 Z",
                finish.cord);
    // The dark ellipse is the inside of the far half. Its ends at x = 8 and 84 match the band's,
    // which is centred on 46 to leave room for the tails.
    canvas.part("E 46 32 38 13", finish.main.darker(0.45));
    canvas.part("M8 32 Q46 52 84 32 V50 Q46 72 8 50 Z", finish.main);
    canvas.part("M28 42 Q46 47 64 42 V56 Q46 62 28 56 Z", finish.trim);
    canvas.fill("O 46 52 4.6", vermilion);
}

void hairpins(Canvas& canvas, const Finish& finish) {
    canvas.part(Path("M24 22 L28 18 L86 94 Z").paired(), finish.trim);
    canvas.stroke("M16 30 V62 M24 34 V54", ink, 1);
    canvas.part(Path("E 16 46 3 4").repeated(3, 0, 9) + Path("E 24 46 3 4").repeated(2, 0, 9), blossom);
    canvas.part("O 74 22 11", finish.main);
    canvas.fill("E 70 18 3.4 2.6", white.faded(0.7));
    // The shift takes the blossom's centre from 50, 50 to 26, 23, the same point as the bead drawn
    // on it below.
    canvas.part(cherryBlossom().scaled(0.44).moved(-24, -27), finish.main);
    canvas.part("O 26 23 4", finish.trim);
}

void menpo(Canvas& canvas, const Finish& finish) {
    drawLamellar(canvas, symmetric("M50 60 H72 L82 90 Q66 96 50 96"), finish, 68, 9);
    canvas.cord(Path("M82 26 Q98 20 92 6").paired(), finish.cord, 2.4);
    canvas.part(symmetric("M50 12 L56 14 Q62 28 72 26 L86 18 C88 48 72 62 64 72 Q58 78 50 78"), finish.main);
    canvas.part(symmetric("M50 12 L55 14 L62 37 Q56 42 50 42"), finish.main.lighter(0.12));
    canvas.part(symmetric("M50 51 Q62 48 68 56 Q60 64 50 63"), ink);
    // Four teeth at steps of 5.8 run from x = 39 to 61, centred on 50. Changing the count or width
    // means changing the start as well.
    canvas.fill(Path("R 39 52.5 4.6 4.5").repeated(4, 5.8, 0), finish.trim);
    canvas.part(Path("M51 43 Q66 39 80 54 Q64 47 51 49 Z").paired(), paper);
    canvas.detail(Path("M66 32 Q76 34 79 42 M50 69 H56").paired());
}

void oniMask(Canvas& canvas, const Finish& finish) {
    // The horns go first so that the face covers their roots.
    canvas.part(Path("M60 26 Q76 20 76 1 Q92 22 74 38 Z").paired(), paper);
    canvas.part(symmetric("M50 18 C70 18 80 28 80 44 L90 40 L82 60 C80 80 66 96 50 97"), finish.main);
    canvas.part(Path("M55 49 L74 40 Q75 54 62 54 Z").paired(), gold.lighter(0.3));
    canvas.fill(Path("O 65 48 2.6").paired() + tapered(Path("M51 47 Q60 36 79 33").paired(), 7), ink);
    canvas.part(symmetric("M50 52 Q62 58 60 64 L50 66"), finish.main.darker(0.15));
    canvas.part(symmetric("M50 72 Q64 72 74 64 Q72 86 50 87"), ink);
    canvas.fill(Path("R 40 73 4.2 4.5").repeated(4, 5.3, 0), paper);
    canvas.part(Path("M61 83 L69 60 L70 78 Z").paired(), paper);
}

// The finish is unnamed because the colours are fixed; the parameter stays so that the function
// fits the table.
void foxMask(Canvas& canvas, const Finish&) {
    canvas.part(symmetric("M50 24 Q58 24 62 26 Q70 10 82 4 Q88 22 82 42 C90 66 66 78 58 92 Q54 96 50 96"),
                paper.lighter(0.6));
    canvas.fill(Path("M68 28 Q72 18 79 13 Q81 24 78 35 Z").paired() + tapered("M50 28 V50", 6) +
                    tapered(Path("M56 46 Q62 36 72 38 M66 68 L81 62 M64 74 L76 72").paired(), 3.4),
                vermilion);
    canvas.fill(tapered(Path("M55 60 Q64 50 78 48").paired(), 6) + symmetric("M50 83 H56 L50 90"), ink);
}

} // namespace

// The keys kabuto and menpo also serve the empty equipment slots, where a missing name throws.
GearDrawings headgear() {
    return {{"kabuto", kabuto},      {"crescent_kabuto", crescentKabuto},
            {"jingasa", jingasa},    {"straw_hat", strawHat},
            {"court_cap", courtCap}, {"hood", hood},
            {"headband", headband},  {"hairpins", hairpins},
            {"menpo", menpo},        {"oni_mask", oniMask},
            {"fox_mask", foxMask}};
}

} // namespace art::pictures
