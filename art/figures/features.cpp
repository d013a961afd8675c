/*
 * Settles how a face looks from who the character is. A number summed from look, clan and class
 * name steps through the lists for skin, hair, whiskers and mark, while a Dice seeded with the
 * index varies the proportions. Kings then have some choices overridden, and queens have the whole
 * set replaced.
 */
#include "figures/features.h"

#include "kit/noise.h"

#include <array>

namespace art::figures {

Features featuresOf(const Character& character) {
    constexpr std::array skins{rgb(0xe9b98f), rgb(0xd9a273), rgb(0xf0c6a0), rgb(0xc98f62)};
    constexpr std::array hairs{rgb(0x211c1e), rgb(0x33241d), rgb(0x1d1e26), rgb(0x211c1e), rgb(0x8d8a88)};
    constexpr std::array marks{Mark::None,     Mark::Lines, Mark::None,    Mark::Scar,
                               Mark::WarPaint, Mark::None,  Mark::EyePatch};

    // Stepping through each list by the look keeps two of one class and clan from ever matching.
    int turn = character.look + 2 * int(character.clan);
    for (const char letter : character.className) turn += letter;
    Dice dice(character.index);
    // The draws run in the order of the fields, so adding or moving one changes each proportion
    // drawn after it.
    Features features{.skin = skins[turn % skins.size()],
                      .hair = hairs[turn % hairs.size()],
                      .jaw = dice.between(0.95f, 1.16f),
                      .eyeHeight = dice.between(0.82f, 1.1f),
                      .frown = dice.between(0.6f, 1.4f),
                      .browWeight = dice.between(0.9f, 1.45f),
                      .nose = dice.between(0.9f, 1.2f),
                      .scowl = dice.between(0.1f, 1.4f),
                      .whiskers = Whiskers(turn % 6),
                      .mark = marks[turn % marks.size()]};

    if (character.className.starts_with("KING")) {
        // Halving turn gives two neighbouring turns the same whiskers: 6 and 7 both give the
        // goatee, 8 the full beard.
        features.whiskers = std::array{Whiskers::Goatee, Whiskers::FullBeard, Whiskers::Drooping}[turn / 2 % 3];
        if (features.mark == Mark::WarPaint) features.mark = Mark::Lines;
    }
    // This replaces every field, so whiskers and mark, which are not named, fall back to None.
    if (character.className.starts_with("QUEEN"))
        features = {.woman = true,
                    .skin = character.className == "QUEEN_Kimono" ? rgb(0xfbe9da) : rgb(0xf4d0b0),
                    .hair = hairs[turn % 3],
                    .jaw = dice.between(0.84f, 0.9f),
                    .eyeHeight = dice.between(1.1f, 1.3f),
                    .frown = dice.between(0.45f, 0.85f),
                    .browWeight = 0.5f,
                    .nose = 0.7f,
                    .scowl = dice.between(-0.4f, 0.2f)};
    return features;
}

} // namespace art::figures
