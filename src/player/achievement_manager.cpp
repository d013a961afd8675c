/*
 * Reads the achievement definitions and books kills against them. Counts live in a character's
 * CharacterProgress, sorted by the victim's role and class, while achievementList is one working
 * copy that GetAchievementDetails fills for the character asked about. A figure without a
 * character books nothing.
 */
#include "player/achievement_manager.h"

#include "figures/figure_mover.h"
#include "platform/core/log.h"
#include "player/character.h"
#include "player/json_reading.h"

#include <algorithm>

namespace kestrava {

using Characters::Class;
using Characters::Role;

namespace {

AchievementDetails readAchievement(const Json& entry) {
    constexpr int largest = 1'000'000;
    AchievementDetails details{.id = wholeNumber(entry.at("id"), 0, largest),
                               .achievementName = entry.at("achievementName").get<std::string>(),
                               .classOfKilled = memberByName<Class>(entry.at("classOfKilled")),
                               .roleOfKilled = memberByName<Role>(entry.at("roleOfKilled")),
                               .inOneGame = entry.at("inOneGame").get<bool>()};
    auto& steps = details.achievementSteps;
    for (const Json& step : elementsOf(entry.at("achievementSteps"))) {
        // Keeps the goals strictly rising: the first may be 1 or more, and after a goal of 10 the
        // next must be at least 11.
        const int lowestGoal = steps.empty() ? 1 : steps.back().goal + 1;
        steps.push_back({.description = step.at("description").get<std::string>(),
                         .goal = wholeNumber(step.at("goal"), lowestGoal, largest),
                         .expReward = wholeNumber(step.at("expReward"), 0, largest)});
    }
    // ClaimedSteps has eight slots, and SetRewardClaimed reads one for each step, so a ninth step
    // would make its at() throw.
    if (steps.empty() || steps.size() > CharacterProgress::mostAchievementSteps) {
        throw std::runtime_error("an achievement has one to eight steps");
    }
    // The two sides are equal exactly when the entry contradicts itself: one game with class None,
    // or a lifetime with a class.
    if (details.inOneGame == (details.classOfKilled == Class::None)) {
        throw std::runtime_error("a one-game achievement names a class, a lifetime achievement none");
    }
    return details;
}

} // namespace

std::vector<AchievementDetails> AchievementDetails::readAll(const TextAsset& file) {
    std::vector<AchievementDetails> all;
    readCatalogue(file, "achievementName", [&](const Json& entry) { all.push_back(readAchievement(entry)); });
    return all;
}

void AchievementDetails::SetRewardClaimed(const CharacterProgress::ClaimedSteps& steps) {
    // An achievement may have fewer steps than there are flags; the surplus flags are ignored.
    for (std::size_t i = 0; i < achievementSteps.size(); ++i) achievementSteps[i].claimed = steps.at(i);
}

AchievementManager::AchievementManager()
    : achievementList(AchievementDetails::readAll(*Assets::get<TextAsset>("data/achievements"))) {}

void AchievementManager::CheckKillAchievement(const figureMover& killerFigure, const Character& victim) {
    if (!killerFigure.thisCharacter) return;
    CharacterProgress& progress = killerFigure.thisCharacter->characterProgress;
    auto& kills = progress.KillsData[victim.characterRole];

    const int victimClass = static_cast<int>(victim.characterClass);
    progress.KillsPerGame.push_back(victimClass);
    // The entry under a real class is a record, not a sum. With a best of 3, the third such kill
    // of this game leaves it at 3 and the fourth raises it to 4. The kill must already be in
    // KillsPerGame for this to work.
    if (kills[victim.characterClass] < std::ranges::count(progress.KillsPerGame, victimClass)) {
        ++kills[victim.characterClass];
    }
    for (const Class counted : {victim.characterClass, Class::None}) {
        if (auto* details = FindAchievementDetails(victim.characterRole, counted)) details->SetCurValue(kills[counted]);
    }
    ++kills[Class::None];
}

// The returned reference is to the manager's own list, so the next call, for whichever character,
// overwrites the values seen through it.
std::vector<AchievementDetails>& AchievementManager::GetAchievementDetails(const Character& character) {
    const CharacterProgress& progress = character.characterProgress;
    for (AchievementDetails& details : achievementList) {
        details.SetCurValue(progress.KillsData[details.roleOfKilled][details.classOfKilled]);
        details.SetRewardClaimed(progress.KillsClaimedRewardsData[details.roleOfKilled][details.classOfKilled]);
    }
    return achievementList;
}

// Changes the progress in memory only: achievementList shows the claim after the next
// GetAchievementDetails, and saving is up to the caller. A step outside 0 to 7 throws
// std::out_of_range, a negative one because the cast makes it huge.
void AchievementManager::SetAchievementsClaimedData(Character& character, Role role, Class victimClass, int step) {
    character.characterProgress.KillsClaimedRewardsData[role][victimClass].at(static_cast<std::size_t>(step)) = true;
}

// Returns the first match, or null when no achievement covers the pair. The pointer goes into
// achievementList and is lost if that vector reallocates.
AchievementDetails* AchievementManager::FindAchievementDetails(Role curRole, Class curClass) {
    for (AchievementDetails& details : achievementList) {
        if (details.roleOfKilled == curRole && details.classOfKilled == curClass) return &details;
    }
    Log::debug("12312414");
    return nullptr;
}

} // namespace kestrava
