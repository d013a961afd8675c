// Spending points and claiming rewards on the character panel.
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "player/achievement_manager.h"
#include "player/character.h"
#include "player/items_service.h"
#include "player/player_data.h"
#include "screens/achievement_grader.h"
#include "screens/character_panel.h"
#include "screens/reward.h"

namespace kestrava {

// Copies the template into the holder and records the copy in `_rewards`, through which
// clearRewards later destroys it. Outside the main menu the card is shown but cannot be claimed.
Ref<Reward> CharacterPanel::addReward(Ref<Reward> cardTemplate, int amount) {
    const Ref<Reward> card = _rewards.emplace_back(copyOf(cardTemplate, rewardsHolder));
    card->SetupReward(*_curCharacter, amount);
    card->claimButton->interactable = inMainMenu;
    return card;
}

void CharacterPanel::clearRewards() {
    // The list is emptied before any card is destroyed, so it never holds a card that is going
    // away. Cards that are already gone are skipped.
    for (const Ref<Reward>& card : std::exchange(_rewards, {})) {
        if (card) card->object().destroyNow();
    }
}

// Rebuilds the cards from the pending lists, experience first, then stat points, then mastery
// points.
void CharacterPanel::UpdateRewards() {
    clearRewards();
    for (const int amount : _curCharacter->characterProgress.expRewardsToBeClaimed)
        addReward(expRewardTemplate, amount);
    UpdatePointRewards();
}

// Adds cards without clearing, so a call on its own leaves those on show in place and repeats any
// that are already there.
void CharacterPanel::UpdatePointRewards() {
    const CharacterProgress& progress = _curCharacter->characterProgress;
    for (const int amount : progress.statPointRewardsToBeClaimed) addReward(statPointsRewardTemplate, amount);
    for (const int amount : progress.masteryPointRewardsToBeClaimed) addReward(masteryPointsRewardTemplate, amount);
}

void CharacterPanel::UpdateAchievements() {
    auto& list = achievementManager->GetAchievementDetails(*_curCharacter);
    for (const Ref<AchievementGrader>& grader : achievementGraders) grader->AchievementsSetup(list);
}

void CharacterPanel::IncreaseStat(int statIndex) {
    if (!inMainMenu || !_curCharacter) return;
    CharacterProgress& progress = _curCharacter->characterProgress;
    if (progress.statPointsLeft() <= 0) return;

    const std::array stats{&progress.CurStrength, &progress.CurDexterity, &progress.CurEndurance,
                           &progress.CurIntelligence};
    // An index outside 0 to 3 throws here, before a point is counted as spent; a negative one
    // becomes a huge unsigned value and throws too.
    ++*stats.at(static_cast<std::size_t>(statIndex));
    ++progress.SpentStatPoints;
    UpdateStats(progress);
    showPointsLeft(progress);
    PlayerData::saveProgressOf(*_curCharacter);
}

void CharacterPanel::IncreaseWeaponMasteryPoint() {
    if (!inMainMenu || !_curCharacter) return;
    CharacterProgress& progress = _curCharacter->characterProgress;
    // Checked here as well as on the button, so a direct call cannot pass the highest rank or
    // spend a point that is not there.
    const bool mastered = progress.CurFirstWeaponMasteryPoints >= progress.MaxFirstWeaponMasteryPoints;
    if (mastered || progress.masteryPointsLeft() <= 0) return;

    // Both counters rise together: one records the spending, the other the rank. The update below
    // then refreshes the rank, the points left and the button.
    ++progress.SpentWeaponMasteryPoints;
    ++progress.CurFirstWeaponMasteryPoints;
    UpdateWeaponMasteryPoints();
    PlayerData::saveProgressOf(*_curCharacter);
}

// Turns an achievement step into a pending experience reward. It needs a chosen character, and the
// step is finished only when the new card's button is clicked.
void CharacterPanel::ClaimAchievement(Characters::Role role, Characters::Class victimClass, int index, int reward,
                                      FinishClaimAchievementD finishClaiming, Ref<SubAchievement> subAchievement) {
    if (!inMainMenu) return;
    achievementManager->SetAchievementsClaimedData(*_curCharacter, role, victimClass, index);
    // Stored with the progress as well, so UpdateRewards makes a card for it while it stays in the
    // list.
    _curCharacter->characterProgress.expRewardsToBeClaimed.push_back(reward);
    const Ref<Reward> card = addReward(expRewardTemplate, reward);
    // The callback is moved into the handler because the click comes after this method has
    // returned.
    card->claimButton->clicked.add(this, [finishClaiming = std::move(finishClaiming), subAchievement, index] {
        finishClaiming(subAchievement, index);
    });
    card->object().setSiblingIndex(0); // in sight, above those already claimed
}

// Starts the save as a routine on the service itself; without a service nothing happens.
void CharacterPanel::SaveInventory() {
    if (ItemsService::Instance) ItemsService::Instance->startRoutine(ItemsService::Instance->SaveItems());
}

} // namespace kestrava
