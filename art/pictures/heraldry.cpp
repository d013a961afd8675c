/*
 * Keeps the table of clans and paints a crest, a round badge and a tall flag for each of them. The
 * three pictures share the clan's drawCrest function, which is given its colours by the caller, so
 * one drawing serves both the plain crest and the coloured ones.
 */
#include "pictures/heraldry.h"

#include "pictures/album.h"
#include "pictures/brush.h"
#include "pictures/motifs.h"

namespace art::pictures {
namespace {

void drawGentians(Canvas& canvas, Colour crest, Colour ground) {
    const Point heart{50, 45};
    const auto parted = [&](const Path& shape, const Path& veins, double degrees) {
        // The ground is stroked before the fill, so just its outer half, 1.7 units, survives as a
        // gap that parts this shape from those beneath.
        canvas.stroke(shape.turned(degrees, heart), ground, 3.4);
        canvas.fill(shape.turned(degrees, heart), crest);
        canvas.fill(tapered(veins.turned(degrees, heart), 1.9), ground);
    };
    // The outer leaves come first and the upright one last, so it lies on top. Leaves shorten as
    // they lean: at 70 degrees the scale is about 0.92.
    for (double degrees : {-70, 70, -35, 35, 0})
        parted(symmetric("M50 46 C58 58 65 76 50 97").scaled(1, 1 - std::abs(degrees) / 900, heart), "M50 52 V86",
               degrees);
    for (double degrees : {-52, 52, 0})
        parted(symmetric("M50 3 L54.5 11 L62 10 Q61 18 56 22 Q56 34 50 44"), "M50 15 V36 M43 22 Q50 27 57 22", degrees);
    canvas.fill(circle(heart, 6.5), ground);
    canvas.fill(circle(heart, 4.6), crest);
}

void drawScales(Canvas& canvas, Colour crest, Colour) {
    const Path scale = "M50 6 L71.5 43.5 H28.5 Z";
    canvas.stroke("O 50 50 44", crest, 6.5);
    canvas.fill((scale + scale.moved(-22, 38).paired()).moved(0, -6).scaled(0.76), crest);
}

void drawRingedCross(Canvas& canvas, Colour crest, Colour) {
    canvas.stroke("O 50 50 41.5", crest, 10);
    canvas.fill("R 44 8 12 84 R 8 44 84 12", crest);
}

Canvas badge(const Clan& clan) {
    return icon(256, [&](Canvas& canvas) {
        canvas.part("O 50 50 50", clan.ground);
        canvas.stroke("O 50 50 45.5", clan.emblem, 1.4);
        canvas.placed({50, 50}, 76, [&] { clan.drawCrest(canvas, clan.emblem, clan.ground); });
    });
}

Canvas flag(const Clan& clan) {
    // This canvas is measured in pixels, not in the 0 to 100 square, so placed() is needed to fit
    // the crest in.
    Canvas canvas(256, 512);
    drawBanner(canvas, clan.ground, clan.emblem);
    canvas.placed({128, 168}, 152, [&] { clan.drawCrest(canvas, clan.emblem, clan.ground); });
    const Path name = lettering(clan.writtenName, Typeface::Brush, {128, 342}, 132);
    canvas.fill(name, clan.emblem);
    canvas.stroke(name, clan.emblem, 2);
    canvas.grain();
    return canvas;
}

} // namespace

const std::array<Clan, 3>& clans() {
    // Built on the first call and shared from then on. The names become file names.
    static const std::array<Clan, 3> all{{{"minamoto", vermilion, gold.lighter(0.5), "源", drawGentians},
                                          {"satoshi", indigo.darker(0.45), silver.lighter(0.3), "智", drawScales},
                                          {"shimazu", rgb(0xf6f3ea), indigo.darker(0.5), "島", drawRingedCross}}};
    return all;
}

void addHeraldry(Album& album) {
    for (const Clan& clan : clans()) {
        Canvas crest = Canvas::square(256);
        clan.drawCrest(crest, white, black);
        crest.stencil();
        album.add("ui/crests/" + clan.name, crest);
        album.add("ui/badges/" + clan.name, badge(clan));
        album.add("ui/flags/" + clan.name, flag(clan));
    }
}

} // namespace art::pictures
