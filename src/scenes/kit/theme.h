// The colours, sizes and pictures that all screens share. Lengths are canvas units.
#pragma once

#include "platform/assets/texture.h"
#include "platform/core/math.h"

namespace kestrava {

// What a sheet or button is made of. Red is for the chosen or main one.
enum class Tone { Ink, Paper, Red };

namespace Theme {

inline constexpr Color ink = rgb(0x16130f);
inline constexpr Color paper = rgb(0xefe6d2);
inline constexpr Color vermilion = rgb(0xc2362b);
inline constexpr Color gold = rgb(0xc9a24b);
inline constexpr Color indigo = rgb(0x26364f);
inline constexpr Color pine = rgb(0x3f5a43);

inline constexpr float noteSize = 27;
inline constexpr float textSize = 34;
inline constexpr float headingSize = 42;
inline constexpr float titleSize = 68;

inline constexpr float touchSize = 88; // the least height and width of anything tappable
inline constexpr float gap = 20;
inline constexpr float screenMargin = 40;

// Writing, quieter writing and headings on a ground of that tone.
constexpr Color textOn(Tone tone) {
    return tone == Tone::Paper ? ink : rgb(0xf7efdc);
}
constexpr Color noteOn(Tone tone) {
    return tone == Tone::Paper ? rgb(0x655a49) : rgb(0xefe6d2, tone == Tone::Red ? 0.9f : 0.68f);
}
constexpr Color accentOn(Tone tone) {
    return tone == Tone::Paper ? rgb(0xa52a21) : tone == Tone::Ink ? rgb(0xdcb862) : paper;
}

// By its key under "ui/"; none for an empty key.
inline Sprite sprite(const std::string& key) {
    return key.empty() ? Sprite() : loadSprite("ui/" + key);
}
// One of a family such as "button", "round", "tab", "card" or "slot".
inline Sprite sprite(const std::string& family, Tone tone) {
    return sprite(family + (tone == Tone::Ink ? "_ink" : tone == Tone::Paper ? "_paper" : "_red"));
}

} // namespace Theme
} // namespace kestrava
