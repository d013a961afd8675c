// The account screen: who the player is, their statistics and their history.
#include "player/account_switcher.h"
#include "player/avatar_list_generator.h"
#include "player/clan_chooser.h"
#include "player/profile_views.h"
#include "scenes/kit/tabbed_pages.h"
#include "scenes/menu/avatar_picture.h"
#include "scenes/menu/menu_scene.h"
#include "shell/look_widgets.h"
#include "shell/panel_widgets.h"

namespace kestrava {
namespace {

// The width and the gap set both the look of the history row and the step of its arrows, so change
// them here and not where they are used.
constexpr float bannerWidth = 200;
constexpr float bannerGap = 16;

// The chooser sits on the picture it changes and holds one flag for each of the three clans: red
// for Minamoto, black for Satoshi and white for Shimazu.
void addFlag(Panel parent) {
    const Panel flag = parent.picture({140, 280});
    const Ref<ClanFlagChooser> chooser = flag.add<ClanFlagChooser>();
    chooser->flag = flag;
    chooser->red = Theme::sprite("flags/minamoto");
    chooser->black = Theme::sprite("flags/satoshi");
    chooser->white = Theme::sprite("flags/shimazu");
}

// The button only opens the question, and the deletion starts from the popup's "Delete".
void addDeleteButton(Panel sheet, const MenuScene& menu) {
    const Confirmation asking = menu.confirmation(
        "Delete this account?", "Its army, its progress and its history will be lost for good.", "Delete");
    asking.yes.onClick(menu.accounts, &Accounts::DeleteAccount);
    sheet.button("Delete account").withIcon("trash").opens(asking.popup);

    const Panel waiting = menu.popups.popup("Deleting").hidden();
    waiting.text("Telling the server...").align(Anchor::center);
    // Nothing in this function opens or closes the notice. It has no button either, so showing and
    // hiding it is left to Accounts, which gets it here.
    menu.accounts->deletingNotice = waiting;
}

// Reads the profile page, the avatar page and the account popup from the menu while it builds its
// buttons, so all three must be set before it is called.
void addIdentity(Panel sheet, const MenuScene& menu) {
    const Panel pictures = sheet.row(28).align(Anchor::center);
    addAvatarPicture(pictures, 280);
    addFlag(pictures);
    const Panel words = sheet.column(0);
    // The texts start empty and are handed to the account switcher, so the name and the clan shown
    // here are written from there and not by a view on this page.
    menu.accountSwitcher->accountName = words.text({}).font(Font::Bold).textSize(52).oneLine().align(Anchor::center);
    menu.accountSwitcher->clanName = words.heading({}).textSize(30).align(Anchor::center);
    sheet.spacer();
    // Swaps the profile page for the avatar page inside the account screen. The avatar page's own
    // back button does the reverse.
    sheet.button("Change avatar", Tone::Paper)
        .withIcon("edit")
        .closes(menu.profilePage)
        .opens(&menu.avatarPage->object());
    sheet.button("Switch account", Tone::Paper).withIcon("people").opens(menu.accountSwitcher->accountSwitchingPopup);
    addDeleteButton(sheet, menu);
}

// Returns the large number and not the card, because the number is the part the statistics view
// writes to. The seal names a picture under "results/".
Ref<Text> addTotal(Panel row, const std::string& seal, const std::string& label) {
    const Panel card = row.card().named(label).fillWidth().padding({24, 20});
    card.picture(vec2(112), Theme::sprite("results/" + seal));
    const Panel words = card.column(0).fillWidth();
    const Panel count = words.heading({}).textSize(60).oneLine();
    words.note(label);
    return count;
}

// The label takes the free width of the line and so pushes the value to the right edge. Only that
// value is returned, and the rule beneath closes the line.
Ref<Text> addCounter(Panel column, const std::string& icon, const std::string& label) {
    const Panel line = column.row().named(label).height(76);
    line.icon(icon, 40).color(Theme::vermilion);
    line.text(label).fillWidth().oneLine();
    column.rule();
    return line.text({}).font(Font::Bold);
}

// One view on the page writes all these numbers. A new statistic needs a field in PlayerStatsView
// as well as a line here.
void buildStatistics(Panel page) {
    PlayerStatsView& view = *page.spacing(36).padding({0, 16}).add<PlayerStatsView>();
    const Panel totals = page.row(16);
    view.totalGamesWon = addTotal(totals, "win", "Victories");
    view.totalGamesLost = addTotal(totals, "defeat", "Defeats");
    view.totalGamesTie = addTotal(totals, "draw", "Draws");

    const Panel counters = page.row(64).align(Anchor::top).padding({12, 0});
    const Panel left = counters.column(8).fillWidth();
    view.totalKills = addCounter(left, "attack", "Kills");
    view.totalFirstBlood = addCounter(left, "battle", "First blood");
    view.totalQueenKills = addCounter(left, "blossom", "Queens slain");
    view.totalPawnKills = addCounter(left, "army", "Pawns slain");
    const Panel right = counters.column(8).fillWidth();
    view.totalChecks = addCounter(right, "warning", "Checks");
    view.totalPlayTime = addCounter(right, "clock", "Time played");
    view.longestBattle = addCounter(right, "history", "Longest battle");
}

// One banner of the history, 200 wide and 400 high above its label. The picture and the label
// start empty, and the table gives the sprite, the word and the colour for each result, so a new
// kind of result needs an entry here.
Ref<MatchHistoryElement> makeResultTemplate() {
    const Panel tile = Panel::makeTemplate("Result", Tone::Paper).width(bannerWidth).asColumn(8);
    const Ref<MatchHistoryElement> element = tile.add<MatchHistoryElement>();
    element->resultIcon = tile.picture({bannerWidth, 2 * bannerWidth});
    element->resultLabel = tile.text({}).font(Font::Bold).align(Anchor::center);
    element->resultDisplays = {
        {BattleResult::Win, Theme::sprite("end/banner_win"), "Victory", Theme::accentOn(Tone::Paper)},
        {BattleResult::Lose, Theme::sprite("end/banner_defeat"), "Defeat", Theme::ink},
        {BattleResult::Tie, Theme::sprite("end/banner_draw"), "Draw", Theme::indigo}};
    return element;
}

// A banner for each battle, in a row that opens at the latest.
void buildHistory(Panel page) {
    BattleHistoryView& view = *page.padding({0, 16, 0, 0}).add<BattleHistoryView>();
    const Panel banners = page.scrollRow(bannerGap);
    // The view gets the template, the container inside the scrolling row and the notice for an
    // empty history. The notice belongs to the page and not to the container, so it does not
    // scroll with the banners.
    view.rowTemplate = makeResultTemplate();
    view.container = banners.content();
    view.emptyNotice =
        page.note("No battles yet. Your banners will hang here.").at(Anchor::center, {0, 60}).textSize(Theme::textSize);
    page.add<DefaultEventListener>()->enabledEvent.add([page, list = banners.get<ScrollView>()] {
        // The range depends on the width of the content, which is known only after layout. Without
        // laying out first, the list would scroll by an old range and might stop short of the
        // latest banner.
        layOutNow(*page.object());
        list->scrollTo(list->range());
    });

    const Panel arrows = page.row();
    const Ref<ScroolBarMover> mover = arrows.add<ScroolBarMover>();
    mover->contentTransform = banners.content()->get<Rect>();
    // One press moves the row by five banners with their gaps: 5 * (200 + 16) = 1080.
    mover->step = 5 * (bannerWidth + bannerGap);
    mover->view = banners.get<ScrollView>();
    mover->leftButton = arrows.button("Earlier").withIcon("left").onClick(mover, &ScroolBarMover::GoLeft);
    arrows.spacer();
    const Panel later = arrows.button("Later").withIcon("right").onClick(mover, &ScroolBarMover::GoRight);
    // The icon normally stands before the label. Moved to the end, the right arrow sits on the
    // outer side, mirroring "Earlier".
    later.child("Icon").object()->moveToLastSibling();
    mover->rightButton = later;
}

} // namespace

// The account screen is a plain holder for two pages, the profile and the avatar page, which trade
// places inside it. The account switcher gets the holder as its accountPanel.
void buildProfileScreen(MenuScene& menu) {
    const Panel screen = menu.canvas.screen("Account screen").hidden();
    menu.accountSwitcher->accountPanel = screen;
    const Panel page = menu.screen("Profile");
    // menu.screen() puts the page on the canvas, so it is moved into the account screen to appear
    // and vanish with it. Keeping the local placement leaves its layout as it was built.
    page.object()->setParent(screen, Keep::Local);
    menu.profilePage = page;
    // The avatar page returns to the profile page, so it is built after it, and it must be stored
    // before addIdentity makes the button that opens it.
    menu.avatarPage = buildAvatarPage(screen, page);

    const Panel sheets = page.body().row(24).height(880);
    addIdentity(sheets.sheet(Tone::Ink).width(600).fillHeight().spacing(12), menu);
    // The pages come back in the order of their titles, so the first is "Statistics" and the
    // second "History".
    const std::vector<Panel> pages =
        addTabbedPages(sheets.sheet().width(1200).fillHeight().padding(60), {"Statistics", "History"});
    buildStatistics(pages[0]);
    buildHistory(pages[1]);

    // Its views read the account as they appear, so it appears afresh with the screen and after a switch.
    const auto showAfresh = [page] {
        // Turning the page off first matters when it is already showing, as after a switch, since
        // otherwise it would not appear anew. The page is built hidden and its back button hides
        // it again, so the second line is also what shows it on each visit.
        setActive(page, false);
        setActive(page, true);
    };
    screen.add<DefaultEventListener>()->enabledEvent.add(showAfresh);
    menu.accounts->switched.add(showAfresh);
}

} // namespace kestrava
