/*
 * Pays out one pending reward of a character. A claim passes the guard, turns the card to its
 * claimed look, adds the amount and strikes it from the matching pending list, then refreshes the
 * panel's level and saves.
 */
#include "screens/reward.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/character.h"
#include "player/player_data.h"
#include "screens/character_panel.h"

#include <algorithm>

namespace kestrava {

void Reward::SetupReward(Character& newCharacter, int newReward) {
    // Kept as a plain pointer, so the character must outlive the card.
    _character = &newCharacter;
    _reward = newReward;
    rewardCount->text = std::to_string(newReward);
}

void Reward::ClaimReward() {
    const Ref<CharacterPanel> panel = object().getInParents<CharacterPanel>();
    // The menu test comes first, so a press during a match leaves `claimed` false. The exchange
    // tests and sets the flag in one step: a second press returns here and pays nothing.
    if (!panel->inMainMenu || std::exchange(claimed, true)) return;
    back->sprite = red;
    claimedBack->setActive(true);
    claimedButtonBack->setActive(true);
    claimButton->object().setActive(false);

    switch (rewardType) {
    case RewardType::exp: ClaimExp(); break;
    case RewardType::statPoints: ClaimStatPoints(); break;
    case RewardType::masteryPoints: ClaimMasteryPoints(); break;
    }
    panel->UpdateLevel(_character->characterProgress, PlayerType::Player);
    // Saved last, so that the payment and the struck entry are stored together.
    PlayerData::saveProgressOf(*_character);
}

void Reward::ClaimExp() {
    _character->AddExperience(_reward, false);
    strikeFrom(_character->characterProgress.expRewardsToBeClaimed);
}

void Reward::ClaimStatPoints() {
    int& total = _character->characterProgress.TotalStatPoints;
    total = CharacterProgress::addCapped(total, _reward);
    strikeFrom(_character->characterProgress.statPointRewardsToBeClaimed);
}

void Reward::ClaimMasteryPoints() {
    int& total = _character->characterProgress.TotalWeaponMasteryPoints;
    total = CharacterProgress::addCapped(total, _reward);
    strikeFrom(_character->characterProgress.masteryPointRewardsToBeClaimed);
}

void Reward::strikeFrom(std::vector<int>& pending) const {
    // Removes one entry of equal amount, not all of them: with 50, 50 and 80 pending, claiming 50
    // leaves 50 and 80.
    if (const auto entry = std::ranges::find(pending, _reward); entry != pending.end()) pending.erase(entry);
}

} // namespace kestrava
