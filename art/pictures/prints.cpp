// The large prints: the title, and the banners and landscapes that end a match.
#include "pictures/album.h"
#include "pictures/brush.h"
#include "pictures/chance.h"
#include "pictures/gear.h"
#include "pictures/motifs.h"

#include <utility>

namespace art::pictures {
namespace {

// An ending, as a time of day.
struct Mood {
    std::string name;
    const char* heading;
    std::array<const char*, 2> word;
    Colour cloth, letters;
    Colour zenith, horizon, sun, land, sea, foam;
    bool raining;
};

void drawWriting(Canvas& canvas, const char* text, Point centre, double size, Colour colour) {
    const Path writing = lettering(text, Typeface::Brush, centre, size);
    canvas.fill(writing, colour);
    // A stroke in the same colour thickens the characters in step with their size: 216 gives a
    // line of about 3.9.
    canvas.stroke(writing, colour, size / 55);
}

Canvas banner(const Mood& mood) {
    Canvas canvas(400, 800);
    drawBanner(canvas, mood.cloth, gold);
    drawWriting(canvas, mood.word[0], {200, 228}, 216, mood.letters);
    drawWriting(canvas, mood.word[1], {200, 436}, 216, mood.letters);
    canvas.fill(tapered("M84 566 H316", 3.5), gold);
    canvas.fill(lettering(mood.heading, Typeface::Bold, {200, 616}, 53), mood.letters);
    canvas.grain();
    return canvas;
}

void drawMountain(Canvas& canvas, const Mood& mood) {
    const Path cone =
        "M760 840 C1140 740 1330 500 1420 300 L1452 308 L1478 296 L1516 304 C1620 520 1780 700 2100 820 Z";
    canvas.fill(cone, {mood.land, mood.land.towards(mood.horizon, 0.7)});
    // The snow's outline runs past both slopes and the clip trims it to the cone, so only its
    // jagged lower edge shows as written.
    canvas.inside(cone, [&] {
        canvas.fill("M1280 280 V500 L1366 440 L1352 520 L1418 432 L1424 540 L1466 440 L1506 556 L1516 436 L1580 516 "
                    "L1568 430 L1680 500 V280 Z",
                    {mood.foam, mood.foam.towards(mood.land, 0.2)});
        canvas.fill("M1490 296 C1520 500 1600 700 1760 840 H2100 V296 Z", {ink.faded(0.2), ink.faded(0)});
    });
    canvas.stroke(cone, {ink.faded(0.8), ink.faded(0)}, 3);
}

void drawHills(Canvas& canvas, double base, double height, const Paint& paint, int seed) {
    // The ridge starts and ends at y 900, a flat bottom that the waves drawn afterwards cover.
    Contour ridge{{{0, 900}}, true};
    // The seed picks a row of the noise and seed + 3 a second, finer one. The calls with 1 and 8
    // thus use rows 1, 4, 8 and 11 and share none.
    for (double x = 0; x <= 1920; x += 6)
        ridge.points.push_back(
            {x, base - height * (smoothNoise(x / 260, seed) + 0.18 * smoothNoise(x / 48, seed + 3))});
    ridge.points.push_back({1920, 900});
    Path hills;
    hills.contours = {ridge};
    canvas.fill(hills, paint);
}

// Mist as prints show it: long bars with round ends.
void drawCloud(Canvas& canvas, Point at, double length, Colour colour) {
    // The bars overlap, at 30 to 40 and 54 to 66 below the top, and are joined in one path so that
    // the translucent colour is not laid twice there.
    const Path bars = roundedBox(at.x, at.y, length, 40, 20) +
                      roundedBox(at.x + length * 0.35, at.y + 30, length * 0.3, 36, 0) +
                      roundedBox(at.x + length * 0.22, at.y + 54, length, 40, 20);
    canvas.fill(bars, {colour, colour.faded(0.35), {1, 0}});
}

void drawBough(Canvas& canvas, Colour bark, Colour flowers) {
    const Path limbs =
        "M-260 20 C40 200 240 40 620 170 M60 104 Q190 170 290 300 M250 112 Q380 30 520 34 M380 122 Q440 170 470 250";
    // The seed is fixed and each draw moves the sequence on, so adding or dropping one changes the
    // flowers and petals after it.
    Dice dice(5);
    double width = 46;
    for (const Contour& limb : limbs.contours) {
        Path one;
        one.contours = {limb};
        // The exchange hands out 46 for the first limb and 14 for the rest, so the main bough must
        // come first in the text.
        canvas.fill(tapered(one, std::exchange(width, 14)), bark);
    }
    // A second loop, so that no limb is drawn over another limb's flowers.
    for (const Contour& limb : limbs.contours) {
        for (Point at : pointsAlong(limb, 9)) {
            at += Point{dice.between(-26, 26), dice.between(-34, 34)};
            const double size = dice.between(34, 66);
            // The turn stops at 72 degrees because a blossom of five petals looks the same after a
            // fifth of a turn.
            canvas.placed(
                at, size,
                [&] {
                    canvas.part(cherryBlossom(), flowers);
                    canvas.fill(sparkle().scaled(0.3), vermilion);
                },
                dice.between(0, 72));
        }
    }
    for (int petal = 0; petal < 30; ++petal) {
        const Point at{dice.between(100, 1900), dice.between(100, 900)};
        canvas.placed(
            at, 14 + petal % 4 * 4, [&] { canvas.fill(cherryPetal(), flowers); }, dice.between(0, 360));
    }
}

// Painted from back to front, so the order of calls decides what hides what. The bough comes after
// the sea and its shade, which would otherwise cover it, and the rain falls in front of both.
Canvas landscape(const Mood& mood) {
    Canvas canvas(1920, 1080);
    canvas.fill("R 0 0 1920 820", {mood.zenith, mood.horizon});
    const Point sun{440, 520};
    // The halos overlap, so the light builds inwards: one layer in the outermost ring, three
    // within 250, each at 7 percent.
    for (double halo : {250, 310, 390}) canvas.fill(circle(sun, halo), mood.foam.faded(0.07));
    canvas.fill(circle(sun, 210), {mood.sun, mood.sun.towards(mood.horizon, 0.35)});
    drawMountain(canvas, mood);
    for (Point at : {Point{60, 560}, {1500, 590}, {1080, 170}})
        drawCloud(canvas, at, 460, mood.horizon.towards(mood.foam, 0.5));
    drawHills(canvas, 800, 130, {mood.land.towards(mood.horizon, 0.45), mood.horizon}, 1);
    drawHills(canvas, 850, 100, {mood.land.darker(0.2), mood.land.towards(mood.horizon, 0.5)}, 8);
    drawWaves(canvas, 826, 80, mood.sea, mood.sea.towards(mood.foam, 0.6));
    canvas.fill("R 0 860 1920 220", {ink.faded(0), ink.faded(0.6)});
    drawBough(canvas, charcoal.darker(0.3), blossom.towards(mood.foam, 0.5));
    if (mood.raining) {
        Dice dice(9);
        for (int drop = 0; drop < 260; ++drop) {
            // Rain falls along 106 degrees, 16 past straight down, so a streak of 420 drifts about
            // 116 to the left. Starting as far out as 2100 lets it reach the right edge too.
            const Point from{dice.between(0, 2100), dice.between(-300, 1000)};
            canvas.stroke(line(from, from + heading(106) * double(dice.between(160, 420))), mood.foam.faded(0.2), 1.5);
        }
    }
    canvas.grain(0.8);
    return canvas;
}

Canvas logo() {
    Canvas canvas(1200, 480);
    canvas.fill(blot({600, 240}, 218, 0.012, 2), {vermilion.lighter(0.06), vermilion.darker(0.15)});
    brushStroke(canvas, "M24 260 C300 236 800 256 1192 236", ink, 236, 0.11, 12);
    const Path name = lettering("KESTRAVA", Typeface::Bold, {574, 234}, 176);
    // A darker copy, 3 right and 5 down, goes first and shows as a shadow behind the name.
    canvas.fill(name.moved(3, 5), vermilion.darker(0.2));
    canvas.fill(name, {paper.lighter(0.7), gold.lighter(0.35)});
    canvas.fill(tapered("M130 322 H1020", 6), gold);
    drawWriting(canvas, "武", {556, 82}, 84, paper);
    drawWriting(canvas, "棋", {644, 82}, 84, paper);
    canvas.placed({600, 404}, 62, [&] { canvas.fill(cherryBlossom(), paper); });
    canvas.grain();
    return canvas;
}

Canvas windowIcon() {
    return icon(256, [](Canvas& canvas) {
        canvas.part(roundedBox(0, 0, 100, 100, 18), vermilion);
        canvas.fill("O 50 52 41", paper);
        // The helmet goes on last, since it is wider than the pale disc: 86 units against 82.
        canvas.placed({50, 48}, 86, [&] { headgear().at("crescent_kabuto")(canvas, {charcoal, gold, vermilion}); });
    });
}

} // namespace

void addTitle(Album& album) {
    album.add("ui/logo", logo());
    album.add("ui/window_icon", windowIcon());
}

void addEndScreens(Album& album) {
    // Filled by position, so the colours must follow the order of Mood's fields: cloth, letters,
    // zenith, horizon, sun, land, sea, foam. Two swapped by mistake would still compile.
    const std::array<Mood, 3> moods{{
        {"win",
         "VICTORY",
         {"勝", "利"},
         vermilion,
         paper,
         rgb(0xd2693c),
         rgb(0xf5dda0),
         vermilion,
         rgb(0x7d3a34),
         indigo,
         paper,
         false},
        {"defeat",
         "DEFEAT",
         {"敗", "北"},
         charcoal,
         paper,
         rgb(0x11151f),
         rgb(0x4b566b),
         rgb(0xb9bfc4),
         rgb(0x1d2433),
         rgb(0x161d2b),
         rgb(0x9aa4b4),
         true},
        {"draw",
         "DRAW",
         {"引", "分"},
         paper,
         indigo,
         rgb(0x6f8fa0),
         rgb(0xe9e0c8),
         rgb(0xf7efd6),
         rgb(0x46606c),
         rgb(0x38565a),
         paper,
         false},
    }};
    for (const Mood& mood : moods) {
        album.add("ui/end/banner_" + mood.name, banner(mood));
        album.add("ui/end/back_" + mood.name, landscape(mood));
    }
}

} // namespace art::pictures
