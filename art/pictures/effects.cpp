// What drifts and flies: mist, petals, sparks, dust, blood, and the shadow under a figure.
#include "pictures/album.h"
#include "pictures/brush.h"
#include "pictures/chance.h"
#include "pictures/motifs.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <numbers>

namespace art::pictures {
namespace {

constexpr Colour blood = vermilion.darker(0.1);

// The seed shifts the place where the noise is sampled, so each variant gets different mist from
// the same formula.
Canvas fog(int seed) {
    Canvas canvas(1920, 360);
    canvas.eachPixel([&](Point at, Colour) {
        // Sampled round a cylinder, so that the strip's two ends meet.
        const Point round = heading(at.x / canvas.width() * 360) * 1.1;
        const double height = at.y / canvas.height();
        const double density = 0.55 + 0.45 * noise({round.x + seed * 9, round.y, height * 2.6}, 2);
        // Zero at the top and bottom and 1 halfway down, so the strip has no hard edge above or
        // below.
        const double body = std::pow(std::sin(height * std::numbers::pi), 2);
        return white.faded(0.8 * glm::smoothstep(0.0, 1.0, density * body));
    });
    return canvas;
}

// A round spot that is solid out to the given share of its radius and fades from there.
Canvas softSpot(Colour colour, double core, double unevenness = 0) {
    Canvas canvas(128, 128);
    canvas.eachPixel([&](Point at, Colour) {
        // Distance from the middle, with 1 at the nearest edges of the sheet. Unevenness only adds
        // to it, so it pulls the fade inwards and cannot push the spot off the sheet.
        const double reach = glm::length(at / 64.0 - 1.0) + unevenness * smoothNoise(at.x / 18, at.y / 18);
        return colour.faded(1 - glm::smoothstep(core, 1.0, reach));
    });
    return canvas;
}

Canvas sprite(const Path& shape, const Paint& paint) {
    Canvas canvas = Canvas::square(64);
    canvas.fill(shape, paint);
    return canvas;
}

Canvas spray(int seed) {
    Canvas canvas = Canvas::square(256);
    Dice dice(seed + 20);
    const Point wound{3, 50};
    for (int streak = 0; streak < 13; ++streak) {
        const double degrees = dice.between(-25, 25), reach = dice.between(35, 84), width = dice.between(0.25f, 0.7f);
        // Stretched and turned about the wound, so that all the streaks keep their root there
        // whatever their reach.
        const Path jet =
            Path("M3 50 Q70 49 94 46.5 C102 47 102 54 94 54 Q70 51 3 50 Z").scaled(reach / 100, width, wound);
        canvas.fill(jet.turned(degrees, wound), blood.darker(dice.between(0, 0.2f)));
    }
    // Laid over the roots of the streaks to join them into one body.
    canvas.fill(tapered("M2 50 H46", 11), blood);
    for (int drop = 0; drop < 46; ++drop) {
        // The farthest drop lies at 3 + 93 = 96 across, which leaves room for its radius.
        const Point at = wound + heading(dice.between(-29, 29)) * double(dice.between(35, 93));
        canvas.fill(blot(at, dice.between(0.35f, 1.7f), 0.2, drop), blood);
    }
    return canvas;
}

Canvas pool(int seed) {
    Canvas canvas = Canvas::square(256);
    Dice dice(seed + 40);
    for (int drop = 0; drop < 26; ++drop) {
        const double reach = dice.between(24, 46);
        const Point at = Point{50, 50} + heading(dice.between(0, 360)) * reach;
        // Every third drop, nine of the 26, is tied to the middle by a strand.
        if (drop % 3 == 0) canvas.fill(tapered(line({50, 50}, at), 6), blood);
        // Drops shrink with distance: at a reach of 24 the radius is at most 7.5, at 46 at most
        // 0.9, which keeps them on the sheet.
        canvas.fill(blot(at, (49 - reach) * dice.between(0.1f, 0.3f), 0.2, drop), blood);
    }
    // Comes after the strands to cover their inner ends. The darker blot on top takes another seed
    // so that its edge does not follow this one.
    canvas.fill(blot({50, 50}, 29, 0.26, seed), blood);
    canvas.fill(blot({50, 50}, 19, 0.3, seed + 5), blood.darker(0.16));
    return canvas;
}

} // namespace

void addEffects(Album& album) {
    for (int variant = 0; variant < 3; ++variant) {
        const std::string number = std::to_string(variant);
        album.add("ui/fog/" + number, fog(variant));
        album.add("effects/blood_spray_" + number, spray(variant));
        album.add("effects/blood_pool_" + number, pool(variant));
    }
    album.add("effects/blood_drop", sprite(blot({50, 50}, 38, 0.16, 1), blood));
    album.add("effects/petal", sprite(cherryPetal(), {blossom.lighter(0.55), blossom}));
    album.add("effects/spark", sprite(sparkle(), white));
    // With a core below zero no part is fully solid: the middle has an alpha of about 0.8 and
    // fades from there.
    album.add("effects/glow", softSpot(white, -0.4));
    album.add("effects/dust", softSpot(white, 0.4, 0.4));
    album.add("effects/shadow", softSpot(black, 0.3));
}

} // namespace art::pictures
