// The panels that come over the board: the opening, the promotion, the pause menu and the end screen.
#include "match/game_analyser.h"
#include "match/match_displays.h"
#include "match/menu_controller.h"
#include "match/modes_controller.h"
#include "match/promotion_controller.h"
#include "match/set_game_mode.h"
#include "online/network_manager.h"
#include "platform/core/process.h"
#include "scenes/battle/battle.h"
#include "scenes/option_pages.h"
#include "shell/scene_changer.h"
#include "shell/sound_manager.h"

namespace kestrava {
namespace {

// Each builder makes its panel on the canvas, hands it and its parts to the controller that works
// it, and wires the buttons. The opening starts visible, the others hidden. In a solo match the
// player picks a clock and a side, and the battle button applies the side, lifts the pause and
// starts the timer; online it starts the search instead. The end screen reads the analysis screen,
// the analyser and the camera controls, and the online opening reads the network manager, so those
// have to be built before.
void leadsToMainMenu(const Panel& button) {
    button.onClick(button.add<SceneChangerUI>(), &SceneChangerUI::ChangeScene);
}

// A tile of two lines, whose child "Chosen" shows while it is the choice.
Panel addChoice(const Panel& row, const std::string& name, const std::string& detail) {
    const Panel tile = row.column(0).named(name).background("card_ink").on(Tone::Ink).fillWidth().height(124);
    tile.align(Anchor::center).padding({12, 0, 12, 4}).tappable();
    // Added ahead of the two texts, so that it lies beneath them when it shows.
    tile.image("card_red").named("Chosen").stretch().hidden();
    tile.text(name).font(Font::Bold).oneLine().align(Anchor::center);
    tile.note(detail).color(Theme::paper).oneLine().align(Anchor::center);
    return tile;
}

// Returns the tiles so that the opening can hang a second effect on them, the closing of its hint.
std::vector<Panel> addClockChoices(const Panel& sheet, Ref<ModesController> modes) {
    sheet.heading("Clock");
    const Panel row = sheet.row(10);
    std::vector<Panel> tiles;
    const auto add = [&](const char* name, const char* detail, void (ModesController::*choose)()) {
        const Panel tile = tiles.emplace_back(addChoice(row, name, detail).onClick(modes, choose));
        // The outlines are stored in the order of the calls below, Classic at 0, Bullet 5+2 at 2
        // and Standard 30 at 4, so a reordering here changes which outline an index means.
        modes->outlines.push_back(tile.child("Chosen"));
    };
    add("Classic", "60 s a move", &ModesController::SetClassicMode);
    add("Bullet 5", "5 minutes", &ModesController::SetBullet5Mode);
    add("Bullet 5+2", "5 min + 2 s", &ModesController::SetBullet52Mode);
    add("Standard 10", "10 minutes", &ModesController::SetStandard10Mode);
    add("Standard 30", "30 minutes", &ModesController::SetStandard30Mode);
    return tiles;
}

void addSideChoices(const Panel& sheet, Ref<SetGameMode> setter) {
    sheet.heading("Side");
    const Panel row = sheet.row(10);
    const auto add = [&](const char* name, const char* detail, GameManager::Choice choice) {
        const Panel tile =
            addChoice(row, name, detail).onClick(setter, [setter, choice] { setter->chooseSide(choice); });
        // As with the clocks, the order of the calls sets the index: White 0, Black 1, Two players
        // 2.
        setter->sideOutlines.push_back(tile.child("Chosen"));
    };
    add("White", "against the engine", GameManager::whiteAgainstEngine);
    add("Black", "against the engine", GameManager::blackAgainstEngine);
    add("Two players", "on this device", GameManager::twoPlayers);
}

// The set-up's own controls, which the player never sees: SetGameMode works them.
Ref<SetGameMode> addSetUp(const Battle& battle) {
    const Panel controls = battle.canvas.column().named("Set-up").hidden();
    // One list serves both teams, so an index means the same team in either dropdown.
    const std::vector<std::string> teams{"Minamoto", "Satoshi", "Shimazu", "Army"};
    const Ref<SetGameMode> setter = SceneObject::create("Game mode")->add<SetGameMode>();
    GameManager& manager = *battle.manager;
    // SetGameMode and the manager hold the same three dropdowns: what the one chooses, the other
    // finds when Start runs SetupGame. The entries are told apart by position, from White at 0 to
    // Online at 3, so their order matters.
    setter->mode = manager.gameMode = controls.dropdown("Match", {"White", "Black", "Two players", "Online"});
    setter->color1 = manager.firstColor = controls.dropdown("White team", teams);
    setter->color2 = manager.secondColor = controls.dropdown("Black team", teams);
    setter->button = controls.button("Start").onClick(battle.manager, &GameManager::SetupGame);
    battle.menu->chooseTeamPanel = controls;
    return setter;
}

} // namespace

void addOpening(const Battle& battle) {
    const Ref<SetGameMode> setter = addSetUp(battle);
    const Panel popup = battle.canvas.popup("Prepare for battle", 1400).named("Opening").spacing(14);
    const std::vector<Panel> clocks = addClockChoices(popup, battle.modes);
    // Online there is no side to choose, so the tiles are left out and the setter's list of side
    // outlines stays empty.
    if (SetGameMode::singlePlayer()) addSideChoices(popup, setter);

    const Panel buttons = popup.row().padding({0, 22, 0, 0}).align(Anchor::center);
    leadsToMainMenu(buttons.button("Back").withIcon("back").shortcut(Key::Escape));
    buttons.spacer();
    // The battle button stays shut until a clock is chosen; this says so.
    const Panel hint = buttons.note("Choose a clock first").named("Clock hint").color(Theme::vermilion).oneLine();
    // This comes on top of the tile's own handler: one press chooses the clock and puts the hint
    // away.
    for (const Panel& clock : clocks) clock.closes(hint);
    const Panel begin = buttons.button("Battle", Tone::Red).withIcon("battle").width(420).closes(popup);
    if (SetGameMode::singlePlayer()) {
        // These three handlers belong to one press, added in the order side, pause, clock; the
        // button also closes the popup.
        begin.onClick(setter, &SetGameMode::applySide);
        begin.onClick(battle.manager, [manager = battle.manager] { manager->SetPause(false); });
        begin.onClick(battle.modes, &ModesController::StartTimer);
    } else {
        // Online the clock starts with the match, once an opponent has been found.
        battle.network->opening = popup;
        // The network manager must exist by now, as addOnline leaves it in the Battle. It was
        // given the popup as well, which this same press closes.
        begin.onClick(battle.network, &NetworkManager::Search);
    }
    battle.modes->battleButton = begin;
    battle.modes->battleButton->interactable = false;
}

void addPromotionMenu(const Battle& battle) {
    const Ref<PromotionController> promotion = battle.board->promotionController =
        battle.logic->add<PromotionController>();
    const Panel popup = battle.canvas.popup("Promotion", 1100).hidden();
    promotion->_boardCreator = battle.creator;
    promotion->promotionMenu = popup;

    const Panel row = popup.row(16);
    for (const PieceCode choice : {chess::queen, chess::rook, chess::bishop, chess::knight}) {
        // The roles are numbered one below the piece codes, so choice - 1 gives the role whose
        // name labels the card. Both enumerations have to keep the same order.
        const char* name = memberName(Characters::Role(choice - 1));
        const Panel card = row.column(8).named(name).background("card_ink").on(Tone::Ink).fillWidth().padding(18);
        // The choice is captured by value, because the loop has long ended when a card is pressed.
        // The popup is not closed here; the controller has it as promotionMenu.
        card.tappable().onClick(promotion, [promotion, choice] { promotion->ChooseNewFigure(choice); });
        // Each picture is stored beside its piece code and starts empty, so that the right figure
        // can be put in it later.
        promotion->portraits.emplace_back(choice, card.picture(vec2(190)));
        card.text(name).font(Font::Bold).align(Anchor::center);
    }
}

void addPauseMenu(const Battle& battle) {
    const Ref<MenuController> menu = battle.menu;
    // The popup, the questions and the options are all children of this area, so hiding it hides
    // whichever of them is open.
    const Panel area = battle.canvas.screen("Pause menu").hidden();
    menu->menuArea = area;
    const Panel popup = area.popup("Menu", 680).spacing(12);
    // The clocks of a match never stop for the menu, and a player should not have to find that out.
    popup.note("The clock keeps running.").named("Clock note").align(Anchor::center).oneLine();
    popup.button("Resume", Tone::Red).withIcon("play").shortcut(Key::Escape).onClick(menu, &MenuController::Back);

    // Adds a button to the menu and a question for it to open. The result holds both the yes
    // button and the question's text; askFirst passes on only the button, for questions whose
    // wording stays as it is.
    const auto confirm = [&](const char* label, const char* icon, const char* question, const char* yes) {
        const Confirmation asking = area.confirmation(label, question, yes);
        popup.button(label).withIcon(icon).opens(asking.popup);
        return asking;
    };
    const auto askFirst = [&](const char* label, const char* icon, const char* question, const char* yes) {
        return confirm(label, icon, question, yes).yes;
    };
    // The options page of the main menu, in place of the menu while it is open; the match's interface follows it.
    const Panel options = area.screen("Options").hidden();
    options.dim(0.75f); // the match's own buttons lie under the header
    const Panel title = options.header("Options");
    // Without a SoundManager the pages are still built, with a null audio source.
    buildOptionPages(options.body(), SoundManager::Instance ? SoundManager::Instance->AudioSource() : nullptr,
                     battle.interfaceOptions);
    // Beside the title, its width and a gap away: the corner where other screens keep the way back holds the players
    // of the match.
    title.backButton().at(Anchor::left, {-100 - Theme::gap, 0}).closes(options).opens(popup);
    // Menu and options take turns: this button closes the one and opens the other, and the back
    // button above does the reverse.
    popup.button("Options").withIcon("settings").closes(popup).opens(options);

    askFirst("Offer draw", "draw", "End this battle with no victor?", "Offer")
        .onClick(menu, &MenuController::OfferDraw);
    askFirst("Concede", "concede", "Lay down your arms? It counts as a defeat.", "Yield")
        .onClick(menu, &MenuController::OpenDefeatScreenByConcede);
    // Online, leaving a battle once a move is made loses it, and before that calls it off (docs/online.md): the
    // questions are put as the menu opens.
    const Confirmation restart = confirm("Restart", "restart", "Abandon this battle and begin another?", "Begin again");
    restart.yes.onClick(menu, &MenuController::RestartScene);
    // The menu keeps the text itself, so that the wording can change without the popup being built
    // again. The same goes for the exit question.
    menu->restartQuestion = restart.question;
    const Confirmation exit = confirm("Exit", "exit", "Abandon this battle and return to the main menu?", "Leave");
    leadsToMainMenu(exit.yes);
    menu->exitQuestion = exit.question;
    if (developerMode()) popup.button("Plain board").onClick(menu, [menu] { menu->OpenChessScene(plainBoardScene); });
}

void addEndScreen(const Battle& battle) {
    MenuController& menu = *battle.menu;
    const Panel screen = battle.canvas.screen("End screen").hidden();
    screen.add<Group>();
    screen.add<LateEntrance>();
    menu.gameOverPanel = screen;
    // The background is made first, so the banners and the foot lie over it, and it catches the
    // pointer so that presses do not reach the board behind.
    menu.background = screen.picture({}).stretch().catchesPointer();
    menu.background->fit = Image::Fit::Cover;
    menu.winBackground = Theme::sprite("end/back_win");
    menu.defeatBackground = Theme::sprite("end/back_defeat");
    menu.drawBackground = Theme::sprite("end/back_draw");

    // All three banners share one place at the top and start hidden; the menu holds them one by
    // one, as it does the three backgrounds.
    const auto addBanner = [&](const char* key, const char* name) {
        return screen.image(key).named(name).at(Anchor::top).hidden().object();
    };
    menu.winFlag = addBanner("end/banner_win", "Victory");
    menu.defeatFlag = addBanner("end/banner_defeat", "Defeat");
    menu.drawFlag = addBanner("end/banner_draw", "Draw");

    const Panel foot =
        screen.column(10).background("card_ink").at(Anchor::bottom, {0, 36}).width(1040).padding({28, 18, 28, 26});
    menu.endReason = foot.heading({}).align(Anchor::center).height(64);
    const Panel buttons = foot.row(14);
    const Panel analyse = buttons.button("Analysis", Tone::Paper).withIcon("history").fillWidth();
    // The press swaps this screen for the analysis, sets the analyser up and opens its list of
    // moves.
    analyse.closes(screen).opens(battle.analysisScreen).onClick(battle.analyser, &GameAnalyser::SetupAnalyser);
    analyse.onClick(battle.analyser, &GameAnalyser::OpenMovesListPanel);
    // The camera's controls were on the menu's list of things to hide at the end of the game, so
    // the analysis has to open them again.
    for (const Ref<SceneObject>& control : battle.cameraControls) analyse.opens(control);
    buttons.button("Play again", Tone::Red)
        .withIcon("restart")
        .fillWidth()
        .onClick(battle.menu, &MenuController::RestartScene);
    leadsToMainMenu(buttons.button("Main menu", Tone::Paper).withIcon("home").fillWidth());
    // The way back is wired here because the analysis screen is built before this one exists. It
    // needs a child named "Back".
    Panel(battle.analysisScreen).child("Back").opens(screen);
}

} // namespace kestrava
