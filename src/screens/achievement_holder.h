// One achievement's row on the character panel, which opens to show a row for each of its steps.
#pragma once

#include "platform/assets/texture.h"

namespace kestrava {

class Button;
class Image;
class Rect;
class Text;
struct AchievementDetails;

class SubAchievement : public Component {
public:
    Ref<Image> background;
    Ref<Button> button;     // claims the step
    Ref<SceneObject> panel; // shown while the achievement is open
    Ref<Text> title;
    Ref<Text> description;
    bool active = false;                 // the achievement has this step
    Ref<SceneObject> completed;          // the mark of a claimed step
    bool completedSubAchivement = false; // the step is reached
};

class AchievementHolder : public Component {
public:
    // The details are the achievement manager's. With no holders the row stays where it is.
    void SetupAchievement(AchievementDetails& details, Ref<SceneObject> inProgressHolder,
                          Ref<SceneObject> completedHolder);
    bool hasStepToClaim() const;

    void AchievementListStateSwitch() { _opened ? CloseAchievement() : OpenAchievement(); }
    void OpenAchievement();
    void CloseAchievement();

    void ClaimAchievement(Ref<SubAchievement> step, int index);
    // When the reward card of that claim is claimed.
    void FinishClaimAchievement(Ref<SubAchievement> step, int index);

    // Whether the row belongs in the list that it is in.
    bool ShowOrHideAchivement(bool isCompletedMain, bool inProgress) const;
    bool HasAllCompletedSubAchivements() const;
    bool HasCompletedSubAchivement() const;
    static bool CheckAchievementPassed(int rightEdge, int curValue) { return curValue >= rightEdge; }
    static bool CheckAchievementInProgress(int leftEdge, int rightEdge, int curValue) {
        return leftEdge <= curValue && curValue < rightEdge;
    }

    Ref<Text> title;
    Ref<Text> mainDescription;
    Ref<Image> background;
    std::vector<Ref<SubAchievement>> subAchievements;
    Ref<Button> button; // opens and closes the row
    Ref<Rect> rectTransform;
    Sprite redBack, blackBack, completedBack;
    Ref<SceneObject> completedIcon;
    Ref<Image> progressBar; // the bar's fill
    Ref<Text> progress;
    Ref<SceneObject> completed;
    Ref<SceneObject> claimMark; // shown while a step waits to be claimed
    float mainPartHeight = 0;
    float subPartHeight = 0;
    // "InProgress" lists only the steps ahead, "Completed" only those reached, and anything else all of them.
    std::string inWhatAchievementList;

private:
    void onCreate() override;
    void showSteps();
    void showProgress();
    bool allClaimed() const;

    bool _opened = false;
    AchievementDetails* _achievementDetails = nullptr;
};

} // namespace kestrava
