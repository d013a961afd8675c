// The parts of the character screen. Each gives the objects that its tab shows.
#pragma once

#include "scenes/kit/panel.h"

namespace kestrava {

class CharacterPanel;

// The figure stands between a sheet of at most CharacterPanel::expandedWidth on the left and one of this on the right.
inline constexpr float sideSheetWidth = 530;

void buildCharacterStage(Panel screen, Ref<CharacterPanel> panel);
Panel buildStatsPage(Panel body, Ref<CharacterPanel> panel);
Panel buildProgressPage(Panel body, Ref<CharacterPanel> panel);
Panel buildAchievementsPage(Panel body, Ref<CharacterPanel> panel);
// It covers the whole screen, which its popups need.
Panel buildInventoryPage(Panel screen, Ref<CharacterPanel> panel);

} // namespace kestrava
