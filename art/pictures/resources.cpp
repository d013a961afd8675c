// The resources of the profile screen, the backs of their tiles, and what rewards and results look like.
#include "pictures/album.h"
#include "pictures/brush.h"
#include "pictures/motifs.h"

namespace art::pictures {
namespace {

using Drawings = std::map<std::string, std::function<void(Canvas&)>>;

// Shared by the blades of drawLeaf and, a little lighter, by the bamboo stalks.
constexpr Colour leafGreen = rgb(0x6da34d);
constexpr Colour ivory = rgb(0xf3ead3);

// One bar is drawn about the middle of a 100-unit square and then placed three times. The lower
// pair comes first, so the third bar, 26 units higher, lies over their inner ends.
void drawIngots(Canvas& canvas, Colour metal) {
    for (Point at : {Point{29, 66}, {71, 66}, {50, 40}}) {
        canvas.placed(at, 100, [&] {
            canvas.part("M32 46 H68 L73 66 H27 Z", metal);
            canvas.part("M37 34 H63 L68 46 H32 Z", metal.lighter(0.35));
            canvas.fill(tapered("M38 49 L34 63", 3), white.faded(0.55));
        });
    }
}

// The outline is completed by mirroring its right half at x = 50, so the corner at 94 has its twin
// at 6. The highlight and the facet lines are written to those mirrored corners, and a new outline
// needs new coordinates in both.
void drawGem(Canvas& canvas, Point centre, double size, Colour colour) {
    canvas.placed(centre, size, [&] {
        const Path gem = symmetric("M50 16 H74 L94 40 L50 90");
        canvas.part(gem, colour);
        canvas.fill("M27 17 H50 L34 40 H8 Z M34 40 H66 L50 88 Z", white.faded(0.35));
        canvas.detail("M6 40 H94" + Path("M50 16 L66 40 L50 90").paired());
    });
}

// The same spine gives the blade and the thin vein over it, so the two cannot drift apart.
void drawLeaf(Canvas& canvas, const Path& spine, double width) {
    canvas.part(tapered(spine, width), leafGreen);
    canvas.fill(tapered(spine, 1.4), ink.faded(0.7));
}

// Each key becomes the end of a picture's name in the album, so renaming one renames the picture.
// The drawings stored here capture nothing, which lets them outlive this call.
Drawings materials() {
    return {
        {"Wood",
         [](Canvas& canvas) {
             for (Point at : {Point{20, 72}, {50, 76}, {33, 48}}) {
                 // The log is written with its near end at 50, 50, so an end at 20, 72 moves it by
                 // -30, 22. The rings below take the point itself and need no shift.
                 const Point shift = at - 50.0;
                 canvas.part(Path("M42 36 L80 18 C96 16 100 36 92 42 L58 64 Z").moved(shift.x, shift.y), timber);
                 canvas.detail(Path("M64 38 L84 27 M70 48 L88 37").moved(shift.x, shift.y));
                 canvas.part(circle(at, 16), straw);
                 canvas.detail(circle(at, 10) + circle(at, 4));
             }
         }},
        {"Bamboo",
         [](Canvas& canvas) {
             for (double x : {24, 46}) {
                 // The second stalk, at x = 46, stands 22 / 5 = 4.4 units higher than the first.
                 // Segments and joints both go through this one function, so that they lean
                 // together.
                 const auto leaning = [&](const Path& path) { return path.moved(x, (x - 24) / -5).turned(8); };
                 // A segment is 28 tall, from 10 to 38, and the copies are 28 apart, so the three
                 // meet at 38 and 66. The cords below lie on those two heights.
                 canvas.part(leaning(Path("M0 10 H16 Q13 24 16 38 H0 Q3 24 0 10 Z").repeated(3, 0, 28)),
                             leafGreen.lighter(0.15));
                 canvas.cord(leaning("M-1 38 H17 M-1 66 H17"), straw, 2);
             }
             for (const char* spine : {"M62 36 Q78 18 97 16", "M62 37 Q82 36 96 50", "M24 62 Q10 54 4 36"})
                 drawLeaf(canvas, spine, 10);
         }},
        {"Stone",
         [](Canvas& canvas) {
             canvas.part("M8 74 L18 36 L44 14 L70 22 L86 52 L80 80 L40 86 Z", rgb(0x8d9096));
             // The light facets stop about one unit inside the outline, at 19, 37 for the corner
             // at 18, 36, and so leave its line uncovered.
             canvas.fill("M19 37 L44 15 L69 23 L54 44 L30 50 Z", white.faded(0.3));
             canvas.detail("M18 36 L30 50 L54 44 L70 22 M54 44 L64 66 L86 52 M30 50 L28 82");
             canvas.part("M60 90 L66 70 L84 66 L96 78 L90 91 Z", rgb(0xa6a7a6));
         }},
        {"Copper", [](Canvas& canvas) { drawIngots(canvas, rgb(0xc4703c)); }},
        {"Iron", [](Canvas& canvas) { drawIngots(canvas, rgb(0x5f6670)); }},
        {"Silver",
         [](Canvas& canvas) {
             drawIngots(canvas, silver.lighter(0.3));
             canvas.part(sparkle().scaled(0.3).moved(26, -26), white);
         }},
        {"Gold",
         [](Canvas& canvas) {
             // One number sets both place and turn: -26 gives x = 31.8 and a turn of -20.8, while
             // 22 gives x = 65.4 and 17.6, so the coins fan apart.
             for (double degrees : {-26, 22}) {
                 canvas.placed(
                     {50 + degrees * 0.7, 52}, 100,
                     [&] {
                         canvas.part(roundedBox(26, 10, 48, 80, 24), rgb(0xe2b340));
                         // Eight lines, 6.3 apart, run from 28 down to 72.1. The plate drawn next
                         // hides the middle of them.
                         canvas.stroke(Path("M33 28 H67").repeated(8, 0, 6.3), timber.faded(0.5), 1);
                         canvas.part("R 44 37 12 26", gold.lighter(0.5));
                         canvas.detail("O 50 20 3.5 O 50 80 3.5 M47 45 H53 M47 55 H53 M50 41 V59");
                     },
                     degrees * 0.8);
             }
         }},
        {"Clay",
         [](Canvas& canvas) {
             canvas.part(symmetric("M50 14 H68 L63 28 C98 40 88 76 68 92 H50"), rgb(0xb8663f));
             // The mouth is two units wider on each side than the neck, 20 against 18, and hides
             // its straight top edge.
             canvas.part("E 50 14 20 6", rgb(0x6b3622));
             canvas.stroke("M19 52 L29 60 L39 53 L50 62 L61 53 L71 60 L81 52 M24 42 Q50 52 76 42", ivory, 2.4);
         }},
        {"Cotton",
         [](Canvas& canvas) {
             canvas.cord("M50 70 Q52 86 42 96", timber, 4);
             // The stem is already drawn and the husk follows, so the tufts hide the top of the
             // one and are themselves overlapped by the other.
             for (Point at : {Point{50, 27}, {28, 46}, {72, 46}, {50, 52}})
                 canvas.part(blot(at, 21, 0.1, int(at.x)), white);
             canvas.part(symmetric("M50 56 L58 68 L84 62 Q70 82 50 80"), timber);
         }},
        {"Leather",
         [](Canvas& canvas) {
             const Path hide = symmetric("M50 5 L60 8 Q64 24 84 14 L92 28 Q70 48 92 72 L84 88 Q64 76 50 96");
             canvas.part(hide, rgb(0xa56a38));
             // The stitches follow a smaller copy of the hide's own outline, so they keep to its
             // shape when it changes. front() needs that outline to have at least one contour.
             for (Point at : pointsAlong(hide.scaled(0.74).contours.front(), 41)) canvas.fill(circle(at, 1.2), ivory);
         }},
        {"Silk",
         [](Canvas& canvas) {
             canvas.part("M22 30 H84 C74 52 96 66 88 90 Q58 80 28 90 C36 66 14 54 22 30 Z", rgb(0xd9587a));
             for (Point at : {Point{42, 54}, {68, 60}, {50, 73}})
                 canvas.placed(at, 16, [&] { canvas.fill(cherryBlossom(), ivory); });
             // The roll reaches from 12 to 38 and so covers the upper edge of the cloth, which
             // begins at 30. Its end, an ellipse about 25 with a radius of 13, spans the same
             // height.
             canvas.part("M18 12 H82 C94 12 94 38 82 38 H18 Z", rgb(0xe87896));
             canvas.part("E 18 25 9 13", blossom);
             canvas.detail("E 18 25 4 6.5");
         }},
        {"Bone",
         [](Canvas& canvas) {
             // Drawn upright and then turned; the crease below is already written along the
             // diagonal and is not turned.
             canvas.part(symmetric("M50 4 C62 -12 82 8 59 22 Q55 50 59 78 C82 92 62 112 50 96").turned(45), ivory);
             canvas.detail("M42 61 L62 41");
         }},
        {"Feather",
         [](Canvas& canvas) {
             const Path vane =
                 "M24 76 C18 50 36 30 48 22 L50 32 L56 17 Q74 6 92 6 C92 28 82 46 74 54 L62 54 L68 61 Q48 80 24 76 Z";
             canvas.part(vane, ivory);
             // The bars are wide strokes that run to about the edge of the vane, so they are
             // clipped to it. The shaft comes last and crosses over them.
             canvas.inside(vane,
                           [&] { canvas.stroke("M62 4 L72 26 L96 30 M26 34 L44 56 L66 72", timber.darker(0.3), 8); });
             canvas.cord("M9 94 Q42 52 82 16", ivory, 1.6);
         }},
        {"Horn",
         [](Canvas& canvas) {
             const Path horn = "M12 66 C44 66 74 50 76 5 C104 50 72 94 22 92 Z";
             canvas.fill(horn, {charcoal.lighter(0.15), ivory, {-0.5, 0.8}});
             canvas.stroke(horn, ink, 1.5);
             canvas.detail("M30 65 Q40 76 39 90 M44 61 Q55 70 56 84 M57 53 Q68 60 72 73 M67 41 Q78 44 83 55");
             // Turned about its own centre, 17, 79, so that it tilts without leaving the broad end
             // of the horn.
             canvas.part(Path("E 17 79 7 14").turned(-20, {17, 79}), timber);
         }},
        {"Dyes",
         [](Canvas& canvas) {
             // Only the first entry names its type; the others take it from there. The upper pot
             // comes first, so that the two in front overlap it.
             for (const auto& pot :
                  {std::pair{Point{50, 26}, rgb(0xe6b73c)}, {{27, 62}, vermilion}, {{73, 64}, azure}}) {
                 canvas.placed(pot.first, 100, [&] {
                     canvas.part(symmetric("M50 46 H73 Q72 66 60 70 V74 H50"), ivory);
                     canvas.part("M29 47 Q50 16 71 47 Q50 56 29 47 Z", pot.second);
                 });
             }
         }},
        {"Gems",
         [](Canvas& canvas) {
             // Back to front: the largest stone is drawn last and covers parts of the other two.
             drawGem(canvas, {26, 32}, 52, jade);
             drawGem(canvas, {76, 36}, 48, azure);
             drawGem(canvas, {50, 64}, 76, rgb(0xd63a4e));
         }},
    };
}

// Has the same signature as materials, because addResources walks over both functions. The names
// of both end up in one folder, so a name may stand in only one of them.
Drawings elements() {
    return {
        {"Fire",
         [](Canvas& canvas) {
             const Path flame = "M50 96 C14 96 6 62 26 38 Q26 50 34 54 C30 30 44 16 58 3 C54 24 70 30 70 46 Q78 42 79 "
                                "30 C98 58 88 96 50 96 Z";
             canvas.part(flame, rgb(0xdb4a26));
             // The negative factor mirrors the flame, so its tip leans the other way from the
             // outer one. Scaling about 50, 92 keeps the foot low: the tip at 58, 3 goes to about
             // 45, 37, while the base only rises from 96 to 94.5.
             canvas.fill(flame.scaled(-0.62, 0.62, {50, 92}), rgb(0xf29b34));
             canvas.fill(flame.scaled(0.3, 0.32, {50, 90}), rgb(0xfde9a6));
         }},
        {"Water",
         [](Canvas& canvas) {
             const Path drop = symmetric("M50 3 C60 26 84 44 84 64 C84 84 68 96 50 96");
             canvas.part(drop, azure.lighter(0.15));
             canvas.inside(drop, [&] {
                 for (Point at : {Point{32, 78}, {68, 78}, {50, 92}}) {
                     canvas.fill(circle(at, 20), indigo.lighter(0.12));
                     canvas.stroke(circle(at, 19) + circle(at, 12) + circle(at, 5), ivory, 2);
                 }
             });
             // The waves run right up to the edge, so the outline is drawn on top of them.
             canvas.stroke(drop, ink, 1.5);
             canvas.fill(tapered("M46 22 Q38 38 28 50", 4.5), white.faded(0.7));
         }},
        {"Earth",
         [](Canvas& canvas) {
             canvas.part("M44 84 L72 34 L98 84 Z", timber.lighter(0.2));
             canvas.part("M2 84 Q26 56 36 16 H50 Q60 56 84 84 Z", timber);
             canvas.part("M36 16 H50 Q53 30 58 42 L50 37 L44 46 L38 37 L28 42 Q33 30 36 16 Z", ivory);
             // A strip from 78 to 89 that covers the feet of both mountains, which end at 84.
             canvas.part(roundedBox(1, 78, 98, 11, 5), pine.lighter(0.15));
         }},
        {"Air",
         [](Canvas& canvas) {
             canvas.cord("M8 38 H52 C76 38 74 8 56 11 C46 13 46 24 54 25 M16 53 H78 C98 53 96 27 82 31 M6 68 H56 C78 "
                         "68 74 94 58 90 C50 88 50 80 55 79",
                         rgb(0xcfe6ea), 6.5);
         }},
        {"Light",
         [](Canvas& canvas) {
             // One ray, repeated twelve times about the centre, 30 degrees apart. Its base at 24
             // reaches one unit under the disc, whose top is at 50 - 27 = 23, so no gap shows.
             canvas.part(Path("M50 1 L57 24 H43 Z").around(12), rgb(0xf0a838));
             canvas.part("O 50 50 27", rgb(0xfbdd72));
             canvas.stroke("O 50 50 20", white.faded(0.7), 2);
         }},
        {"Shadow",
         [](Canvas& canvas) {
             canvas.part("O 50 48 43", rgb(0x352c52));
             canvas.fill("M52 7 C0 6 -8 84 52 89 C18 74 20 22 52 7 Z", rgb(0xcfc6e8));
             canvas.cord("M52 60 H92 M38 71 H78", rgb(0x6f6299), 7);
             canvas.fill(sparkle().scaled(0.18).moved(14, -18), ivory);
         }},
        {"Nature",
         [](Canvas& canvas) {
             canvas.cord("M48 94 Q54 70 50 48", timber, 4);
             for (const char* spine : {"M50 72 Q22 70 5 42", "M52 66 Q80 62 95 34", "M50 54 Q42 28 54 3"})
                 drawLeaf(canvas, spine, 27);
         }},
        {"Mystic",
         [](Canvas& canvas) {
             canvas.part("O 50 50 45", plum);
             // One shape, repeated three times about the centre. It starts at 50, 48, two units
             // off the centre, which leaves a little room between the three.
             canvas.part(
                 Path("M50 48 C32 46 32 14 54 13 C72 13 86 30 87 48 C80 36 70 30 63 30 C66 40 60 48 50 48 Z").around(3),
                 rgb(0xecdcf5));
         }},
    };
}

// The order builds the tile up: waves clipped to the rounded corners, shade over them, grain over
// both, and then the borders and blossoms, which stay free of grain.
Canvas tierBack(Colour colour, int blossoms) {
    Canvas canvas(256, 256);
    canvas.inside(inset(canvas, 3, 14), [&] {
        drawWaves(canvas, -32, 32, colour.darker(0.3), colour.darker(0.1));
        canvas.fill(inset(canvas, 0), {colour.darker(0.62), colour.faded(0.15)});
    });
    canvas.grain();
    // Uses the same inset as the clipping above, so the line runs along the edge of the waves;
    // change both together.
    canvas.stroke(inset(canvas, 3, 14), ink, 5);
    canvas.stroke(inset(canvas, 9, 11), colour.lighter(0.45), 3);
    // A count of 0 leaves the column out. Four blossoms stand at heights 31, 56, 81 and 106; a
    // tenth would be centred on the lower edge, 31 + 9 * 25 = 256.
    for (int i = 0; i < blossoms; ++i)
        canvas.placed({30, 31.0 + i * 25}, 23, [&] { canvas.fill(cherryBlossom(), gold.lighter(0.45)); });
    return canvas;
}

Canvas seal(const Path& shape, const char* word, Colour colour, Colour letters) {
    // The lambda holds the parameters by reference, so icon has to finish drawing before it
    // returns.
    return icon(192, [&](Canvas& canvas) {
        canvas.part(shape, colour);
        canvas.stroke(shape.scaled(0.87), letters, 1.8);
        const Path writing = lettering(word, Typeface::Brush, {50, 50}, 64);
        canvas.fill(writing, letters);
        // A stroke in the colour of the fill thickens the characters by half its width, 0.8, on
        // every side.
        canvas.stroke(writing, letters, 1.6);
    });
}

// Drawn from the back forwards. The rollers, from 6 to 22 and mirrored on the right, hide the last
// four units of the paper, which starts at 18. The rods beneath them are 86 long against 72, so
// they show for 7 units at each end.
void experience(Canvas& canvas) {
    canvas.part("R 18 20 64 60", paper);
    canvas.fill(lettering("功", Typeface::Brush, {50, 50}, 50), ink);
    canvas.stroke(lettering("功", Typeface::Brush, {50, 50}, 50), ink, 1);
    canvas.part(Path("R 10 7 8 86").paired(), gold);
    canvas.part(roundedBox(6, 14, 16, 72, 3).paired(), vermilion);
}

void statPoints(Canvas& canvas) {
    canvas.part("O 50 50 47", pine.lighter(0.1));
    canvas.stroke("O 50 50 41", gold, 1.8);
    // The second chevron is a copy 23 units lower, so the pair spans 18 to 78 and stays within the
    // ring.
    canvas.part(symmetric("M50 18 L76 42 V55 L50 32").repeated(2, 0, 23), gold.lighter(0.3));
}

void masteryPoints(Canvas& canvas) {
    canvas.part("O 50 50 42", indigo.lighter(0.1));
    canvas.stroke("O 50 50 36", gold, 1.8);
    // The sword is written upright and enlarged by 1.16, which makes it 56.8 from centre to tip.
    // Turned by 42 degrees it reaches about 42 upwards and 38 sideways, so it stays on the icon
    // though it passes the disc.
    for (double degrees : {-42, 42}) {
        canvas.placed(
            {50, 50}, 116,
            [&] {
                canvas.part("M46.5 70 V10 L53.5 1 V70 Z", silver.lighter(0.4));
                canvas.part("R 46.5 72 7 25", vermilion);
                // Drawn last to hide the seam between the blade, which ends at 70, and the grip,
                // which begins at 72.
                canvas.part("E 50 71 9 2.6", gold);
            },
            degrees);
    }
}

} // namespace

void addResources(Album& album) {
    // The map that family() returns lives as long as the inner loop, so the references into it
    // hold.
    for (auto family : {materials, elements})
        for (const auto& [name, draw] : family()) album.add("ui/resources/" + name, icon(192, draw));

    // Counts up with the list below, so the order there matters: Essence gets no blossom, Tier1
    // one and Tier4 four. A new entry in the middle changes the backs after it.
    int blossoms = 0;
    for (const auto& [name, colour] : {std::pair{"Essence", plum},
                                       {"Tier1", rgb(0x8a8174)},
                                       {"Tier2", jade},
                                       {"Tier3", azure},
                                       {"Tier4", rgb(0xd0902e)}})
        album.add(std::string("ui/tiers/") + name, tierBack(colour, blossoms++));
}

// seal takes the ground colour first and that of the characters second, so the draw, with paper
// and indigo, is the one light seal among the three results.
void addRewards(Album& album) {
    album.add("ui/rewards/experience", icon(192, experience));
    album.add("ui/rewards/stat_points", icon(192, statPoints));
    album.add("ui/rewards/mastery_points", icon(192, masteryPoints));
    album.add("ui/rewards/claimed", seal(roundedBox(5, 5, 90, 90, 12), "済", gold, ink));
    album.add("ui/results/win", seal("O 50 50 49", "勝", vermilion, paper));
    album.add("ui/results/defeat", seal("O 50 50 49", "敗", charcoal, paper));
    album.add("ui/results/draw", seal("O 50 50 49", "和", paper, indigo));
}

} // namespace art::pictures
