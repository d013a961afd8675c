/*
 * Checks cgNotation in both directions: boards are written out as algebraic, coordinate, PGN or
 * log text, and text is read back into moves. Results are mostly compared as scripts such as "e2e4
 * e7e5", which scriptOf makes from a move list and boardAfter turns back into a board. The last
 * tests close the loop by writing a game and reading it again, with damage or another program in
 * between.
 */
#include "positions.h"

#include "chess/notation.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace kestrava {
namespace {

using enum cgNotation::NotationType;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The algebraic form of eventfulGame, ply for ply, so the two strings must change together. The
// space at the end belongs to it: the writer puts one after each move, and in PGN the result
// follows directly.
const std::string eventfulText =
    "1. e4 d5 2. e5 f5 3. exf6 Nc6 4. fxg7 Be6 5. gxh8=N Qd7 6. Nf3 O-O-O 7. Bb5 a6 8. O-O axb5 ";

std::string gameIn(std::string_view text) {
    cgNotation notation;
    notation.Read(text);
    return scriptOf(*notation.board, notation.moves);
}

std::string pgnOf(const BoardPtr& board) {
    return cgNotation(board).writeFullNotation(Algebraic, cgNotation::FormatType::PGN);
}

TEST(NotationWriter, WritesAGameWithoutTouchingIt) {
    const BoardPtr board = boardAfter(eventfulGame);
    // Index 8 is the ninth ply, gxh8=N. With its flag cleared, the writer must still find out that
    // "=N" belongs there.
    board->moves[8]->promotioned = false; // as the match leaves it
    EXPECT_EQ(cgNotation(board).writeFullNotation(Algebraic), eventfulText);
    EXPECT_THAT(cgNotation(board).writeFullNotation(Coordinate), StartsWith("e2-e4 d7-d5 e4-e5 "));
    EXPECT_THAT(pgnOf(board), StartsWith(" [Event \"Kestrava\"]\n [Site \"Undefined site\"]\n [Date \""));
    EXPECT_THAT(pgnOf(board), EndsWith(" [Result \"1/2-1/2\"]\n" + eventfulText + "1/2-1/2"));
    // A writer that set the flag on the board's own move to get its "=N" would fail here.
    EXPECT_FALSE(board->moves[8]->promotioned);
    EXPECT_EQ(scriptOf(*board, board->moves), eventfulGame);
}

TEST(NotationWriter, TellsRivalsApart) {
    // Another knight can reach d2 in the first three cases. One on f1 differs by file, so "Nbd2"
    // is enough; one on b3 shares the file, so the rank tells them apart, "N1d2"; with both
    // present, neither file nor rank is enough and the whole square is written.
    const std::array<const char*, 3> cases[] = {
        {"7k/8/8/8/8/8/8/KN3N2", "b1d2", "1. Nbd2 "},
        {"7k/8/8/8/8/1N6/8/KN6", "b1d2", "1. N1d2 "},
        {"7k/8/8/8/8/1N6/8/KN3N2", "b1d2", "1. Nb1d2 "},
        {"7k/8/8/8/8/5N2/8/KN5r", "f3d2", "1. Nd2 "}, // the other knight is pinned
    };
    for (const auto& [rows, move, text] : cases) {
        const BoardPtr board = boardOf(rows);
        playScript(*board, move);
        EXPECT_EQ(cgNotation(board).writeFullNotation(Algebraic), text);
    }
}

TEST(NotationWriter, TheLogHasALineForEachMoveNumberBelow100) {
    const BoardPtr board = boardAfter("");
    // Four plies bring the knights out and home again, so fifty rounds make 200 plies, or 100
    // numbered moves. Odd numbers go out and even ones return, hence Nf3 at 99 and Ng1 at 100.
    for (int round = 0; round < 50; ++round) playScript(*board, "g1f3 g8f6 f3g1 f6g8");
    const std::string log = cgNotation(board).getLogFriendlyNotation();
    EXPECT_THAT(log, StartsWith("1. Nf3 Nf6\n 2. Ng1 Ng8\n 3. "));
    EXPECT_THAT(log, HasSubstr("\n 10. Ng1 Ng8\n 11. "));
    EXPECT_THAT(log, EndsWith("\n 99. Nf3 Nf6 100. Ng1 Ng8 "));
}

TEST(NotationWriter, TakesMovesAsCoordinates) {
    cgNotation notation;
    // After e4 it is Black's turn, with pieces between king and rook, so "0-0" must add nothing
    // and d7-d5 must still count as Black's first move.
    for (const char* text : {"e2-e4", "0-0", "d7-d5", "e4-d5"}) notation.AddMove(text, Coordinate);
    // Black's queen could take on d5, yet the expected text ends at exd5: AddMove is expected to
    // add nothing for algebraic text.
    notation.AddMove("Qxd5", Algebraic);
    EXPECT_EQ(notation.writeFullNotation(Algebraic), "1. e4 d5 2. exd5 ");
    // A text too short to name two squares is expected to add a move to square 0. The move before
    // it, exd5, ends elsewhere, so the check cannot pass on that one.
    notation.AddMove("e", Coordinate);
    EXPECT_EQ(notation.moves.back()->to, 0);
}

// Reading keeps the moves up to the first word that fits no legal move or more than one. In "d4 d5
// Nf3 a6 Nd2 a5" the knights on b1 and f3 can both go to d2, so the game ends at a7a6 and a5 is
// not tried.
TEST(NotationReader, ReadsTheMainLineAndStopsRatherThanGuess) {
    // Byte order marks, move numbers, marks such as "!?" and "$6", comments and variations are
    // passed over. Brackets inside a comment do not count: in "(2. f4 {)} (2. d4) exf4)" the
    // variation ends at the last parenthesis, so Nc6 is back in the main line. A result or a new
    // tag ends the game, and a FEN tag leaves it without moves.
    const std::pair<std::string, std::string> cases[] = {
        {eventfulText, eventfulGame},
        {"e4 e5", "e2e4 e7e5"},
        {"\xEF\xBB\xBF"
         "1.e4\r\n1...e5\t2.Nf3!? 2. ... Nc6?! $6",
         "e2e4 e7e5 g1f3 b8c6"},
        {"[Event \"a ] \\\" e3\"]\n[Round \"6\"\"]\n\n1. d4", "d2d4"},
        {"1. e4{ d5 (}e5 ; Nc3\n2. Nf3 (2. f4 {)} (2. d4) exf4) Nc6", "e2e4 e7e5 g1f3 b8c6"},
        {"e4 e5 Nf3 Nf6 Be2 Be7 O-O+! 0-0#", "e2e4 e7e5 g1f3 g8f6 f1e2 f8e7 e1g1 e8g8"},
        {"e4 a6 e5 d5 exd6 e.p. a5 dxc7 a4 cxb8R+", "e2e4 a7a6 e4e5 d7d5 e5d6 a6a5 d6c7 a5a4 c7b8r"},
        {"e4 e6 d4 Bb4+ Nc3 a6 Ne2", "e2e4 e7e6 d2d4 f8b4 b1c3 a7a6 g1e2"}, // the knight on c3 is pinned
        {"1. e4 1-0 1... e5", "e2e4"},
        {"1. e4 * e5", "e2e4"},
        {"1. e4 [Event \"next\"] 1. e5", "e2e4"},
        {"[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"] 1. e4", ""},
        {"d4 d5 Nf3 a6 Nd2 a5", "d2d4 d7d5 g1f3 a7a6"},
        {"e4 d5 d5", "e2e4 d7d5"},
        {"a4 a5 h4 Ra6 h5 Rzz", "a2a4 a7a5 h2h4 a8a6 h4h5"},
        {"Nbf3", ""},
        {"nf3", ""},
        {"e4=Q", ""},
        {"O-O", ""},
        {"e4 {never closed e5", "e2e4"},
    };
    for (const auto& [text, game] : cases) EXPECT_EQ(gameIn(text), game) << text;
}

TEST(NotationReader, AWrittenGameLoadsIntoTheSamePosition) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        const BoardPtr game = randomGame(seed, 300);
        cgNotation notation;
        notation.Read(pgnOf(game));
        cgBoard loaded;
        loaded.LoadGame(notation);
        EXPECT_EQ(scriptOf(loaded, loaded.moves), scriptOf(*game, game->moves));
        // Equal scripts show only that the same moves were made. The squares also show that the
        // castling rook, a pawn taken en passant and a promoted piece came out alike.
        EXPECT_EQ(loaded.squares, game->squares);
    }
}

