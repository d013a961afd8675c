// The three clans' colours, as weapons and horses wear them.
#pragma once

#include "kit/model.h"

#include <array>

namespace art::motion {

// The alpha of an opaque colour says how matt it is.
constexpr Color lacquered(std::uint32_t hex) {
    return rgb(hex, 0.5f);
}
constexpr Color polished(std::uint32_t hex) {
    return rgb(hex, 0);
}

struct ClanColors {
    const char* name;
    Color lacquer;
    Color cord;
    Color wrap; // of grips, where it must stand out from the lacquer
    Color metal;
    Color coat; // of its horses
    Color mane;
};

// In the order of the catalogues' clan numbers.
inline constexpr std::array<ClanColors, 3> clans{{
    {"minamoto", lacquered(0xc2362b), rgb(0xd8452f), palette::ink, polished(0xd4ab4e), rgb(0x9a5630), rgb(0x2e1c14)},
    {"satoshi", lacquered(0x1d1c22), rgb(0x3a548a), rgb(0x5574b0), polished(0xb4bcc8), rgb(0x34313a), rgb(0x141318)},
    {"shimazu", lacquered(0xefeadf), rgb(0x3b4048), rgb(0x3b4048), polished(0xaebbc4), rgb(0xe9e4d8), rgb(0xa9a7a4)},
}};

} // namespace art::motion
