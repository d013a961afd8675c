/*
 * Gives each clan its full set of colours. The clan decides all of them but the accent, which the
 * character's look picks from six of that clan's own, so characters of one clan differ only in
 * that.
 */
#include "figures/livery.h"

#include <array>

namespace art::figures {
namespace {

// The remainder is taken unsigned, so any look, even a negative one, gives a valid index; look 8
// picks the third colour. A list with fewer than six colours would still compile and be filled up
// with zeros.
Color accentOf(const std::array<std::uint32_t, 6>& accents, int look) {
    return rgb(accents[look % accents.size()]);
}

} // namespace

// Fields are named in the order in which the struct declares them, as the language demands. One
// left out would get its default without an error.
Livery liveryOf(Clan clan, int look) {
    if (clan == Clan::Minamoto)
        return {.lacquer = rgb(0xd03a2a, lacquered),
                .metal = dye::gold,
                .cord = rgb(0xf0b24c),
                .cloth = rgb(0xd04532),
                .deepCloth = rgb(0x7c2420),
                .emblem = rgb(0xf6cf6c),
                .straw = rgb(0xc9763c),
                .accent = accentOf({0xf1dfb4, 0x2c2422, 0xe9a53a, 0x4d6b45, 0x5b2f52, 0xe98f6e}, look),
                .stole = rgb(0xc98a34),
                .blossom = rgb(0xf9dc94),
                .pelt = rgb(0xe39a34),
                .demonMask = rgb(0xc92a22, lacquered),
                .horn = dye::bone,
                .demonSkin = rgb(0xcf5a3e),
                .mane = rgb(0xe2622a)};
    if (clan == Clan::Satoshi)
        return {.lacquer = rgb(0x30323d, lacquered),
                .metal = rgb(0xc3cad6, polished),
                .cord = rgb(0x4d76c8),
                .cloth = rgb(0x30477a),
                .deepCloth = rgb(0x262c42),
                .emblem = rgb(0xdfe4ec),
                .straw = rgb(0x5c5148),
                .accent = accentOf({0x5f86cf, 0xaab4c6, 0x6a4a9c, 0x2f8088, 0x8496b4, 0x3b4fa8}, look),
                .stole = rgb(0x4a4072),
                .blossom = rgb(0xdfe4ec),
                .pelt = rgb(0x59607a),
                .demonMask = rgb(0x3f5fa6, lacquered),
                .horn = dye::bone,
                .demonSkin = rgb(0x3f5682),
                .mane = rgb(0x2e3452)};
    // Reached by any clan not tested above, so a new clan would wear these colours until it gets a
    // branch of its own.
    return {.lacquer = rgb(0xf1f0ea, lacquered),
            .metal = rgb(0x7c8c9c, polished),
            .cord = rgb(0x282d38),
            .cloth = rgb(0xefeadc),
            .deepCloth = rgb(0x5d6878),
            .emblem = rgb(0x23272f),
            .straw = rgb(0xeadcae),
            .accent = accentOf({0x3f6650, 0x30353f, 0x5d4a78, 0x486a82, 0x6b5238, 0x2f6a68}, look),
            .stole = rgb(0x93a58c),
            .blossom = rgb(0x8d7fb8),
            .pelt = rgb(0xd8c28c),
            .demonMask = rgb(0xf1f0ea, lacquered),
            .horn = dye::iron,
            .demonSkin = rgb(0x9fb0b0),
            .mane = rgb(0xf6f3ea)};
}

} // namespace art::figures
