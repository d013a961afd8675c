// The analysis of a finished game: its list of moves and the buttons that step through it.
#include "match/game_analyser.h"
#include "match/menu_controller.h"
#include "player/character.h"
#include "scenes/battle/battle.h"

namespace kestrava {
namespace {

constexpr float margin = 24;
constexpr float toolSize = 92;
constexpr float toolPitch = 100;
constexpr float listWidth = 400;
constexpr float rowOverlap = 12; // rows are taller than their pitch, and leave that much empty
constexpr float cardGap = 2;     // more empty below a row's card
constexpr float listSlack = 55;  // the room that the analyser leaves below the rows
// Everything stands left of the board, which no view brings nearer the left edge than about 440 units, nor, from the
// sides, nearer than that above 60 units below the middle of the screen. The list begins under the steps, ends a
// little below the middle, and scrolls to the move shown: a taller window shows more of it.
constexpr float listTop = margin + 2 * toolPitch + (toolPitch - toolSize);
constexpr float listEndBelowMiddle = 56;
constexpr float cardBorder = 10;

Ref<AnaliseMove> rowTemplate() {
    const Panel root = Panel::makeTemplate("Move");
    const Ref<AnaliseMove> row = root.add<AnaliseMove>();
    // The list has room for its rows and 55 units more: a selected row taller than that would lose its foot off the
    // end of the list when it is the last.
    row->heightOfCurrent = row->heightOfDefault + listSlack + cardGap;
    root.height(row->heightOfDefault);
    const Panel card = root.box("Card").background("card_ink").stretch({0, 0, 0, rowOverlap + cardGap}).tappable();
    row->button = card;
    row->redBackground = card.image("card_red").stretch().hidden();
    row->portrait = card.picture(vec2(84)).at(Anchor::topLeft, {14, -13});
    row->moveNumber = card.note({}).oneLine().at(Anchor::topLeft, {112, -14}).size(150, 36);
    row->time = card.note({}).oneLine().align(Anchor::right).at(Anchor::topRight, {-18, -14}).size(90, 36);
    row->fromTo = card.text({}).font(Font::Bold).textSize(40).oneLine().at(Anchor::topLeft, {112, -46}).size(220, 50);
    row->seeExecutionButton =
        card.button("See execution", Tone::Paper).textSize(30).at(Anchor::bottom, {0, cardGap}).size(330, 70).hidden();
    return row;
}

} // namespace

void addAnalysis(Battle& battle) {
    const Ref<GameAnalyser> analyser = battle.analyser = battle.logic->add<GameAnalyser>();
    const Panel screen = battle.gameUI.screen("Analysis screen").hidden();
    battle.analysisScreen = screen;
    screen.backButton().at(Anchor::topLeft, {margin, -margin}).size(toolSize, toolSize).closes(screen);
    const auto addTool = [](const Panel& parent, const char* icon, const char* name) {
        return parent.iconButton(icon, name).size(toolSize, toolSize);
    };

    // On a paper card, so that a row cut off by the scrolling ends at an edge rather than in the air.
    const Panel card = screen.box("Moves").background("card_paper").at(Anchor::topLeft, {margin, -listTop});
    // Half the screen high, and this much more.
    card.size(listWidth + 2 * cardBorder, listEndBelowMiddle - listTop).get<Rect>()->anchorMin.y = Anchor::left.y;
    const Panel list = card.scrollList(-rowOverlap).named("Move list").stretch(cardBorder);
    Panel(list.content()).height(0);
    analyser->moveListPanel = card;
    analyser->movesList = list.content()->get<Rect>();
    analyser->analiseMoveTemplate = rowTemplate();
    addTool(screen, "log", "Show moves")
        .at(Anchor::topLeft, {margin + toolPitch, -margin})
        .onClick(analyser, [analyser] {
            analyser->moveListPanel->active() ? analyser->CloseMovesListPanel() : analyser->OpenMovesListPanel();
        });

    // Who made the move shown, as the match's character button shows the figure tapped last; it opens their panel.
    const Panel character = addTool(screen, "person", "Character")
                                .at(Anchor::topLeft, {margin + 2 * toolPitch, -margin})
                                .onClick(battle.menu, &MenuController::OpenCharacterScreen);
    const Panel portrait = character.picture({}).named("Portrait").stretch(4).hidden();
    portrait.image("frame_gold").stretch(-3).get<Image>()->borderScale = 0.5f;
    battle.analysisPortrait = portrait;

    const Panel steps = screen.row(toolPitch - toolSize).at(Anchor::topLeft, {margin, -margin - toolPitch});
    const auto addStep = [&](const char* icon, const char* name, auto step) {
        return addTool(steps, icon, name).onClick(analyser, step);
    };
    addStep("first", "First move", &GameAnalyser::ReCreateBoard);
    addStep("left", "Previous move", &GameAnalyser::PreviousMove);
    addStep("right", "Next move", &GameAnalyser::NextMove);
    addStep("last", "Last move", &GameAnalyser::goToLastMove);
}

} // namespace kestrava
