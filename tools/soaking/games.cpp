// Whole games at random: places, clocks, sides, moves, skips, menus, and leaving in the middle.
#include "soak.h"

#include "chess/board.h"
#include "chess/move.h"
#include "driver/battle.h"
#include "driver/local_game.h"
#include "driver/menu.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"

#include <fmt/core.h>

#include <array>

namespace kestrava::soak {
namespace {

// These are the labels that the menus show, since they are tapped or chosen by this text.
constexpr std::array places{"Beach", "Castle yard", "Great hall"};
constexpr std::array clocks{"Classic", "Bullet 5", "Bullet 5+2", "Standard 10", "Standard 30"};
constexpr std::array sides{"White", "Black", "Two players"};
constexpr std::array promotions{'q', 'r', 'b', 'n'};
constexpr int mostPlies = 160;

// The object itself counts, so one without children gives 1.
std::size_t countBelow(const SceneObject& object) {
    std::size_t count = 1;
    for (int index = 0; index < object.childCount(); ++index) count += countBelow(*object.child(index));
    return count;
}

// A strictly legal move of the side to move, as the taps of tapMove().
std::string randomMove(Chance& chance) {
    // The moves are searched on a duplicate, while names and promotion are asked of the live board
    // that the taps will reach.
    const cgBoard& live = matchBoard().liveBoard();
    const BoardPtr board = live.duplicate();
    const MoveList moves = board->findStrictLegalMoves(board->WhiteTurnToMove());
    // There must be at least one legal move to pick from; playTurn() makes sure that the game has
    // not ended before it calls. The move belongs to the list, which must outlive this reference.
    const cgSimpleMove& move = *chance.pick(moves);
    const auto* castling = dynamic_cast<const cgCastlingMove*>(&move);
    // Castling is tapped as from and secondFrom, in place of from and to. A promotion adds one
    // letter for the new piece.
    std::string taps = live.SquareNames.at(move.from) + live.SquareNames.at(castling ? castling->secondFrom : move.to);
    if (live.promotes(move)) taps += chance.pick(promotions);
    return taps;
}

// Plays one game through the interface. It keeps only references, so the game, the chance and the
// findings must outlive it; step names the current game in whatever goes wrong.
class GamePlayer {
public:
    GamePlayer(Game& game, Chance& chance, Findings& findings) : game(game), chance(chance), findings(findings) {}

    void playOne(int number) {
        const std::string place = chance.pick(places), clock = chance.pick(clocks), side = chance.pick(sides);
        step = fmt::format("game {} ({}, {}, {})", number, place, clock, side);
        try {
            play(place, clock, side);
        } catch (const GameError& error) {
            // Each level puts its own place in front of the error: playTurn() the ply and the
            // move, this one the game, and playGames() the seed.
            throw GameError(fmt::format("{}: {}", step, error.what()));
        }
    }

private:
    // Expects the main menu and ends there again, whether the game was finished or left, so that
    // the next one can start with the same taps.
    void play(const std::string& place, const std::string& clock, const std::string& side) {
        game.tap("Battle");
        game.tap(place);
        game.tap("On this device");
        game.tap("To battle");
        game.waitFor("Prepare for battle");
        beginBattle(game, side, clock);

        // Between 10 and 169 plies, unless the game ends earlier.
        const int plies = 10 + chance.below(mostPlies);
        for (int ply = 0; ply < plies && !matchBoard().gameEnded(); ++ply) {
            // playTurn() has already returned to the main menu and counted the game, so nothing
            // below may run.
            if (!playTurn(ply)) return; // left for the menu
        }
        // The ply limit was reached first; the end screen awaited below needs a finished game.
        if (!matchBoard().gameEnded()) endAtRandom();
        game.waitFor("Main menu");
        game.wait(1.5); // for the end screen to come in
        if (chance.oneIn(4)) {
            game.tap("Analysis");
            game.tap("Back");
        }
        game.tap("Main menu");
        game.waitFor("Battle");
        ++findings.gamesPlayed;
    }

