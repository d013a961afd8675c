// The analysis of a finished game: its list of moves and the buttons that step through it.
#include "match/game_analyser.h"
#include "player/character.h"
#include "scenes/battle/battle.h"

namespace kestrava {
namespace {

constexpr float margin = 24;
constexpr float listWidth = 420;
constexpr float rowOverlap = 12; // rows are taller than their pitch, and leave that much empty
// The list keeps above the far edge of the board, which it must not hide; it scrolls to the move shown.
constexpr float listTop = 124, listBottom = 372;

Ref<AnaliseMove> rowTemplate() {
    const Panel root = Panel::makeTemplate("Move");
    const Ref<AnaliseMove> row = root.add<AnaliseMove>();
    root.height(row->heightOfDefault);
    const Panel card = root.box("Card").background("card_ink").stretch({0, 0, 0, rowOverlap + 2}).tappable();
    row->button = card;
    row->redBackground = card.image("card_red").stretch().hidden();
    row->portrait = card.picture(vec2(84)).at(Anchor::topLeft, {14, -13});
    row->moveNumber = card.note({}).oneLine().at(Anchor::topLeft, {112, -14}).size(150, 36);
    row->time = card.note({}).oneLine().align(Anchor::right).at(Anchor::topRight, {-18, -14}).size(90, 36);
    row->fromTo = card.text({}).font(Font::Bold).textSize(40).oneLine().at(Anchor::topLeft, {112, -46}).size(220, 50);
    row->seeExecutionButton =
        card.button("See execution", Tone::Paper).textSize(30).at(Anchor::bottom, {0, 2}).size(330, 76).hidden();
    return row;
}

} // namespace

void addAnalysis(Battle& battle) {
    const Ref<GameAnalyser> analyser = battle.analyser = battle.logic->add<GameAnalyser>();
    const Panel screen = battle.gameUI.screen("Analysis screen").hidden();
    battle.analysisScreen = screen;
    screen.backButton().at(Anchor::topLeft, {margin, -margin}).size(92, 92).closes(screen);

    const Panel list = screen.scrollList(-rowOverlap).named("Move list");
    list.at(Anchor::topRight, {-margin - 100, -listTop}).size(listWidth, listBottom - listTop);
    Panel(list.content()).height(0);
    analyser->moveListPanel = list;
    analyser->movesList = list.content()->get<Rect>();
    analyser->analiseMoveTemplate = rowTemplate();

    const Panel steps = screen.row(8).at(Anchor::topRight, {-margin, -margin});
    const auto addStep = [&](const char* icon, const char* name, auto step) {
        return steps.iconButton(icon, name).size(92, 92).onClick(analyser, step);
    };
    addStep("first", "First move", &GameAnalyser::ReCreateBoard);
    addStep("left", "Previous move", &GameAnalyser::PreviousMove);
    addStep("right", "Next move", &GameAnalyser::NextMove);
    addStep("last", "Last move", &GameAnalyser::goToLastMove);
    addStep("log", "Show moves", [analyser] {
        analyser->moveListPanel->active() ? analyser->CloseMovesListPanel() : analyser->OpenMovesListPanel();
    });
}

} // namespace kestrava
