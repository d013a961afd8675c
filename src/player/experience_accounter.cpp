/*
 * Looks up a kill's worth by the victim's role, then credits the killer's character, scaled by
 * intelligence only for the local player.
 */
#include "player/experience_accounter.h"

#include "figures/figure_mover.h"
#include "player/character.h"

namespace kestrava {

void ExperienceAccounter::GainKillExperience(const figureMover& killerFigure, const Character& deadMan) {
    // In the order of Role: a rook is worth 200, a king 250.
    constexpr ByMember<Characters::Role, int> killExperience{{100, 200, 150, 150, 250, 250}};
    if (killerFigure.playerType != PlayerType::Computer) {
        GainExperience(killerFigure, killExperience[deadMan.characterRole]);
    }
}

void ExperienceAccounter::GainExperience(const figureMover& character, int experience) {
    if (!character.thisCharacter) return;
    if (character.playerType == PlayerType::Player) {
        GainExperience(*character.thisCharacter, experience);
    } else {
        character.thisCharacter->AddExperience(experience, true);
    }
}

void ExperienceAccounter::GainExperience(Character& character, int experience) {
    character.AddExperience(ApplyMultiplayer(experience, character.characterProgress.CurIntelligence), false);
}

int ExperienceAccounter::ApplyMultiplayer(int baseExperience, int intelligence) {
    // A base of 250 at intelligence 27 gives 250 + 1750 / 100 = 267, the fraction being cut toward
    // zero. The product is taken in 64 bits so that a large base cannot overflow it.
    return baseExperience + static_cast<int>(std::int64_t{baseExperience} * (intelligence - 20) / 100);
}

} // namespace kestrava
