/*
 * Turns a finished game into a list of rows, keeps the list and the board at the same move, and
 * replays a capture with its own figures. SetupAnalyser() must come first, since it finds the
 * board that the rest works on. Moves count from 1, with 0 for the start position, so move n is
 * _moves[n - 1], its row is _analiseMoves[n], and charactersPositions[n] is the board after it.
 * Stepping goes through GoToMove(), which moves the board and then the selection.
 */
#include "match/game_analyser.h"

#include "chess/move.h"
#include "figures/fatality_controller.h"
#include "figures/figure_mover.h"
#include "figures/second_scene_position_controller.h"
#include "match/board_creator.h"
#include "match/chess_board_script.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "player/character.h"

namespace kestrava {
namespace {

constexpr float rowPitch = 113;
constexpr float listSlack = 55; // for the one row that may be taller

bool promoted(const cgSimpleMove& move) {
    // The sign of a code is its side, so it is dropped: a black queen, -5, counts as 5.
    return std::abs(move.promotionedType) > chess::pawn;
}

} // namespace

void AnaliseMove::SetupMove(Ref<figureMover> figure, const std::string& name, const std::string& timeText, int number,
                            Callback onMoveClick, Callback onSeeExecution) {
    button->clicked.add(this, [onMoveClick = std::move(onMoveClick), number] { onMoveClick(number); });
    seeExecutionButton->clicked.add(this,
                                    [onSeeExecution = std::move(onSeeExecution), number] { onSeeExecution(number); });
    if (figure && figure->thisCharacter) portrait->sprite = figure->thisCharacter->characterSprite();
    fromTo->text = name;
    time->text = timeText;
    moveNumber->text = fmt::format("MOVE {0}", number);
}

void AnaliseMove::SelectMove(bool withFatality) {
    if (withFatality) object().get<Rect>()->size.y = heightOfCurrent;
    seeExecutionButton->object().setActive(withFatality);
    redBackground->setActive(true);
}

void AnaliseMove::UnselectMove() {
    object().get<Rect>()->size.y = heightOfDefault;
    seeExecutionButton->object().setActive(false);
    redBackground->setActive(false);
}

void GameAnalyser::SetupAnalyser() {
    _cgChessBoardScript = findComponent<cgChessBoardScript>();
    SetupMoves(_cgChessBoardScript->GetMoves());
}

void GameAnalyser::SetupMoves(const MoveList& moves) {
    // On a later call `moves` is ignored, and the list stays as it was first built.
    if (!std::exchange(_analiseStarted, true)) {
        _cgChessBoardScript->SetGameEnded();
        _cgChessBoardScript->UnhighlightMoves();
        _moves = moves;
        buildList();
        _cgChessBoardScript->SaveBoard();
    }
    // Going to move 0 announces no character, so the first mover's is announced here. In a game
    // without moves there is only the placeholder row, and nothing is raised.
    ChangeCharacterAtShoverButton(1);
    ReCreateBoard();
}

void GameAnalyser::buildList() {
    const cgChessBoardScript& board = *_cgChessBoardScript;
    movesList->size.y = rowPitch * static_cast<float>(_moves.size()) + listSlack;
    _lastAnaliseMove = _analiseMoves.emplace_back(copyOf(analiseMoveTemplate, movesList->object()));
    _lastAnaliseMove->object().setActive(false);

    std::array<std::vector<int>, 2> promotedBySide; // army indexes, which the two sides share
    for (int number = 1; number <= std::ssize(_moves); ++number) {
        const cgSimpleMove& move = *_moves[number - 1];
        // Odd moves use list 1 and even moves list 0, so that index 3 promoted on one side is not
        // taken for index 3 of the other.
        std::vector<int>& promotions = promotedBySide[number % 2];
        // Added before the lookup below, so that the promoting move itself counts.
        if (promoted(move)) promotions.push_back(board.charactersPositions.at(number)[move.to]);
        const Ref<figureMover> figure = board.GetCharacterByMove(number, move.to, promotions);

        const Ref<AnaliseMove> row = _analiseMoves.emplace_back(copyOf(analiseMoveTemplate, movesList->object()));
        row->SetCharacter(figure ? figure->thisCharacter : nullptr);
        row->SetupMove(
            figure, board.GetMoveName(move), move.time, number, [self = Ref(this)](int n) { self->GoToMove(n); },
            [self = Ref(this)](int n) { self->SeeExecution(n); });
    }
}

void GameAnalyser::GoToMove(int number) {
    if (number < 0 || number > std::ssize(_moves)) return;
    _cgChessBoardScript->GoToTheMove(number);
    SelectCurrentMove(_curMoveNumber = number);
}

void GameAnalyser::SelectCurrentMove(int number) {
    Log::debug("moveNumber {0}", number);
    if (_lastAnaliseMove) _lastAnaliseMove->UnselectMove();
    if (number <= 0) return;
    _lastAnaliseMove = _analiseMoves.at(number);
    // While the panel is closed the row is only remembered; OpenMovesListPanel() selects it again
    // and so draws it.
    if (_moveListPanelOpened) {
        _lastAnaliseMove->SelectMove(_moves[number - 1]->capturedType != chess::empty);
        // The row may just have grown, so the layout is brought up to date before scrolling to it.
        layOutNow(movesList->object());
        ScrollView::reveal(_lastAnaliseMove->object());
    }
    ChangeCharacterAtShoverButton(number);
}

void GameAnalyser::ChangeCharacterAtShoverButton(int number) {
    if (number >= std::ssize(_analiseMoves)) return;
    if (Character* character = _analiseMoves[number]->GetCharacter()) characterShown.raise(character);
}

void GameAnalyser::OpenMovesListPanel() {
    moveListPanel->setActive(_moveListPanelOpened = true);
    SelectCurrentMove(_curMoveNumber);
}

void GameAnalyser::CloseMovesListPanel() {
    moveListPanel->setActive(_moveListPanelOpened = false);
}

void GameAnalyser::SeeExecution(int number) {
    const Ref<FatalityController> director = findComponent<FatalityController>();
    if (number < 1 || number > std::ssize(_moves) || !director || director->InFatality) return;
    // The board must stand just after the move, because the attacker's code is read from it
    // further down.
    if (number != _curMoveNumber) GoToMove(number);

    const cgChessBoardScript& board = *_cgChessBoardScript;
    const cgSimpleMove& move = *_moves[number - 1];
    const auto* enPassant = dynamic_cast<const cgEnPassantMove*>(&move);
    // Both figures are looked up as they stood before the capture, when the victim still had a
    // square.
    const auto& before = board.charactersPositions.at(number - 1);
    const int attackerIndex = int{before[move.from]};
    // En passant takes a pawn that is not on the square moved to.
    const int victimIndex = int{before[enPassant ? enPassant->attackingSquare : move.to]};
    Log::debug("SeeExecution attacker index: {0}, defenderIndex: {1}", attackerIndex, victimIndex);

    // A capture that promotes was made by the pawn, not by what it became.
    const int arrived = board.GetLastMoveFigureIndex();
    // A white queen, 5, that came from a promotion is looked up as a white pawn, 1.
    const int attackerCode = promoted(move) ? chess::codeOf(chess::pawn, arrived > 0) : arrived;
    const BoardCreator& creator = *board.object().get<BoardCreator>();
    const Ref<figureMover> attacker = creator.GetFigureByRoleAndIndex(attackerIndex, attackerCode);
    const Ref<figureMover> victim = creator.GetFigureByRoleAndIndex(victimIndex, move.capturedType);
    const std::string fatalityName = attacker && victim ? attacker->chooseFatalityAgainst(*victim) : "";
    // A missing figure or no fitting fatality ends it here, with the board already at the move.
    if (fatalityName.empty()) return;

    if (const auto arena = findComponent<SecondScenePositionController>())
        arena->SetFatalityDataByIndex(move.fatalityIndex);
    director->StartPutFigure(attacker, victim, fatalityName);
}

} // namespace kestrava
