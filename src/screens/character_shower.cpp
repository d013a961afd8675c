/*
 * Copies a character's portrait and texts into whichever labels are set, and leaves the last one
 * showing when given null.
 */
#include "screens/character_shower.h"

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/character.h"

#include <fmt/core.h>

namespace kestrava {

void CharacterShower::ShowCurFigure(const Character* character) {
    if (!character) return;
    figureIcon->sprite = character->characterSprite();
    // The icon may be hidden until the first character is shown, so it is switched on once it has
    // its sprite.
    figureIcon->object().setActive(true);
    if (nameText) nameText->text = character->characterName;
    if (classText) classText->text = character->GetCharacterClassString();
    if (levelText) {
        // Gives the role, level and weapon in one line, with "Level 3" in the middle for level 3.
        levelText->text = fmt::format("{} · Level {} · {}", memberName(character->characterRole),
                                      character->characterProgress.Level, character->GetCharacterWeaponString());
    }
}

} // namespace kestrava
