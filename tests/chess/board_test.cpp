/*
 * Exercises the board as a record that can be played forward, taken back, copied and printed.
 * Tests build positions with the shared helpers, make moves, and compare the board through
 * stateOf, which joins the available moves, the printed board and its score into one string. Equal
 * strings before and after an operation are the sign that it left nothing behind. The other tests
 * pin down what a move object records and the exact texts made from boards and moves.
 */
#include "positions.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

std::string stateOf(cgBoard& board) {
    // The moves are searched in a statement of their own, because the operands of + have no fixed
    // order. Any change that the search left on the board would therefore show up in the text.
    const std::string choices = squaresOf(board, choicesOn(board));
    return choices + board.boardToString() + " " + std::to_string(board.Evaluate());
}

TEST(Board, TakeBackAndRedoPassThroughEveryPositionOfAGame) {
    std::vector<BoardPtr> games{boardAfter(eventfulGame)};
    for (unsigned seed = 0; seed < 10; ++seed) games.push_back(randomGame(seed, 200));
    for (const BoardPtr& game : games) {
        // Taken from a duplicate, so that taking the game back further down cannot touch the moves
        // being replayed.
        const MoveList saved = game->duplicate()->moves;
        cgBoard board;
        std::vector<std::string> states{stateOf(board)};
        while (board.moves.size() < saved.size()) {
            board.revertToNext(saved);
            states.push_back(stateOf(board));
        }
        // With the whole list played, one more call must change nothing.
        board.revertToNext(saved);
        EXPECT_EQ(board.moves, saved);
        // Walks the game backwards against the states recorded going forwards. There is one state
        // more than there are moves, so the last round compares the starting position and then
        // calls revert with an empty history.
        for (; !states.empty(); states.pop_back(), game->revert()) ASSERT_EQ(stateOf(*game), states.back());
    }
}

TEST(Board, MovesRecordWhatTheyDid) {
    const BoardPtr board = boardAfter(eventfulGame);
    // Even indexes are White's moves, and negative codes are Black's pieces, so this is White
    // taking a black pawn.
    EXPECT_EQ(board->moves[4]->capturedType, -chess::pawn);
    EXPECT_EQ(dynamic_cast<cgEnPassantMove&>(*board->moves[4]).attackingSquare, at("f5"));
    EXPECT_EQ(board->moves[8]->capturedType, -chess::rook);
    EXPECT_TRUE(board->moves[8]->promotioned);
    // Only a pawn promotes, so the knight reported here is the piece it became.
    EXPECT_EQ(board->GetMoveFigureIndex(8), chess::knight);
    EXPECT_EQ(board->GetLastMoveFigureIndex(), -chess::pawn);
    EXPECT_TRUE(board->whiteHasCastled && board->blackHasCastled);
    // White has castled, so the one king move counted is the castling itself.
    EXPECT_EQ(board->castlingState()._whiteKingMoves, 1);
    EXPECT_EQ(board->castlingState()._whiteRightRookMoves, 0);

    const BoardPtr checked = boardAfter("e2e4 d7d5 f1b5 c7c6");
    // The bishop on b5 gives check along the diagonal that d7d5 opened; c7c6 blocks it and gives
    // none.
    for (int ply = 0; ply < 4; ++ply) EXPECT_EQ(checked->moves[ply]->gaveCheck, ply == 2);
}

TEST(Board, VerifyingAMoveLeavesItsCaptureInItAndTheBoardAsItWas) {
    const BoardPtr board = boardAfter("e2e4 d7d5");
    const std::string before = stateOf(*board);
    const auto capture = std::make_shared<cgSimpleMove>(at("e4"), at("d5"));
    EXPECT_TRUE(board->verifyLegality(capture));
    EXPECT_EQ(capture->capturedType, -chess::pawn);
    EXPECT_EQ(stateOf(*board), before);
}

TEST(Board, APawnBecomesTheMovesChoiceOrElseTheBoards) {
    using namespace chess;
    // A rook is a valid choice and is kept. A pawn, a king or an unknown code is not, and the
    // board's own choice, a knight, takes its place.
    for (auto [chosen, expected] : {std::pair{pawn, knight}, {rook, rook}, {king, knight}, {-100, knight}}) {
        const BoardPtr board = boardOf("7k/8/8/8/8/8/p7/7K");
        board->curPromotion = knight;
        const auto move = std::make_shared<cgSimpleMove>(at("a2"), at("a1"));
        move->promotionedType = chosen;
        EXPECT_TRUE(board->promotes(*move));
        board->move(move);
        // The square holds a signed code, negative for Black, while the move stores the kind of
        // piece without a colour.
        EXPECT_EQ(board->squares[at("a1")], -expected);
        EXPECT_EQ(move->promotionedType, expected);
        board->revert();
        EXPECT_EQ(board->squares[at("a2")], -pawn);
    }
}

