// The character screen's first page: who the character is, its stats and its weapon mastery.
#include "scenes/army/army_pieces.h"
#include "scenes/army/character_pages.h"
#include "screens/character_panel.h"

namespace kestrava {
namespace {

// The gap on each side of the stats column. columnWidth takes it off twice, so the column fits the
// collapsed sheet exactly and does not need to change when the sheet opens.
constexpr float sheetPadding = 34;
constexpr float columnWidth = CharacterPanel::collapsedWidth - 2 * sheetPadding;

// An icon and a name, with the value at the right.
Ref<Text> addValue(Panel column, std::string label, const std::string& icon) {
    // The name takes a copy of the label here, because the note below moves the string away.
    const Panel row = column.row(10).named(label).height(46);
    row.icon(icon, 34).color(Theme::gold);
    row.note(std::move(label)).fillWidth().oneLine();
    return row.text({}).named("Value").textSize(30).font(Font::Bold);
}

// Adds a stat with its value and raise button, and returns the value's text. The stat has no
// explicit number: its index is the count of buttons registered so far, so it must be read before
// this row's button is pushed.
Ref<Text> addStat(Panel column, Ref<CharacterPanel> panel, const std::string& label, const std::string& icon) {
    const int statIndex = static_cast<int>(panel->statIncreaseActivationImages.size());
    const Panel row = column.row(6).named(label).height(Theme::touchSize + 4);
    row.icon(icon, 32).color(Theme::gold);
    const Panel words = row.column(-8).fillWidth();
    words.note(label).oneLine();
    const Panel value = words.text({}).named("Value").textSize(42).font(Font::Bold);

    const Panel raise = row.iconButton("up", "Raise " + label).size(Theme::touchSize, Theme::touchSize);
    // The index is captured by value, so each button keeps its own number after the vector has
    // grown.
    raise.onClick(panel, [panel, statIndex] { panel->IncreaseStat(statIndex); });
    // In a match the button is hidden but still registered below, so statIncreaseActivationImages
    // has an entry for each stat in both modes and the indices stay the same.
    if (!panel->inMainMenu) raise.hidden();
    panel->statIncreaseActivationImages.push_back(raise);
    return value;
}

void buildStats(Panel sheet, Ref<CharacterPanel> panel) {
    const Panel column = sheet.column(6).at(Anchor::topLeft, {sheetPadding, -44}).width(columnWidth);
    panel->attack = addValue(column, "Attack", "attack");
    panel->defence = addValue(column, "Defence", "defence");
    column.rule();
    // The order of these four calls is the numbering that IncreaseStat receives: strength 0,
    // dexterity 1, endurance 2, intelligence 3. Swapping two rows would make their buttons raise
    // each other's stat.
    panel->strength = addStat(column, panel, "Strength", "strength");
    panel->dexterity = addStat(column, panel, "Dexterity", "dexterity");
    panel->endurance = addStat(column, panel, "Endurance", "endurance");
    panel->intelligence = addStat(column, panel, "Intelligence", "intelligence");
    column.rule();
    panel->totalStatPoints = addValue(column, "Stat points", "star");
    panel->totalMasteryPoints = addValue(column, "Mastery points", "battle");

    // Both footers are placed at the same spot, so they would cover each other if shown together.
    // The panel holds each one separately, as masteryCollapsed and masteryLeftPanel.
    const auto footer = [&](std::string name) {
        return sheet.column(0).named(std::move(name)).at(Anchor::bottomLeft, {sheetPadding, 48}).width(columnWidth);
    };
    const Panel collapsed = footer("Collapsed");
    panel->masteryCollapsed = collapsed;
    panel->expandButton = collapsed.button("Mastery").padding({20, 0, 20, 4}).withIcon("expand");
    const Panel expanded = footer("Expanded");
    panel->masteryLeftPanel = expanded;
    panel->collapseButton = expanded.button("Collapse").padding({20, 0, 20, 4}).withIcon("collapse");
}

// Builds the part of the sheet that shows when it is opened. Its left edge is set in by the
// collapsed width, so it starts where the stats column's area ends and has room only once the
// sheet is wider than that.
void buildMastery(Panel sheet, Ref<CharacterPanel> panel) {
    const Panel page =
        sheet.card(Tone::Paper).named("Weapon mastery").stretch({CharacterPanel::collapsedWidth, 44, 44, 48});
    const Panel column = page.padding(32).column(16).fillWidth();
    column.heading("Weapon mastery").align(Anchor::center);
    panel->weaponIcon = column.picture(vec2(280));
    const Panel rank = column.row();
    panel->weaponName = rank.text({}).font(Font::Bold).fillWidth();
    panel->masteryRank = rank.heading({});
    panel->masteryPointsSlider = column.progressBar().child("Fill");
    column.note("Every level brings one mastery point and five stat points.").align(Anchor::center);
    // In a match no train button is made and trainButton stays unset, unlike the raise buttons,
    // which exist but are hidden. Code that uses it must allow for that.
    if (panel->inMainMenu) {
        panel->trainButton = column.button("Train", Tone::Red)
                                 .withIcon("up")
                                 .onClick(panel, &CharacterPanel::IncreaseWeaponMasteryPoint);
    }
    panel->masteryFull = page;
}

// Places the flag, clan, class and role 24 units to the right of the collapsed sheet. The clan
// title joins the screen's name in colorTitles and textTitles, so whatever the panel does to those
// lists reaches both.
void buildIdentity(Panel page, Ref<CharacterPanel> panel) {
    const Panel column = page.column(10).at(Anchor::left, {CharacterPanel::collapsedWidth + 24, 0}).width(470);
    panel->flag = column.picture({250, 500});
    const Panel clan = column.title({}).height(84).padding({50, 0, 70, 0}).font(Font::Bold).textSize(32);
    panel->clanName = clan;
    panel->colorTitles.push_back(clan);
    panel->textTitles.push_back(clan);
    const Panel plate = column.card().width(400).padding({24, 16}).column(0).fillWidth();
    panel->classText = plate.heading({}).align(Anchor::center).oneLine();
    panel->roleText = plate.text({}).align(Anchor::center);
}

} // namespace

// Builds the page from the identity column and the sheet. The sheet gets no width here; the panel
// holds it as leftPanelTransform, and its contents are laid out from the panel's own
// collapsedWidth.
Panel buildStatsPage(Panel body, Ref<CharacterPanel> panel) {
    const Panel page = body.screen("Stats page");
    buildIdentity(page, panel);
    const Panel sheet = page.box("Stats sheet").at(Anchor::left).fillHeight().catchesPointer();
    panel->leftPanelTransform = sheet;
    // Both backgrounds fill the sheet and use the same picture. They are added before the contents
    // and kept in separate fields, one for each state of the sheet.
    panel->backgroundDefault = sheet.image("panel_ink").stretch();
    panel->backgroundOpened = sheet.image("panel_ink").stretch();
    buildStats(sheet, panel);
    buildMastery(sheet, panel);
    return page;
}

} // namespace kestrava
