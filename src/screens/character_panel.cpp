// What the character panel shows.
#include "screens/character_panel.h"

#include "figures/figure_mover.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/character.h"
#include "screens/capitals.h"
#include "screens/character_model_observer.h"

#include <fmt/core.h>

namespace kestrava {
namespace {

// The defaults are used as they stand: a computer's character shows all of them, and one at the
// highest level shows the last two, nothing needed and a full bar.
struct LevelShown {
    int level = 1;
    int experience = 0;
    int needed = 0;
    float fraction = 1;
};

// Level n runs from edge n-1 to edge n. If those edges were 100 and 250, 160 experience would
// leave 90 needed and fill 60/150, or 0.4, of the bar.
LevelShown levelOf(const CharacterProgress& progress) {
    if (progress.Level >= CharacterProgress::highestLevel) return {progress.Level, progress.Experience};
    const int level = std::max(progress.Level, 1);
    const int from = CharacterProgress::GetLevelEdge(level - 1);
    const int to = CharacterProgress::GetLevelEdge(level);
    // Experience outside the level's edges is clamped for the bar and the needed count, which
    // keeps the fraction between 0 and 1. The total still shows the real number.
    const int reached = std::clamp(progress.Experience, from, to);
    return {level, progress.Experience, to - reached,
            static_cast<float>(reached - from) / static_cast<float>(to - from)};
}

} // namespace

// Wires both buttons and starts collapsed. The collapse button goes through ToggleCollapsedPanel,
// which calls ToggleExpandedPanel(false), so one method sets the whole layout.
void CharacterPanel::onCreate() {
    expandButton->clicked.add(this, [this] { ToggleExpandedPanel(true); });
    collapseButton->clicked.add(this, [this] { ToggleCollapsedPanel(true); });
    ToggleExpandedPanel(false);
}

// Fills the panel with the character chosen beforehand; with none chosen the contents stay as they
// were, but the camera still switches.
void CharacterPanel::onEnable() {
    GoToCharacterScreen();
    useCharacterCamera(true);
}

// However the panel closes, as when a match ends behind it, the main camera must come back.
void CharacterPanel::onDisable() {
    clearRewards();
    ToggleExpandedPanel(false);
    GoOutOfCharacterScreen();
}

void CharacterPanel::GoToCharacterScreen() {
    if (_curCharacter) SetupCharacterScreen(*_curCharacter, _curPlayerType);
}

// Gives the view back first, then destroys the copied figure and restores the objects that were
// hidden for it.
void CharacterPanel::GoOutOfCharacterScreen() {
    useCharacterCamera(false);
    characterModelObserver->DeleteLastCharacter();
    characterModelObserver->ExitCharacterScreen();
}

void CharacterPanel::useCharacterCamera(bool use) {
    // With either camera unset nothing is switched, so the view is never left with the main camera
    // off and no other in its place.
    if (!mainCamera || !characterCamera) return;
    characterCamera->setEnabled(use);
    // A cinematic that began behind the panel has its own camera, and gives the main one back itself.
    if (use || !Camera::topmost()) mainCamera->setEnabled(!use);
}

// Fills every part of the panel for one character. The choice is stored first because the mastery,
// reward and achievement updates read `_curCharacter` and not a parameter.
void CharacterPanel::SetupCharacterScreen(Character& character, PlayerType playerType) {
    ChooseCharacter(&character, playerType);
    weaponIcon->sprite = weaponSprites[character.characterWeapon];
    weaponName->text = inCapitals(character.GetCharacterWeaponString());
    classText->text = character.GetCharacterClassString();
    roleText->text = memberName(character.characterRole);
    nameText->text = character.characterName;
    avatar->sprite = character.characterSprite();
    showClan(character.characterClan);
    characterModelObserver->SetupCharacterModel(character.figureTemplate());
    // Must follow the setup above, which makes a new copy each time; the side is set on the copy
    // and not on the template.
    characterModelObserver->model->get<figureMover>()->playerType = playerType;

    // Level, attack, defence and stats come from the progress picked here by side, whereas mastery
    // and rewards read the character's own `characterProgress`.
    const CharacterProgress& progress = character.progress(playerType != PlayerType::Player);
    UpdateLevel(progress, playerType);
    UpdateWeaponMasteryPoints();
    attack->text = fmt::format("{}/100", progress.CurDamage);
    defence->text = fmt::format("{}/100", progress.CurArmor);
    UpdateStats(progress);
    UpdateRewards();
    UpdateAchievements();
}

void CharacterPanel::showClan(ClanName clan) {
    // The clan's value is the index into the array, so the entries must stand in the enum's order.
    // A value past the end throws.
    const CharacterClanElements& elements = charactersClanElements.at(static_cast<std::size_t>(clan));
    flag->sprite = elements.flagSprite;
    clanName->text = inCapitals(memberName(clan)) + " CLAN";
    for (const Ref<Image>& title : colorTitles) title->sprite = elements.titleSprite;
    for (const Ref<Text>& title : textTitles) title->color = elements.colorInverted ? Color(0, 0, 0, 1) : Color(1);
}

void CharacterPanel::UpdateLevel(const CharacterProgress& progress, PlayerType playerType) {
    // A computer's level is not read from its progress: it shows level 1, no experience and a full
    // bar. The points left below still come from `progress`.
    const LevelShown shown = playerType == PlayerType::Computer ? LevelShown() : levelOf(progress);
    levelTotal->text = fmt::format("LEVEL {}", shown.level);
    expTotal->text = fmt::format("TOTAL XP {}", shown.experience);
    expNeeded->text = fmt::format("{} NEEDED", shown.needed);
    expSlider->fill = shown.fraction;
    showPointsLeft(progress);
}

// Every count that claiming, collecting or spending changes, with the control that depends on it.
void CharacterPanel::showPointsLeft(const CharacterProgress& progress) {
    CheckTotalStatPointsLeft(progress.statPointsLeft());
    totalStatPoints->text = std::to_string(progress.statPointsLeft());
    totalMasteryPoints->text = std::to_string(progress.masteryPointsLeft());
    updateTrainButton();
}

// Training spends the character's own points, whichever progress the panel shows.
void CharacterPanel::updateTrainButton() {
    // The button may be unset, and UpdateLevel can lead here before a character is chosen.
    if (!trainButton || !_curCharacter) return;
    const CharacterProgress& progress = _curCharacter->characterProgress;
    // Training needs both an unspent point and a rank below the highest. With points left at the
    // top rank, or none left below it, the button stays off.
    const bool trainable =
        progress.masteryPointsLeft() > 0 && progress.CurFirstWeaponMasteryPoints < progress.MaxFirstWeaponMasteryPoints;
    trainButton->interactable = inMainMenu && trainable;
}

void CharacterPanel::UpdateWeaponMasteryPoints() {
    const CharacterProgress& progress = _curCharacter->characterProgress;
    const int rank = progress.CurFirstWeaponMasteryPoints;
    const int highestRank = progress.MaxFirstWeaponMasteryPoints;
    masteryPointsSlider->fill = (static_cast<float>(rank) - 1) / static_cast<float>(std::max(highestRank, 1));
    masteryRank->text = fmt::format("{}/{}", rank, highestRank);
    totalMasteryPoints->text = std::to_string(progress.masteryPointsLeft());
    updateTrainButton();
}

// Writes only the numbers, so IncreaseStat can call it again after a change without rebuilding the
// figure or the reward cards.
void CharacterPanel::UpdateStats(const CharacterProgress& progress) {
    strength->text = std::to_string(progress.CurStrength);
    dexterity->text = std::to_string(progress.CurDexterity);
    endurance->text = std::to_string(progress.CurEndurance);
    intelligence->text = std::to_string(progress.CurIntelligence);
}

void CharacterPanel::ActivateRedArrowsStatIncrease() {
    for (const Ref<Image>& arrow : statIncreaseActivationImages) arrow->sprite = redUp;
}

void CharacterPanel::DeActivateRedArrowsStatIncrease() {
    for (const Ref<Image>& arrow : statIncreaseActivationImages) arrow->sprite = blackUp;
}

// The arrows show only that points are left. Whether one can be spent is decided in IncreaseStat,
// which also demands the main menu.
void CharacterPanel::CheckTotalStatPointsLeft(int pointsLeft) {
    pointsLeft > 0 ? ActivateRedArrowsStatIncrease() : DeActivateRedArrowsStatIncrease();
}

// Sets the width, background and mastery views together from one flag, so repeated calls with the
// same value do no harm and onDisable can collapse the panel in any state.
void CharacterPanel::ToggleExpandedPanel(bool open) {
    leftPanelTransform->size.x = open ? expandedWidth : collapsedWidth;
    backgroundDefault->setEnabled(!open);
    backgroundOpened->setEnabled(open);
    expandButton->object().setActive(!open);
    masteryCollapsed->setActive(!open);
    masteryFull->setActive(open);
    masteryLeftPanel->setActive(open);
}

// Acts only on true; false leaves the panel as it is and does not expand it.
void CharacterPanel::ToggleCollapsedPanel(bool open) {
    if (open) ToggleExpandedPanel(false);
}

} // namespace kestrava