TEST(Board, MovesOffTheBoardOnlyEnterTheHistory) {
    // Squares run from 0 to 63. Each move has at least one outside that range: both ends, the
    // target, the origin, the fourth argument of the en passant move, or the last of the castling
    // move.
    const MoveList strays{std::make_shared<cgSimpleMove>(65, 65), std::make_shared<cgSimpleMove>(52, 64),
                          std::make_shared<cgSimpleMove>(200, 36), std::make_shared<cgEnPassantMove>(52, 43, 0, 99),
                          std::make_shared<cgCastlingMove>(60, 62, 0, 63, 255)};
    cgBoard board;
    const std::string start = stateOf(board);
    for (const MovePtr& stray : strays) {
        EXPECT_FALSE(board.verifyLegality(stray));
        board.move(stray);
        EXPECT_EQ(stateOf(board), start);
    }
    // The lists hold pointers, so this also shows that the very same move objects were entered.
    EXPECT_EQ(board.moves, strays);
    EXPECT_EQ(stateOf(board.revertToStart()), start);
}

TEST(Board, ADuplicateSharesNothingAndKeepsTheRights) {
    // The added a2a4 is a double step past b4, where Black has just moved, so any right to take en
    // passant that it opens has to be among the copy's choices.
    const BoardPtr board = boardAfter(eventfulGame + " h2h4 b5b4 a2a4");
    board->moves[11]->time = "12:34";
    board->moves[4]->fatalityIndex = 3;
    const BoardPtr copy = board->duplicate();
    // The cast to a reference throws if the copy had become a plain move, so it checks the type
    // along with the field.
    EXPECT_EQ(dynamic_cast<cgCastlingMove&>(*copy->moves[11]).time, "12:34");
    EXPECT_EQ(dynamic_cast<cgEnPassantMove&>(*copy->moves[4]).fatalityIndex, 3);
    EXPECT_NE(copy->moves[0], board->moves[0]);
    EXPECT_EQ(squaresOf(*copy, choicesOn(*copy)), squaresOf(*board, choicesOn(*board)));

    const std::string before = stateOf(*board);
    EXPECT_EQ(copy->revertToStart().squares, cgBoard::defaultStartPosition);
    EXPECT_EQ(stateOf(*board), before);
}

TEST(Board, ADuplicateWithoutRooksMayCastleOnceTakenBackToTheStart) {
    const BoardPtr board = boardOf("r3k3/8/8/8/8/8/8/R3K3");
    // Captures the rook on a8. The duplicate is made while that rook is missing, yet taking the
    // capture back has to restore Black's right to castle long.
    playScript(*board, "a1a8");
    EXPECT_TRUE(board->duplicate()->revertToStart().longCastlingRights(false));
}

TEST(Board, RefusesPositionsItCannotHold) {
    EXPECT_THROW(cgBoard(std::nullopt, 6, 6), std::invalid_argument);
    // Has the right number of squares for its size, but 144 of them go beyond 127, the highest
    // index that an 8-bit signed target can hold.
    EXPECT_THROW(cgBoard(std::vector<PieceCode>(144), 12, 12), std::invalid_argument);
    // Piece codes end at 6, the king.
    EXPECT_THROW(cgBoard(std::vector<PieceCode>(64, 7)), std::invalid_argument);
    EXPECT_THROW(cgBoard()._findMoveSetFor(chess::empty, 0), std::invalid_argument);
    EXPECT_THROW(cgBoard().GetLastMoveFigureIndex(), std::out_of_range);
}

TEST(Board, ASmallBoardHasItsOwnNamesMovesAndTexts) {
    // Three columns by four rows, listed from the top: Black's king on a4, White's pawn on c3 and
    // king on b1. The pawn reaches the last row at c4 and becomes a rook, which checks along that
    // row and leaves the king only a3 and b3.
    cgBoard board(std::vector<PieceCode>{-6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 6, 0}, 3, 4);
    playScript(board, "c3c4r");
    EXPECT_TRUE(board.isChecked(false));
    EXPECT_EQ(squaresOf(board, choicesOn(board)), "a4a3 a4b3");
    EXPECT_EQ(board.Evaluate(), 5000);
    EXPECT_EQ(board.GetMoveName(*board.moves[0]), "C3:C4");
    EXPECT_EQ(board.boardToString(), "-60200000006013FalseFalseFalseFalse");
    EXPECT_EQ(board.boardToNeatString(),
              "\n -6   0   2 \n  0   0   0 \n  0   0   0 \n  0   6   0 \n13FalseFalseFalseFalse");
}

TEST(Board, NamesMoves) {
    const cgBoard board;
    // Squares are numbered row by row from a8 = 0 to h1 = 63, so 52 is e2 and 36 is e4.
    EXPECT_EQ(board.GetMoveName({52, 36}), "E2:E4");
    EXPECT_EQ(board.GetMoveName({0, 63}), "A8:H1");
    EXPECT_EQ(board.moveToString({52, 36}), "(1) 52->36");
    EXPECT_EQ(board.moveToString({59, 3}), "(5) 59->3(-5)");
    EXPECT_EQ(board.moveToString({65, 65}), "invalid move");
    // The number in brackets after each square is the piece standing there now: a knight on 62 and
    // a bishop on 61, since this is still the starting position. The third argument, 30, does not
    // appear in the text.
    EXPECT_EQ(board.moveToString(cgCastlingMove(60, 62, 30, 63, 61)), "(castling) 60(6) -> 62 (3)  63(2) -> 61(4)");
}

} // namespace
} // namespace kestrava
