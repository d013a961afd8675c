/*
 * Shows one achievement as a row and lets the player claim the rewards of its steps.
 * SetupAchievement first fills the step rows, then derives the background, marks, list and
 * visibility from the flags left there. Opening and closing only toggle the step panels and resize
 * the row. A claim goes to the CharacterPanel above with a callback into FinishClaimAchievement,
 * which writes the claimed flag back into the shared details, where the next setup finds it.
 */
#include "screens/achievement_holder.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/achievement_manager.h"
#include "screens/character_panel.h"

#include <fmt/core.h>

#include <algorithm>

namespace kestrava {
namespace {

constexpr std::string_view inProgressList = "InProgress";
constexpr std::string_view completedList = "Completed";
constexpr std::string_view untouchedBack = "AchivementsBacground";

} // namespace

void AchievementHolder::onCreate() {
    button->clicked.add(this, &AchievementHolder::AchievementListStateSwitch);
    // Outside the main menu the steps get no click handler, so the row can be opened there but
    // nothing claimed from it.
    if (!object().getInParents<CharacterPanel>()->inMainMenu) return;
    for (int index = 0; index < std::ssize(subAchievements); ++index) {
        const Ref<SubAchievement> step = subAchievements[index];
        step->button->clicked.add(this, [this, step, index] { ClaimAchievement(step, index); });
    }
}

void AchievementHolder::SetupAchievement(AchievementDetails& details, Ref<SceneObject> inProgressHolder,
                                         Ref<SceneObject> completedHolder) {
    // Only the address is kept, so the details must outlive the row's use of them. They need at
    // least one step, as front() and back() are read below.
    _achievementDetails = &details;
    const auto& steps = details.achievementSteps;
    title->text = details.achievementName;
    mainDescription->text = steps.front().description;
    showSteps();
    showProgress();
    CloseAchievement();

    // These read the flags set by showSteps, which has to run first. Reaching every goal is not
    // enough for done: each step must be claimed too, and until then the row goes to
    // inProgressHolder and can still be opened.
    const bool allReached = HasAllCompletedSubAchivements();
    const bool done = allReached && allClaimed();
    background->sprite = allReached && steps.back().claimed ? completedBack
                         : HasCompletedSubAchivement()      ? redBack
                                                            : blackBack;
    completed->setActive(false);
    completedIcon->setActive(done);
    claimMark->setActive(hasStepToClaim());
    button->interactable = !done;
    if (const Ref<SceneObject> list = done ? completedHolder : inProgressHolder) {
        object().setParent(list, Keep::Local);
        object().moveToLastSibling();
    }
    const bool untouched = background->sprite->name == untouchedBack && inWhatAchievementList == completedList;
    object().setActive(ShowOrHideAchivement(allReached, false) && !untouched);
}

void AchievementHolder::showSteps() {
    const auto& steps = _achievementDetails->achievementSteps;
    for (std::size_t index = 0; index < subAchievements.size(); ++index) {
        SubAchievement& row = *subAchievements[index];
        row.active = index < steps.size();
        // The test of active comes first because steps has no element for a surplus row. Such a
        // row also ends up as not reached, which HasCompletedSubAchivement relies on.
        row.completedSubAchivement =
            row.active && CheckAchievementPassed(steps[index].goal, _achievementDetails->GetCurValue());
        if (!row.active) continue;

        const bool claimed = row.completedSubAchivement && steps[index].claimed;
        row.title->text = fmt::format("{} XP", steps[index].expReward);
        row.description->text = steps[index].description;
        row.button->interactable = row.completedSubAchivement && !claimed;
        row.background->sprite = claimed ? completedBack : row.completedSubAchivement ? redBack : blackBack;
        row.completed->setActive(claimed);
    }
}

void AchievementHolder::showProgress() {
    const auto& steps = _achievementDetails->achievementSteps;
    const int value = _achievementDetails->GetCurValue();
    int previousGoal = 0;
    for (const auto& step : steps) {
        // With goals 10, 50 and 100 and a value of 30, the range 0 to 10 fails and 10 to 50 holds,
        // giving a fill of (30 - 10) / (50 - 10) = 0.5 and, unless inOneGame is set, the text
        // "30/50". The upper edge is excluded, so a value of 50 belongs to the next step and the
        // divisor stays above zero.
        if (CheckAchievementInProgress(previousGoal, step.goal, value)) {
            progress->text =
                fmt::format("{}/{}", value, _achievementDetails->inOneGame ? std::ssize(steps) : step.goal);
            progressBar->fill = static_cast<float>(value - previousGoal) / static_cast<float>(step.goal - previousGoal);
            return;
        }
        previousGoal = step.goal;
    }
    progress->text = fmt::format("{0}/{0}", previousGoal);
    progressBar->fill = 1;
}

bool AchievementHolder::allClaimed() const {
    return std::ranges::all_of(_achievementDetails->achievementSteps, &AchievementDetails::AchievementStep::claimed);
}

bool AchievementHolder::hasStepToClaim() const {
    // A surplus row's button keeps its earlier state, since showSteps skips it, so active is
    // tested as well.
    return std::ranges::any_of(subAchievements,
                               [](const auto& step) { return step->active && step->button->interactable; });
}

bool AchievementHolder::HasAllCompletedSubAchivements() const {
    return std::ranges::all_of(subAchievements,
                               [](const auto& step) { return !step->active || step->completedSubAchivement; });
}

bool AchievementHolder::HasCompletedSubAchivement() const {
    return std::ranges::any_of(subAchievements, [](const auto& step) { return step->completedSubAchivement; });
}

bool AchievementHolder::ShowOrHideAchivement(bool isCompletedMain, bool /*inProgress*/) const {
    if (inWhatAchievementList == completedList) return HasCompletedSubAchivement();
    return !(isCompletedMain && HasAllCompletedSubAchivements() && inWhatAchievementList == inProgressList);
}

void AchievementHolder::OpenAchievement() {
    _opened = true;
    float height = mainPartHeight;
    for (const Ref<SubAchievement>& step : subAchievements) {
        // The name chosen here is the list the step does not belong in: a reached step is left out
        // of "InProgress", one still ahead out of "Completed". With any other name every active
        // step is shown.
        const bool shown =
            step->active && inWhatAchievementList != (step->completedSubAchivement ? inProgressList : completedList);
        step->panel->setActive(shown);
        if (shown) height += subPartHeight;
    }
    rectTransform->size.y = height;
}

void AchievementHolder::CloseAchievement() {
    _opened = false;
    for (const Ref<SubAchievement>& step : subAchievements) step->panel->setActive(false);
    rectTransform->size.y = mainPartHeight;
}

void AchievementHolder::ClaimAchievement(Ref<SubAchievement> step, int index) {
    // Switching the button off before anything else makes a second click return here. It stays off
    // until showSteps sets it again from the step's goal and claimed flag.
    if (!std::exchange(step->button->interactable, false)) return;
    const AchievementDetails& details = *_achievementDetails;
    const auto finish = [row = Ref(*this)](Ref<SubAchievement> claimedStep, int claimedIndex) {
        row->FinishClaimAchievement(claimedStep, claimedIndex);
    };
    object().getInParents<CharacterPanel>()->ClaimAchievement(
        details.roleOfKilled, details.classOfKilled, index, details.achievementSteps.at(index).expReward, finish, step);
    claimMark->setActive(hasStepToClaim());
    if (allClaimed()) completed->setActive(true);
}

void AchievementHolder::FinishClaimAchievement(Ref<SubAchievement> step, int index) {
    step->completed->setActive(true);
    step->background->sprite = completedBack;
    if (HasAllCompletedSubAchivements()) {
        completed->setActive(true);
        background->sprite = completedBack;
    }
    _achievementDetails->achievementSteps.at(index).claimed = true;
}

} // namespace kestrava