TEST(NotationReader, DamagedTextGivesALegalGame) {
    // Half of the damage is drawn from these, so that it often hits comments, tags, castling and
    // numbers; the other half is an arbitrary byte.
    constexpr std::string_view syntax = "{}[]()\"\\;%$.=+x- \nO018ahKQ";
    const std::string intact = pgnOf(boardAfter(eventfulGame));
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string text = intact;
        // Overwrites one character in round 0 and up to eight in round 7, then starts over at one.
        for (int damage = 0; damage <= round % 8; ++damage)
            text[random() % text.size()] = random() % 2 ? syntax[random() % syntax.size()] : random();
        // Odd rounds also cut off a random tail but leave at least one character. In even rounds
        // the remainder of a division by 1 is 0, so nothing is cut.
        text.resize(text.size() - random() % (round % 2 ? text.size() : 1));
        EXPECT_NO_THROW(boardAfter(gameIn(text))) << text;
    }
}

TEST(Notation, PassesThroughPgnExtractUnchanged) {
    const std::filesystem::path tool = "/usr/games/pgn-extract";
    if (!exists(tool)) GTEST_SKIP() << "pgn-extract is not installed";
    // The random number keeps test runs that share a temporary folder off each other's files.
    const std::string stem = testing::TempDir() + "kestrava_notation_" + std::to_string(std::random_device()());
    const std::string ours = stem + "_ours.pgn", theirs = stem + "_theirs.pgn";
    const std::string command = tool.string() + " --quiet -s -o '" + theirs + "' '" + ours + "'";
    for (const BoardPtr& game : {boardAfter(eventfulGame), randomGame(1, 300), randomGame(2, 300)}) {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the tool opens it.
        std::ofstream(ours) << pgnOf(game);
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream file(theirs);
        EXPECT_EQ(gameIn(std::string(std::istreambuf_iterator<char>(file), {})), scriptOf(*game, game->moves));
    }
    std::filesystem::remove(ours);
    std::filesystem::remove(theirs);
}

} // namespace
} // namespace kestrava
