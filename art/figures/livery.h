// The colours that a clan wears, and those that all share. A colour's alpha is its finish: 1 is matt, 0 shines.
#pragma once

#include "figures/character.h"
#include "kit/model.h"

namespace art::figures {

constexpr float lacquered = 0.5f, polished = 0;

namespace dye {
constexpr Color gold = rgb(0xf2c452, polished);
constexpr Color brocade = rgb(0xe2b550); // gold thread
constexpr Color gauze = rgb(0x211e22, lacquered);
constexpr Color iron = rgb(0x34333a, lacquered);
constexpr Color leather = rgb(0x4a3226);
constexpr Color linen = rgb(0xf4efe2);
constexpr Color rope = rgb(0xcdb27a);
constexpr Color bone = rgb(0xf0e4c4, lacquered);
constexpr Color shadow = rgb(0x1b1615);
} // namespace dye

// The large areas of one clan are all mid, dark or light, so that armies differ by lightness alone.
struct Livery {
    Color lacquer;
    Color metal;
    Color cord;
    Color cloth;
    Color deepCloth; // trousers, linings
    Color emblem;    // the crest on lacquer or cloth
    Color straw;
    Color accent;  // sashes and knots; differs between characters
    Color stole;   // a monk's
    Color blossom; // on a lady's kimono
    Color pelt;
    Color demonMask;
    Color horn;
    Color demonSkin;
    Color mane;
};

Livery liveryOf(Clan clan, int look);

} // namespace art::figures
