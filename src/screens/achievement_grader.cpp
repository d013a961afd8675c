/*
 * Hands a flat list of achievements out to the rows of several sets and puts claimable rows first.
 */
#include "screens/achievement_grader.h"

#include "platform/core/scene_object.h"
#include "player/achievement_manager.h"
#include "screens/achievement_holder.h"

namespace kestrava {

// `next` runs on across the sets, so the list must follow their order; a list shorter than the
// rows makes `at` throw.
void AchievementGrader::AchievementsSetup(std::vector<AchievementDetails>& list) {
    std::size_t next = 0;
    for (const AchievementsSet& set : achievementsSets) {
        int waiting = 0;
        for (const Ref<AchievementHolder>& row : set.allAchievementHolders) {
            row->SetupAchievement(list.at(next++), changeParent ? set.inProgressHolder : nullptr,
                                  changeParent ? set.completedHolder : nullptr);
            // What can be claimed comes first, where it is seen without scrolling.
            if (changeParent && row->hasStepToClaim()) row->object().setSiblingIndex(waiting++);
        }
        // Moved after the rows are placed, so the spacers end up last.
        set.inProgressEmptySpace->moveToLastSibling();
        set.completedEmptySpace->moveToLastSibling();
    }
}

} // namespace kestrava
