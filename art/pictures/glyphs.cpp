// White signs for the controls, to be tinted by the interface.
#include "pictures/album.h"
#include "pictures/brush.h"
#include "pictures/motifs.h"

namespace art::pictures {
namespace {

// One sign, drawn in the 0 to 100 square. The fields are applied in the order they stand: lines
// and shapes add white, then holes and slits take it away again. Empty paths draw nothing, so a
// row may stop after the last field it needs or pass {} to skip one.
struct Glyph {
    const char* name;
    // Stroked 8 units wide, so a line needs 4 units of room to the edge of the square.
    Path lines = {};
    // Contours are filled separately and may overlap freely, whichever way they are wound.
    Path shapes = {};
    // Filled in a single call, unlike the shapes, so overlapping holes have to be wound the same
    // way.
    Path holes = {}; // cut out of the two above
    // Stroked 5 units wide. In eye_off the slit runs about 8.6 units beside the bar, whose edge is
    // 4 from its middle, so the bar stays whole and a clear gap parts it from the eye.
    Path slits = {}; // lines cut out likewise
};

// Builds the table afresh on each call. The paths at the top are shared by several rows, so
// changing one alters each sign made from it, including the mirrored and turned ones.
std::vector<Glyph> glyphs() {
    // Points left. turned() goes clockwise on the screen about the middle, so 90 degrees gives up,
    // 180 right and 270 down.
    const Path chevron = "M64 14 L70 21 L44 50 L70 79 L64 86 L26 50 Z";
    // Also points left. A scale of -1 in x mirrors it about x = 50 and moves the tip from 8 to 92;
    // exit uses -0.68 and a shift of 16, which puts the tip at about 94.6.
    const Path arrow = "M8 50 L44 16 L48 21 L36 43 L90 45 V55 L36 57 L48 79 L44 84 Z";
    const Path speaker = "M8 37 H26 L50 16 V84 L26 63 H8 Z";
    // Used among the lines, not the shapes, so that the lid is an outline and the pupil stands
    // free within it.
    const Path eye = "M7 50 Q50 2 93 50 Q50 98 7 50 Z";
    // Points right, with the bar at x = 68 to 79; mirrored for the first position, the bar lies at
    // 21 to 32.
    const Path toEnd = "M22 18 L64 50 L22 82 Z R 68 18 11 64";
    // The arc and its head are separate because one is stroked and the other filled. A row that
    // mirrors one must mirror the other, as restart does.
    const Path turnBack = "A 52 53 32 -140 150", turnHead = "M10 48 L14 12 L44 40 Z";
    // The tip at y = -6 lies outside the square on purpose: the sword is used on the diagonal,
    // where there is more room. Turned by 45 degrees and scaled by 1.1, the tip lands near 97.5,
    // 10.3.
    const Path sword = Path("M46 62 V12 Q47 2 55 -6 V62 Z R 38 63 25 6 R 46 71 9 28");
    // The topknot overlaps the head by 2 units. In people the figure is 49.6 units wide and
    // centred on x = 26, so it reaches 50.8 and overlaps its twin; the slit at x = 50 parts them.
    const Path bust = Path("O 50 34 18 O 50 11 7") + symmetric("M50 57 L84 64 L90 90 H50");
    const Path shield = symmetric("M50 8 Q66 20 86 20 C88 56 76 80 50 94");
    const Path camera = "M8 28 H30 L37 17 H63 L70 28 H92 V82 H8 Z";
    // The round part and the slot of the keyhole overlap from y = 62 to 69 so that they cut out as
    // one opening.
    const Path lockBody = box(19, 44, 62, 46, 6), keyhole = "O 50 62 7 R 47 62 6 18";
    // Left open at the top, where the downward arrow of save enters.
    const Path tray = "M14 62 V86 H86 V62";
    return {
        {"back", {}, arrow},
        {"forward", {}, arrow.scaled(-1, 1)},
        {"left", {}, chevron},
        {"right", {}, chevron.turned(180)},
        {"up", {}, chevron.turned(90)},
        {"down", {}, chevron.turned(270)},
        {"close", {}, tapered("M14 14 Q52 46 86 86 M86 14 Q48 46 14 86", 15)},
        {"check", {}, "M8 54 L20 44 L39 64 Q60 30 88 12 L93 19 Q64 46 44 86 H36 Z"},
        {"plus", {}, "R 43 14 14 72 R 14 43 72 14"},
        {"minus", {}, "R 14 43 72 14"},
        {"menu", "M16 25 H84 M16 50 H84 M16 75 H84"},
        {"settings", {}, Path("M43 7 H57 L61 26 H39 Z").around(8) + "O 50 50 32", "O 50 50 14"},
        {"hint",
         "M50 4 V14",
         "E 50 50 32 29 R 36 14 28 10 R 36 76 28 9 R 47 84 6 13",
         {},
         "M20 37 Q50 42 80 37 M17 51 Q50 56 83 51 M20 65 Q50 70 80 65"},
        {"log", "M16 14 H84 M16 86 H84", "R 24 22 52 56", {}, "M35 36 H65 M35 50 H65 M35 64 H54"},
        {"view_2d", "R 12 12 76 76", Path("R 12 12 25 25 R 63 12 25 25 R 37 37 26 26 R 12 63 25 25 R 63 63 25 25")},
        {"view_3d", "M50 8 L87 28 V72 L50 92 L13 72 V28 Z M50 49 V92", "M50 8 L87 28 L50 52 L13 28 Z"},
        {"flag_on", "O 50 37 28", "O 50 37 15 M34 70 H66 L50 96 Z"},
        {"flag_off", "M24 8 V92 M24 14 H80 V62 H24 M44 29 L62 47 M62 29 L44 47"},
        {"flag_3d", "M26 8 V92 M26 10 H76", "R 35 19 41 62", "O 55.5 42 12"},
        {"camera", {}, camera, {}, "O 50 54 17"},
        {"flip", "A 50 50 34 195 325 A 50 50 34 15 145", Path("M92 46 L62 38 L88 16 Z").around(2)},
        {"draw", "O 50 50 39", "R 30 35 40 10 R 30 55 40 10"},
        {"concede", "M20 8 V92", "M28 14 C48 2 62 28 88 14 V56 C62 70 48 44 28 56 Z"},
        {"restart", turnBack.scaled(-1, 1), turnHead.scaled(-1, 1)},
        {"undo", "M30 36 H58 C94 36 94 82 58 82 H30", "M8 36 L38 12 V60 Z"},
        {"redo", "M70 36 H42 C6 36 6 82 42 82 H70", "M92 36 L62 12 V60 Z"},
        {"history", turnBack + "M52 36 V55 L65 63", turnHead},
        {"skip", {}, "M10 20 L50 50 L10 80 Z M52 20 L92 50 L52 80 Z"},
        {"play", {}, "M26 14 L84 50 L26 86 Z"},
        {"pause", {}, "R 24 16 18 68 R 58 16 18 68"},
        {"first", {}, toEnd.scaled(-1, 1)},
        {"last", {}, toEnd},
        {"lock", "M32 46 V32 C32 6 68 6 68 32 V46", lockBody, keyhole},
        {"sound_on", "A 46 50 22 -42 42 A 46 50 41 -46 46", speaker},
        {"sound_off", "M64 37 L90 63 M90 37 L64 63", speaker},
        {"music", "M38 74 V22 L82 12 V64", "E 26 76 16 12 E 70 66 16 12 M38 22 L82 12 V28 L38 38 Z"},
        {"eye", eye, "O 50 50 15"},
        {"eye_off", eye + "M18 86 L82 14", "O 50 50 13", {}, "M25 91 L89 19"},
        {"stats", {}, "R 12 54 20 34 R 40 14 20 74 R 68 36 20 52"},
        {"person", {}, bust, {}, "M36 58 L56 88 M64 58 L50 78"},
        {"people", {}, bust.scaled(0.62, 0.72).moved(-24, 4).paired(), {}, "M50 50 V95"},
        {"army",
         {},
         symmetric("M50 34 C70 34 78 48 78 62 L96 84 L72 88 L66 68 H50") +
             Path("M52 44 Q76 34 72 4 Q90 36 56 54 Z").paired(),
         "O 50 50 5",
         "M20 62 H80"},
        {"battle", {}, sword.turned(42).paired()},
        {"attack", {}, sword.turned(45).scaled(1.1)},
        {"defence", {}, shield, cherryBlossom().scaled(0.45).moved(0, -2)},
        {"strength", {}, "M10 86 C8 60 16 34 30 14 L50 12 L54 28 L38 34 L36 58 C50 40 80 40 92 62 V84 Q50 94 10 86 Z"},
        {"dexterity", "M14 88 L34 66", "M26 70 C24 36 54 12 90 10 C88 46 64 76 26 70 Z", {}, "M36 63 L70 29"},
        {"endurance", {}, symmetric("M50 28 C60 4 94 12 92 40 C90 62 64 76 50 90")},
        {"intelligence", {}, Path("M53 26 Q70 12 93 18 V78 Q70 72 53 86 Z").paired()},
        {"energy", {}, "M60 4 L18 56 H45 L38 96 L82 40 H54 Z"},
        {"star", {}, Path("M50 6 L62 37 L50 54 L38 37 Z").around(5, {50, 53})},
        {"blossom", {}, cherryBlossom().scaled(0.94), "O 50 50 7"},
        {"trophy", Path("M72 22 H88 Q88 48 66 50").paired(),
         symmetric("M50 10 H74 C76 44 66 58 55 62 V76 L72 82 V90 H50")},
        {"inventory", {}, symmetric("M50 14 L68 8 L61 30 C96 50 98 92 62 92 H50"), "O 50 64 9", "M34 31 H66"},
        {"market", "O 50 50 39", "O 50 50 29", "R 39 39 22 22"},
        {"home",
         {},
         symmetric("M50 18 Q78 18 96 10 L91 27 L74 29 V39 H88 V48 H74 L77 92 H65 L63 48 H50"),
         Path("R 55 29 8 10").paired()},
        {"exit", "M50 14 H16 V86 H50", arrow.scaled(-0.68, 0.68).moved(16, 0)},
        {"online", "O 50 50 40 E 50 50 17 40 M12 50 H88"},
        {"engine", Path("M38 9 V24 M62 9 V24").around(4), box(21, 21, 58, 58, 5), {}, "R 38 38 24 24"},
        {"clock", "O 50 50 39 M50 27 V52 L66 62"},
        {"filter", {}, symmetric("M50 14 H90 L58 54 V88 H50")},
        {"search", "O 42 42 27 M63 63 L87 87"},
        {"trash", "M16 24 H84 M40 12 H60", "M22 34 H78 L72 92 H28 Z", {}, "M41 46 V80 M59 46 V80"},
        {"edit", {}, "M80 8 L92 20 L50 62 L38 50 Z M33 56 L44 67 Q40 88 8 92 Q20 80 20 68 Q24 58 33 56 Z"},
        {"save", tray, arrow.turned(270).scaled(0.72).moved(0, -11)},
        {"copy", "M16 68 V12 H60", "R 32 28 54 62"},
        {"paste", "M34 20 H19 V89 H81 V20 H66 M36 50 H64 M36 68 H64", "R 34 8 32 22"},
        {"mail", {}, "R 8 20 84 60", {}, "M8 22 L50 58 L92 22"},
        {"link", "M42 20 H16 V84 H80 V58 M46 54 L80 20", "M56 8 H92 V44 Z"},
        {"info", {}, "O 50 50 44", "O 50 28 7 R 44 42 12 36"},
        {"warning", {}, "M50 8 L96 88 H4 Z", "M44 36 H56 L53 64 H47 Z O 50 75 6"},
        {"screen", "R 11 16 78 52 M32 86 H68 M50 70 V86"},
        {"move", {}, Path("M50 4 L68 27 H55 V50 H45 V27 H32 Z").around(4)},
        {"zoom", "O 42 42 29 M65 65 L88 88", "R 38 27 8 30 R 27 38 30 8"},
        {"expand", Path("M14 38 V14 H38").around(4)},
        {"collapse", Path("M14 37 H37 V14").around(4)},
    };
}

} // namespace

// Paints each sign on its own canvas and adds it to the album under its name, so a repeated name
// would mean two pictures for one path.
void addGlyphs(Album& album) {
    for (const Glyph& glyph : glyphs()) {
        // The square's 100 units span 128 pixels here, so a stroke of 8 units comes out about 10
        // pixels wide.
        Canvas canvas = Canvas::square(128);
        canvas.stroke(glyph.lines, white, 8);
        // One at a time, so that shapes wound in opposite ways do not cancel where they overlap.
        for (const Contour& contour : glyph.shapes.contours) {
            Path shape;
            shape.contours = {contour};
            canvas.fill(shape, white);
        }
        // Must follow both passes above: the cuts go through strokes as well as shapes, and
        // anything painted later would fill them again.
        canvas.erasing([&] {
            canvas.fill(glyph.holes, white);
            canvas.stroke(glyph.slits, white, 5);
        });
        // The prefix is made a std::string first because a literal and a char pointer cannot be
        // joined with +.
        album.add(std::string("ui/icons/") + glyph.name, canvas);
    }
}

} // namespace art::pictures
