// The character screen's level, its reward cards, and the achievements that earn them.
#include "player/achievement_manager.h"
#include "scenes/army/army_pieces.h"
#include "scenes/army/character_pages.h"
#include "screens/achievement_grader.h"
#include "screens/achievement_holder.h"
#include "screens/character_panel.h"
#include "screens/reward.h"

namespace kestrava {
namespace {

// This is the height of a folded achievement. addAchievement uses it for the column and its head,
// and also gives it to the holder as mainPartHeight, so layout and holder must keep to the same
// number.
constexpr float achievementHeight = 140;
// The height of one step, used for the row in addStep and given to the holder as subPartHeight.
// The column has no spacing, so an achievement with three steps unfolded needs 140 + 3 * 112 = 476
// units.
constexpr float stepHeight = 112;

// The seal starts hidden. Callers keep the returned panel in a field of the component that the row
// or card belongs to, so that it can be shown later.
Panel addSeal(Panel parent, float size) {
    return parent.picture(vec2(size), Theme::sprite("rewards/claimed")).named("Claimed").hidden();
}

// Builds the template for one kind of reward. The count is left blank because it belongs to each
// reward, while the label is fixed for the type. The dimming swatch and the seal both start
// hidden, so a new card looks unclaimed.
Ref<Reward> makeRewardCard(Reward::RewardType type, const std::string& picture, std::string label) {
    const Panel card = Panel::makeTemplate("Reward").height(128).asRow(8).padding({14, 0, 14, 0});
    const Ref<Reward> reward = card.background("row_indigo").add<Reward>();
    reward->rewardType = type;
    reward->back = card;
    reward->red = Theme::sprite("row_red");
    card.picture(vec2(88), Theme::sprite("rewards/" + picture));
    const Panel words = card.column(-8).fillWidth();
    reward->rewardCount = words.heading({}).oneLine();
    words.note(std::move(label)).oneLine();
    reward->claimedBack = card.swatch(Color(vec3(Theme::ink), 0.3f)).stretch(4).hidden();

    const Panel claim =
        card.button("Collect", Tone::Red).size(150, Theme::touchSize).padding({8, 0, 8, 4}).textSize(30);
    reward->claimButton = claim.onClick(reward, &Reward::ClaimReward);
    reward->claimedButtonBack = addSeal(card, 104);
    return reward;
}

// Adds one step under an achievement, hidden because the achievement starts folded. Title and
// description stay empty here. Without `claimable` the button is hidden but still made and stored,
// so `button` is set in a match as well as in the menu.
Ref<SubAchievement> addStep(Panel row, bool claimable) {
    const Panel panel = row.box("Step").height(stepHeight).fillWidth().hidden();
    // The background is set in by 48 on the left, so a step reads as part of the achievement above
    // it, and by 4 at the top, which keeps neighbouring rows apart although the column has no
    // spacing.
    const Panel back = panel.row().stretch({48, 4, 0, 0}).background("row_ink").padding({28, 0, 14, 0});
    const Ref<SubAchievement> step = panel.add<SubAchievement>();
    step->panel = panel;
    step->background = back;
    step->description = back.text({}).textSize(28).fillWidth();
    step->title = back.heading({}).textSize(30);
    // The button and the seal share this box of fixed size, so the description keeps its width
    // whichever of them shows.
    const Panel end = back.box("End").size(150, Theme::touchSize);
    const Panel claim = end.button("Claim", Tone::Paper).stretch().padding({8, 0, 8, 4}).textSize(30);
    if (!claimable) claim.hidden();
    step->button = claim;
    step->completed = addSeal(end, 100);
    return step;
}

// Builds the row of one achievement: a head that is always there and, below it, a hidden row for
// each step. From `details` it takes only the name, the choice of emblem and the number of steps;
// the texts and the progress are left blank for the holder's fields to fill.
Ref<AchievementHolder> addAchievement(Panel list, const AchievementDetails& details, bool claimable) {
    const Panel whole = list.column(0).named(details.achievementName).height(achievementHeight);
    const Ref<AchievementHolder> holder = whole.add<AchievementHolder>();
    holder->rectTransform = whole;
    holder->mainPartHeight = achievementHeight;
    holder->subPartHeight = stepHeight;
    holder->redBack = Theme::sprite("row_red");
    holder->blackBack = Theme::sprite("AchivementsBacground");
    holder->completedBack = Theme::sprite("row_pine");

    const Panel head = whole.row(18).named("Head").height(achievementHeight).background("row_ink").padding({24, 0});
    holder->background = head;
    holder->button = head.tappable();
    holder->button->showsState = false; // a finished row is not to look disabled
    const Panel emblem = head.icon(details.inOneGame ? "battle" : "trophy", 72).color(Theme::gold);
    holder->completedIcon = addSeal(emblem, 96);
    holder->completed = addSeal(emblem, 96);
    // The positive offset pushes the mark out past the emblem's top right corner, so it covers
    // little of the icon. It is kept as claimMark, apart from the seals.
    const Panel mark = emblem.image("round_paper").named("To claim").at(Anchor::topRight, {20, 24}).size(48, 48);
    mark.on(Tone::Paper).icon("star", 28).color(Theme::vermilion);
    holder->claimMark = mark;

    const Panel words = head.column(0).fillWidth();
    holder->title = words.text({}).font(Font::Bold).oneLine();
    holder->mainDescription = words.note({}).textSize(26);
    const Panel gauge = head.column(4).width(130);
    holder->progress = gauge.text({}).textSize(30).align(Anchor::center).oneLine();
    // The holder is given the bar's child "Fill", not the bar itself, so the kit's progress bar
    // must keep a child of that name.
    holder->progressBar = gauge.progressBar("slider_fill_gold").child("Fill");
    head.icon("down", 30).color(Theme::gold);

    // The steps are added in the order of achievementSteps, so an index into subAchievements is
    // also the index of the step's details. An achievement without steps gets an empty list.
    for (std::size_t step = 0; step < details.achievementSteps.size(); ++step)
        holder->subAchievements.push_back(addStep(whole, claimable));
    return holder;
}

} // namespace

// Builds the right-hand sheet that the Stats and Achievements tabs share: the level card above,
// the waiting rewards below. Only empty widgets and templates are made here, and the panel
// receives both through its fields.
Panel buildProgressPage(Panel body, Ref<CharacterPanel> panel) {
    const Panel page = body.column(14).named("Progress page").at(Anchor::right).width(sideSheetWidth).fillHeight();
    const Panel level = page.card(Tone::Paper).height(230).padding({26, 0, 28, 0}).spacing(24);
    panel->avatar = addPortrait(level, 176);
    const Panel words = level.column(6).fillWidth();
    panel->levelTotal = words.heading({}).textSize(52).oneLine();
    panel->expTotal = words.note({}).color(Theme::ink).oneLine();
    panel->expSlider = words.progressBar().child("Fill");
    panel->expNeeded = words.note({}).oneLine();

    const Panel sheet = page.sheet(Tone::Ink).fillHeight().padding({40, 40, 24, 44}).spacing(10);
    sheet.heading("Rewards");
    const Panel list = sheet.scrollList(8).named("Reward list");
    addEmptyNote(list, "None waiting. Defeat foes in battle, then claim their reward under Achievements.");
    // Cards belong in the list's content, the part that scrolls, and not in the list panel around
    // it.
    panel->rewardsHolder = list.content();
    using enum Reward::RewardType;
    panel->expRewardTemplate = makeRewardCard(exp, "experience", "Experience");
    panel->statPointsRewardTemplate = makeRewardCard(statPoints, "stat_points", "Stat points");
    panel->masteryPointsRewardTemplate = makeRewardCard(masteryPoints, "mastery_points", "Mastery");
    return page;
}

// Builds the left-hand sheet of achievements. The manager is added first because its
// achievementList decides which rows are made, so that list has to be filled by the time `add`
// returns.
Panel buildAchievementsPage(Panel body, Ref<CharacterPanel> panel) {
    panel->achievementManager = panel->object().add<AchievementManager>();
    const Panel sheet = body.sheet(Tone::Ink).named("Achievements page").padding({44, 44, 36, 44});
    sheet.at(Anchor::left).width(CharacterPanel::expandedWidth).fillHeight();
    const Panel list = sheet.scrollList(8);

    AchievementGrader::AchievementsSet set;
    list.heading("In progress");
    const Panel inProgress = list.column(8).named("In progress");
    list.heading("Completed");
    const Panel completed = list.column(8).named("Completed");
    set.inProgressHolder = inProgress;
    set.completedHolder = completed;
    set.inProgressEmptySpace = inProgress.box("Space").height(16);
    set.completedEmptySpace = completed.note("Claim every step of an achievement to see it here.");
    // Every row is made under "In progress", whatever the player has reached. The set also names
    // the "Completed" column, so the grader has both places at hand. Outside the main menu the
    // steps get no visible claim button.
    for (const AchievementDetails& details : panel->achievementManager->achievementList)
        set.allAchievementHolders.push_back(addAchievement(inProgress, details, panel->inMainMenu));

    const Ref<AchievementGrader> grader = sheet.add<AchievementGrader>();
    // This copies the set, so the holders and both columns must be in it by now. A row added to
    // the local `set` afterwards would not reach the grader.
    grader->achievementsSets = {set};
    grader->changeParent = true;
    panel->achievementGraders = {grader};
    return sheet;
}

} // namespace kestrava
