// Getting into a battle and playing it by taps.
//
//     Game& game = start(openBattle());
//     beginBattle(game, "Two players");
//     playMoves(game, "e2e4 d7d5 e4d5");
#pragma once

#include "driver/game.h"
#include "match/chess_board_script.h"
#include "shell/scene_changer.h"

namespace kestrava {

// A start that goes straight to a battle scene, offline, with a new account of that clan and its first army.
std::function<void()> openBattle(SceneName scene = SceneName::GameBeach, ClanName clan = ClanName::MINAMOTO);

// From the panel that a battle scene opens on. `side` is "White", "Black" or "Two players".
void beginBattle(Game& game, const std::string& side = "White", const std::string& clock = "Standard 30");

// The two taps of a move such as "e2e4", and a third for "a7a8n". To castle, name the rook's square. For any Game.
void tapMove(Game& game, const std::string& move);

// The rest look into the game, which must be the one in this process.
cgChessBoardScript& matchBoard();
// Until a player here may move or the game has ended.
void waitForTurn(Game& game);
// Taps each move and waits for the next turn. Throws when a move is not made, or when figuresAstray() finds any.
void playMoves(Game& game, const std::string& moves);
// Says where the figures, proxies or flags differ from the rules board; empty when they do not.
std::string figuresAstray();

} // namespace kestrava
