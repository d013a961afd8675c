// The inks that every picture is printed with.
#pragma once

#include <cstdint>

namespace art::pictures {

// sRGB with straight alpha, each part from 0 to 1.
struct Colour {
    double red = 0, green = 0, blue = 0, alpha = 1;

    // Opacities multiply: fading by 0.5 twice leaves 0.25.
    constexpr Colour faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
    // A share of 0 gives this colour and 1 the other. It is not clamped, so a share outside that
    // range can push parts out of 0 to 1.
    constexpr Colour towards(Colour other, double share) const {
        return {red + (other.red - red) * share, green + (other.green - green) * share,
                blue + (other.blue - blue) * share, alpha + (other.alpha - alpha) * share};
    }
    // Handing over its own alpha keeps the opacity unchanged. The goal is a warm off-white, so
    // white itself loses blue: a share of 0.5 takes it from 1 to 0.94.
    constexpr Colour lighter(double share) const { return towards({1, 0.97, 0.88, alpha}, share); }
    constexpr Colour darker(double share) const { return towards({0.07, 0.05, 0.07, alpha}, share); }
};

// Takes 0xRRGGBB and leaves alpha at 1: 0xc2 is 194, so vermilion's red is about 0.76.
constexpr Colour rgb(std::uint32_t code) {
    return {(code >> 16 & 255) / 255.0, (code >> 8 & 255) / 255.0, (code & 255) / 255.0};
}

constexpr Colour ink = rgb(0x16130f);
constexpr Colour charcoal = rgb(0x2b2620);
constexpr Colour paper = rgb(0xefe6d2);
constexpr Colour vermilion = rgb(0xc2362b);
constexpr Colour gold = rgb(0xc9a24b);
constexpr Colour indigo = rgb(0x26364f);
constexpr Colour pine = rgb(0x3f5a43);
constexpr Colour white = rgb(0xffffff);
constexpr Colour black = rgb(0x000000);
constexpr Colour silver = rgb(0xc5ccd3);
constexpr Colour jade = rgb(0x4f9a72);
constexpr Colour plum = rgb(0x7a4a8c);
constexpr Colour azure = rgb(0x4a78ad);
constexpr Colour straw = rgb(0xd8b872);
constexpr Colour timber = rgb(0x80532f);
constexpr Colour blossom = rgb(0xf2b8c2);

} // namespace art::pictures
