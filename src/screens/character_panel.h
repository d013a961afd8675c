// CharacterPanel: one character's figure, level, stats, mastery, rewards and achievements. The main menu's panel lets
// the player spend and claim; the one in a match only shows.
#pragma once

#include "platform/assets/texture.h"
#include "player/enumerations.h"

namespace kestrava {

class AchievementGrader;
class AchievementManager;
class Button;
class Camera;
class CharacterModelObserver;
class Image;
class Rect;
class Reward;
class SubAchievement;
class Text;
struct Character;
struct CharacterProgress;

// Completes an achievement's step when its reward card is claimed.
using FinishClaimAchievementD = std::function<void(Ref<SubAchievement>, int step)>;

class CharacterPanel : public Component {
public:
    struct CharacterClanElements {
        Sprite titleSprite;
        Sprite flagSprite;
        bool colorInverted = false; // its titles are written in black
    };
    static constexpr float collapsedWidth = 365;
    static constexpr float expandedWidth = 902;

    // ---- Showing (character_panel.cpp)

    // Neither shows anything: the panel is filled when it opens.
    void ChooseCharacter(Character* character, PlayerType playerType) {
        _curCharacter = character;
        _curPlayerType = playerType;
    }
    void SetCurrentCharacter(Character* character) { _curCharacter = character; }
    // True when there IS a character.
    bool HasCurCharacterFieldNull() const { return _curCharacter != nullptr; }

    void SetupCharacterScreen(Character& character, PlayerType playerType);
    void GoToCharacterScreen();
    void GoOutOfCharacterScreen();

    void UpdateLevel(const CharacterProgress& progress, PlayerType playerType);
    void UpdateWeaponMasteryPoints();
    void UpdateStats(const CharacterProgress& progress);
    void ActivateRedArrowsStatIncrease();
    void DeActivateRedArrowsStatIncrease();
    void CheckTotalStatPointsLeft(int pointsLeft);
    void ToggleExpandedPanel(bool open);
    void ToggleCollapsedPanel(bool open);

    // ---- Spending and claiming (character_panel_rewards.cpp)

    void UpdateRewards();
    void UpdatePointRewards();
    void UpdateAchievements();
    // 0 strength, 1 dexterity, 2 endurance, 3 intelligence.
    void IncreaseStat(int statIndex);
    void IncreaseWeaponMasteryPoint();
    void ClaimAchievement(Characters::Role role, Characters::Class victimClass, int index, int reward,
                          FinishClaimAchievementD finishClaiming, Ref<SubAchievement> subAchievement);
    void SaveInventory();

    Ref<Camera> mainCamera;
    Ref<Camera> characterCamera;

    Ref<Text> classText, roleText, nameText, clanName;
    Ref<Image> avatar, flag;
    std::vector<Ref<Image>> colorTitles;
    std::vector<Ref<Text>> textTitles;
    std::array<CharacterClanElements, clanCount> charactersClanElements;

    Ref<AchievementManager> achievementManager;
    std::vector<Ref<AchievementGrader>> achievementGraders;
    Ref<CharacterModelObserver> characterModelObserver;

    Ref<Text> levelTotal, expTotal, expNeeded;
    Ref<Text> attack, defence, strength, dexterity, endurance, intelligence;
    Ref<Text> totalStatPoints, totalMasteryPoints;
    Ref<Text> masteryRank;
    Ref<Button> trainButton;                   // usable only while a mastery point can be spent
    Ref<Image> expSlider, masteryPointsSlider; // the bars' fills

    ByMember<Characters::Weapon, Sprite> weaponSprites;
    Ref<Image> weaponIcon;
    Ref<Text> weaponName;

    Ref<SceneObject> rewardsHolder;
    Ref<Reward> expRewardTemplate, statPointsRewardTemplate, masteryPointsRewardTemplate;

    std::vector<Ref<Image>> statIncreaseActivationImages;
    Sprite blackUp, redUp;

    Ref<Button> expandButton, collapseButton;
    Ref<Rect> leftPanelTransform;
    Ref<Image> backgroundDefault, backgroundOpened;
    Ref<SceneObject> masteryCollapsed, masteryFull, masteryLeftPanel;

    bool inMainMenu = false;
    Character* _curCharacter = nullptr;
    PlayerType _curPlayerType = PlayerType::Player;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void showClan(ClanName clan);
    void showPointsLeft(const CharacterProgress& progress);
    void updateTrainButton();
    void useCharacterCamera(bool use);
    Ref<Reward> addReward(Ref<Reward> cardTemplate, int amount);
    void clearRewards();

    std::vector<Ref<Reward>> _rewards;
};

} // namespace kestrava
