// What the player presses and drags: buttons, tabs, fields, toggles, sliders, scroll bars and joysticks.
#include "pictures/album.h"
#include "pictures/brush.h"
#include "pictures/motifs.h"

namespace art::pictures {
namespace {

// Graded straight down by the default direction, and more gently than shaded, which also slants.
Paint lacquer(Colour colour) {
    return {colour.lighter(0.07), colour.darker(0.16)};
}

// The plaque stops short of the bottom to leave room for its shadow: 2 + 89 + 4 = 95 of the 96
// pixels.
Canvas button(Colour ground, Colour rule) {
    Canvas canvas(320, 96);
    const Path plaque = box(2, 2, 316, 89, 12);
    canvas.fill(plaque.moved(0, 4), black.faded(0.35));
    canvas.fill(plaque, lacquer(ground));
    // Grain goes on after the fills and before the lines, so that the ink and the rule stay even.
    canvas.grain(0.8);
    canvas.stroke(plaque, ink, 3);
    canvas.stroke(box(8.5, 8.5, 303, 76, 9), rule, 1.6);
    return canvas;
}

Canvas roundButton(Colour ground, Colour rule, int pixels = 128) {
    Canvas canvas = Canvas::square(pixels);
    // The shadow's lower edge, 52 + 48, just touches the bottom of the square.
    canvas.fill("O 50 52 48", black.faded(0.35));
    canvas.fill("O 50 50 46.5", lacquer(ground));
    canvas.grain(0.8);
    canvas.stroke("O 50 50 46.5", ink, 2.5);
    canvas.stroke("O 50 50 41", rule, 1.5);
    return canvas;
}

Canvas tab(Colour ground, Colour rule) {
    Canvas canvas(256, 88);
    // The shape runs to 90 on a sheet 88 high. Its bottom ink line covers 88.5 to 91.5 and so
    // falls off the sheet, which leaves the tab open below.
    const Path shape = "M2 90 V18 L18 2 H238 L254 18 V90 Z";
    canvas.fill(shape, lacquer(ground));
    canvas.grain(0.8);
    canvas.stroke(shape, ink, 3);
    canvas.fill("R 3 83 250 5", rule);
    canvas.stroke("M8.5 83 V21 L21 8.5 H235 L247.5 21 V83", rule.faded(0.7), 1.4);
    return canvas;
}

Canvas field(Colour ground, Colour edge) {
    Canvas canvas(256, 88);
    const Path shape = inset(canvas, 1, 5);
    canvas.fill(shape, ground);
    // The clip cuts the shadow along the top and the strip along the bottom to the field's own
    // outline.
    canvas.inside(shape, [&] {
        canvas.fill("R 0 0 256 12", {black.faded(0.16), black.faded(0)});
        canvas.fill("R 0 83 256 5", edge);
    });
    canvas.stroke(shape, edge, 2);
    return canvas;
}

Canvas toggle(bool on) {
    Canvas canvas(120, 64);
    const Path track = roundedBox(2, 4, 116, 56, 28);
    canvas.fill(track, on ? lacquer(vermilion) : Paint(ink, charcoal));
    canvas.stroke(track, on ? gold : gold.darker(0.4), 2.5);
    // The two places lie 29 to either side of the middle, 60. Inside, the thumb is drawn on the 0
    // to 100 square, so its radius of 47 comes out at about 22.6 pixels.
    canvas.placed({on ? 89 : 31, 32}, 48, [&] {
        canvas.part("O 50 50 47", on ? paper : paper.darker(0.4));
        if (on) canvas.fill(cherryBlossom().scaled(0.62), vermilion);
    });
    return canvas;
}

Canvas checkBox() {
    Canvas canvas(64, 64);
    canvas.fill(inset(canvas, 4, 5), {paper.darker(0.1), paper.lighter(0.6)});
    canvas.stroke(inset(canvas, 4, 5), ink, 3);
    return canvas;
}

Canvas checkMark() {
    Canvas canvas = Canvas::square(64);
    canvas.fill("M14 50 L26 42 L42 61 Q62 26 92 6 L96 12 Q66 42 46 84 L38 84 Z", vermilion);
    return canvas;
}

Canvas bar(int width, int height, const Paint& paint, Colour edge) {
    Canvas canvas(width, height);
    // The radius is half the shorter side of the shape, which makes the ends half circles: a bar
    // 20 high has a shape 18 high and a radius of 9.
    const Path shape = roundedBox(1, 1, width - 2, height - 2, std::min(width, height) / 2.0 - 1);
    canvas.fill(shape, paint);
    canvas.stroke(shape, edge, 1.6);
    return canvas;
}

Canvas knob() {
    Canvas canvas = roundButton(paper, gold, 64);
    // The canvas comes back with its 0 to 100 scale still set, so the blossom uses the same units
    // as the button. It is added after the grain and stays flat.
    canvas.fill(cherryBlossom().scaled(0.58), vermilion);
    return canvas;
}

Canvas spinner() {
    Canvas canvas = Canvas::square(256);
    // The stroke frays over the last 0.45 of its length.
    brushStroke(canvas, "A 50 50 38 -70 265", white, 15, 0.45, 3);
    return canvas;
}

// A sword guard, pierced with four petals.
Canvas solidJoystick() {
    Canvas canvas = roundButton(charcoal, gold, 256);
    canvas.part(cherryPetal().scaled(0.26).moved(0, -23).around(4), gold);
    // Turned by 45 degrees, the four dots fall between the four petals.
    canvas.fill(Path("O 50 20 2").turned(45).around(4), gold);
    canvas.part("O 50 50 8", vermilion);
    return canvas;
}

// The rule and the arrows fade less than the ground, so the area can still be made out when it is
// nearly clear: at opacity 0.14 they keep about 0.46 and 0.5, at 0.7 about 0.91 and 0.89.
Canvas joystickArea(double opacity) {
    Canvas canvas = Canvas::square(320);
    canvas.fill("O 50 50 48", ink.faded(opacity));
    canvas.stroke("O 50 50 48", gold.faded(0.35 + opacity * 0.8), 1);
    canvas.fill(Path("M50 5 L55 11 L50 9.5 L45 11 Z").around(4), paper.faded(0.4 + opacity * 0.7));
    return canvas;
}

} // namespace

void addControls(Album& album) {
    struct Finish {
        std::string name;
        Colour ground, rule;
    };
    // A finish added here yields a button, a round button and a tab, named by its suffix.
    for (const auto& [name, ground, rule] :
         {Finish{"red", vermilion, gold.lighter(0.3)}, Finish{"ink", charcoal, gold.darker(0.15)},
          Finish{"paper", paper, timber.lighter(0.25)}}) {
        // The last number is larger than the rest because the shadow takes up room below the
        // plaque.
        album.add("ui/button_" + name, button(ground, rule), {24, 24, 24, 26});
        album.add("ui/round_" + name, roundButton(ground, rule));
        album.add("ui/tab_" + name, tab(ground, rule), {24, 24, 24, 8});
    }
    album.add("ui/field", field(paper.lighter(0.7), charcoal), evenBorder(14));
    album.add("ui/field_ink", field(charcoal, gold.darker(0.25)), evenBorder(14));
    album.add("ui/toggle_on", toggle(true));
    album.add("ui/toggle_off", toggle(false));
    album.add("ui/check_box", checkBox());
    album.add("ui/check_mark", checkMark());

    // Track and fills share one size and one border, so that a fill lines up with the track. The
    // 9s leave 2 of the 20 pixels of height between them.
    album.add("ui/slider_track", bar(96, 20, {ink, charcoal}, gold.darker(0.35)), {10, 9, 10, 9});
    album.add("ui/slider_fill", bar(96, 20, lacquer(vermilion), gold), {10, 9, 10, 9});
    album.add("ui/slider_fill_gold", bar(96, 20, lacquer(gold), gold.lighter(0.3)), {10, 9, 10, 9});
    album.add("ui/slider_knob", knob());
    album.add("ui/scroll_track", bar(16, 96, timber.faded(0.25), timber.faded(0.3)), {7, 8, 7, 8});
    album.add("ui/scroll_thumb", bar(16, 96, gold, gold.darker(0.5)), {7, 8, 7, 8});
    album.add("ui/spinner", spinner());

    album.add("ui/joystick/solid", solidJoystick());
    album.add("ui/joystick/red", roundButton(vermilion, gold, 192));
    album.add("ui/joystick/black", roundButton(charcoal, gold, 192));
    album.add("ui/joystick/area_solid", joystickArea(0.7));
    album.add("ui/joystick/area_transparent", joystickArea(0.14));
}

} // namespace art::pictures