    // False when the player left the battle.
    bool playTurn(int ply) {
        waitForTurn(game);
        // The wait may also end because the game is over, and then there is no move to choose. The
        // caller's loop sees the same and stops.
        if (matchBoard().gameEnded()) return true;
        const std::string move = randomMove(chance);
        // Taken before the taps, to tell later whether the move reached the list.
        const std::size_t before = matchBoard().GetMoves().size();
        try {
            tapMove(game, move);
        } catch (const GameError& error) {
            throw GameError(fmt::format("ply {}, {}: {}", ply, move, error.what()));
        }
        // About one turn in three is interrupted, after a pause of up to two seconds that varies
        // the moment of the tap.
        if (chance.oneIn(3)) {
            game.wait(chance.between(0, 2));
            // A tap on the board skips what is under way; a square that figures hide at this moment may miss.
            if (matchBoard().turnUnderWay()) {
                try {
                    game.tap(chance.pick(matchBoard().liveBoard().SquareNames));
                } catch (const GameError&) {
                }
            }
        }
        // The turn must settle before the moves are counted and the figures compared with their
        // squares. The check is for an unchanged count, not for exactly one more, so a reply that
        // came meanwhile does not matter.
        waitForTurn(game);
        if (matchBoard().GetMoves().size() == before)
            findings.fault(fmt::format("{}, ply {}: {} was not made", step, ply, move));
        else
            ++findings.movesMade;
        // An empty text means that all figures stand right. A figure astray is noted and the game
        // goes on, unlike a GameError, which ends the run of games.
        if (const std::string astray = figuresAstray(); !astray.empty())
            findings.fault(fmt::format("{}, after {}:{}", step, move, astray));

        if (matchBoard().gameEnded()) return true;
        if (chance.oneIn(25)) {
            game.tap("Menu");
            game.tap("Resume");
        }
        // Rare for one turn but not for a game: over 80 turns, about half the games are left this
        // way. They count as played too.
        if (chance.oneIn(120)) {
            game.tap("Menu");
            game.tap("Exit");
            game.tap("Leave");
            game.waitFor("Battle");
            ++findings.gamesPlayed;
            return false;
        }
        return true;
    }

    // Half the time concedes, half the time offers a draw. Either way the game is meant to be over
    // on return, as play() then waits for the end screen.
    void endAtRandom() {
        game.tap("Menu");
        if (chance.oneIn(2)) {
            game.tap("Concede");
            game.tap("Yield");
        } else {
            game.tap("Offer draw");
            game.tap("Offer");
        }
        if (!matchBoard().gameEnded()) {
            // The engine may refuse a draw: then concede.
            game.waitUntil([] { return !matchBoard().turnUnderWay(); });
            // Asked again because the turn that was under way may itself have ended the game.
            if (!matchBoard().gameEnded()) {
                game.tap("Menu");
                game.tap("Concede");
                game.tap("Yield");
            }
        }
    }

    Game& game;
    Chance& chance;
    Findings& findings;
    std::string step;
};

} // namespace

std::size_t countObjects() {
    std::size_t count = 0;
    for (const auto& top : topObjects()) count += countBelow(*top);
    return count;
}

// The seed drives both the game and the choices made here. One game process and one account serve
// all the games, so whatever a game leaves behind shows in the later samples.
void playGames(const Plan& plan, Findings& findings) {
    GameOptions options;
    options.dataFolder = (plan.folder / "games").string();
    options.seed = plan.seed;
    Chance chance(plan.seed);
    LocalGame game(options);
    game.tap("Play offline");
    makeAccount(game, "Soak");
    for (int number = 1; number <= plan.games; ++number) {
        try {
            GamePlayer player(game, chance, findings);
            player.playOne(number);
        } catch (const GameError& error) {
            findings.fault(fmt::format("seed {}, {}", plan.seed, error.what()));
            // No sample is taken for the failed game, so the counts cover only games that came
            // back to the menu.
            return; // the game's state is unknown from here
        }
        // One sample of each kind per game, taken at the main menu, where the scenes compare from
        // game to game.
        findings.objectCounts.push_back(countObjects());
        findings.memoryInUse.push_back(memoryInUse());
        if (number % 10 == 0)
            fmt::print("{} games, {} moves, {} objects, {} MB\n", number, findings.movesMade, countObjects(),
                       memoryInUse() >> 20);
    }
}

} // namespace kestrava::soak
