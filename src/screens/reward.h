// Reward: a card on the character panel that stands for one pending reward, and pays it once.
#pragma once

#include "platform/assets/texture.h"

namespace kestrava {

class Button;
class Image;
class Text;
struct Character;

class Reward : public Component {
public:
    enum class RewardType { exp, statPoints, masteryPoints };

    void SetupReward(Character& newCharacter, int newReward);
    // Does nothing on the panel of a match.
    void ClaimReward();
    void ClaimExp();
    void ClaimStatPoints();
    void ClaimMasteryPoints();

    Ref<Image> back;
    Sprite red; // this and the next two show once it is claimed
    Ref<SceneObject> claimedBack;
    Ref<SceneObject> claimedButtonBack;
    Ref<Text> rewardCount;
    RewardType rewardType{};
    Ref<Button> claimButton;

private:
    void strikeFrom(std::vector<int>& pending) const;

    Character* _character = nullptr;
    int _reward = 0;
    bool claimed = false;
};

} // namespace kestrava
