// The templates of the army editor's cards.
#pragma once

#include "scenes/kit/panel.h"

namespace kestrava {

class CharacterDisplay;

inline constexpr vec2 armySquareSize{151, 196};

// An owned character, which can be selected and dragged.
Ref<CharacterDisplay> makeRosterCard();
// A character to buy.
Ref<CharacterDisplay> makeRecruitCard();

} // namespace kestrava
