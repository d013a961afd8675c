// AchievementGrader: hands the achievements to their rows, which sort themselves into "in progress" and "completed".
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class AchievementHolder;
struct AchievementDetails;

class AchievementGrader : public Component {
public:
    struct AchievementsSet {
        std::vector<Ref<AchievementHolder>> allAchievementHolders;
        Ref<SceneObject> inProgressHolder;
        Ref<SceneObject> completedHolder;
        Ref<SceneObject> inProgressEmptySpace; // each is kept at the end of its list
        Ref<SceneObject> completedEmptySpace;
    };

    // The rows of all sets take the list from its start.
    void AchievementsSetup(std::vector<AchievementDetails>& list);

    std::vector<AchievementsSet> achievementsSets;
    bool changeParent = false;
};

} // namespace kestrava
