// The board controller in a real battle scene, driven by taps and keys.
#include "chess/board.h"
#include "chess/notation.h"
#include "driver/battle.h"
#include "driver/journey.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "figures/figure_weapon_controller.h"
#include "match/global_events.h"
#include "match/modes_controller.h"
#include "match/square_script.h"
#include "platform/input/device.h"
#include "platform/ui/text.h"
#include "player/character.h"
#include "player/experience_accounter.h"
#include "player/items_service.h"
#include "player/player_data.h"

#include <algorithm>

namespace kestrava {
namespace {

// Shared ground for the board tests: it opens a battle, keeps the results the board reports and
// looks up figures by square name.
class BoardTest : public Journey {
protected:
    Game& begin(const std::string& side = "White", const std::string& clock = "Standard 30") {
        Game& game = start(openBattle());
        // Subscribed before the battle begins, so that no result can slip by unrecorded.
        matchBoard().battleEnded.add([this](BattleResult result) { results.push_back(result); });
        beginBattle(game, side, clock);
        // The game is handed over only when a move can be made, so a test can tap at once.
        waitForTurn(game);
        return game;
    }

    // Looks the figure up through its square, so it shows where the figures think they stand, not
    // what the rules' board says. An empty square gives an empty reference.
    static Ref<figureMover> figureOn(const std::string& square) {
        return matchBoard()._getSquare(square)->holder()->figure;
    }

    static std::string positionText() { return matchBoard().liveBoard().boardToString(); }

    // A list and not just the last value, so that a battle ending twice shows up as two entries.
    std::vector<BattleResult> results;
};

TEST_F(BoardTest, AConcededGameTakesNoEngineReplyNoTickNoTimeOutAndNoSecondResult) {
    Game& game = begin();
    // The move gives the turn to the engine, so the player concedes while a reply is still due.
    tapMove(game, "e2e4");
    game.tap("Menu");
    game.tap("Concede");
    game.tap("Yield");
    ASSERT_EQ(results, std::vector{BattleResult::Lose});

    const std::string clock = findComponent<ModesController>()->timer->text;
    // The search runs on a duplicate to leave the live board alone. The argument false asks for
    // black's moves, the side whose reply is due.
    MoveList reply = matchBoard().liveBoard().duplicate()->findStrictLegalMoves(false);
    // Delivers that reply by hand, as if the engine had finished just after the concession.
    matchBoard()._engineCallback(reply);
    GlobalEvents::TimeIsOut.raise();
    // Long enough for a running clock to show a different text, and for a leftover reply or
    // time-out to take effect.
    game.wait(40);
    EXPECT_EQ(findComponent<ModesController>()->timer->text, clock);
    // The one move is the player's e2e4, so the late reply was dropped.
    EXPECT_EQ(matchBoard().GetMoves().size(), 1u);
    EXPECT_EQ(results, std::vector{BattleResult::Lose});
    EXPECT_EQ(matchBoard().endReason, "You conceded");
    EXPECT_EQ(PlayerData::Account->History, std::vector{BattleResult::Lose});
}

TEST_F(BoardTest, AMateEndsTheGameBeforeATimeOutOrADrawCanFollow) {
    Game& game = begin("Two players");
    playMoves(game, "f2f3 e7e5 g2g4 d8h4");
    GlobalEvents::TimeIsOut.raise();
    game.wait(1);
    // Black gives the mate, yet the result is a win: with two players at one device, a mate counts
    // as won whichever side gives it.
    EXPECT_EQ(results, std::vector{BattleResult::Win});
    EXPECT_EQ(matchBoard().endReason, "Checkmate by Black");
    EXPECT_EQ(PlayerData::Account->History, std::vector{BattleResult::Win});
}

// Everything that the characters on the board have earned, in both sides' progress.
std::map<Character*, std::pair<CharacterProgress, CharacterProgress>> earnings() {
    std::map<Character*, std::pair<CharacterProgress, CharacterProgress>> all;
    // Inactive figures are included because a captured figure is switched off and would otherwise
    // drop out of the second snapshot. The progress is copied, so later earnings do not change a
    // snapshot already taken.
    for (const Ref<figureMover>& figure : findComponents<figureMover>(Include::Inactive)) {
        if (Character* character = figure->thisCharacter)
            all[character] = {character->progress(false), character->progress(true)};
    }
    return all;
}

// A game that ends in mate, pasted in: the game ends, and neither the profile nor any figure gains by it.
TEST_F(BoardTest, APastedMateEndsTheGameAndBooksNothing) {
    Game& game = begin("Two players");
    const auto before = earnings();
    // The game contains captures, checks and a mate, so the counters checked below would have
    // something to show if pasted moves were booked.
    device().setClipboardText("1. e4 e5 2. Nf3 d6 3. Bc4 Bg4 4. Nc3 g6 5. Nxe5 Bxd1 6. Bxf7+ Ke7 7. Nd5# 1-0");
    game.key("Ctrl+V");
    game.wait(1);
    ASSERT_TRUE(matchBoard().gameEnded());
    EXPECT_EQ(matchBoard().endReason, "Checkmate by White");
    // The end is still announced to listeners. It is only the profile's history and statistics
    // that stay untouched.
    EXPECT_EQ(results, std::vector{BattleResult::Win});
    EXPECT_TRUE(PlayerData::Account->History.empty());
    const PlayerStats& stats = PlayerData::Account->PlayerStats;
    EXPECT_EQ(stats.totalGamesWon + stats.totalGamesLost + stats.totalGamesTie, 0);
    EXPECT_EQ(stats.totalKills, 0);
    EXPECT_EQ(stats.totalFirstBlood, 0);
    EXPECT_EQ(stats.totalChecks, 0);
    const auto after = earnings();
    // Equal sizes come first, since looking up a character that is missing from the second
    // snapshot would throw.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [character, progress] : before) {
        // Experience is compared on its own first, so that a failure prints the two numbers. The
        // whole progress follows below.
        EXPECT_EQ(after.at(character).first.Experience, progress.first.Experience) << character->characterName;
        EXPECT_EQ(after.at(character).second.Experience, progress.second.Experience) << character->characterName;
        EXPECT_TRUE(after.at(character) == progress) << "no kill or achievement for " << character->characterName;
    }
}

// Pasted to one move before mate: the mate played here books no result and no king's kill, but its capture counts.
TEST_F(BoardTest, AfterAPasteOnlyTheMovesPlayedHereCountAndTheBattleBooksNoResult) {
    Game& game = begin("Two players");
    // The pasted part holds one capture, the pawn on d4, and stops with white ready to play Qxf7
    // mate.
    device().setClipboardText("1. e4 e5 2. d4 exd4 3. Bc4 Nc6 4. Qh5 Nf6");
    game.key("Ctrl+V");
    waitForTurn(game);
    // Fetched while the queen is still on h5, since the move empties that square.
    const Ref<figureMover> queen = figureOn("h5");
    const bool own = queen->playerType == PlayerType::Player;
    // The flag true selects the opposing side's progress, so an own queen needs false. This is a
    // reference and follows the booking, while before is a copy and keeps the old numbers.
    CharacterProgress& progress = queen->thisCharacter->progress(!own);
    const CharacterProgress before = progress;

    playMoves(game, "h5f7");
    ASSERT_TRUE(matchBoard().gameEnded());
    EXPECT_EQ(results, std::vector{BattleResult::Win});
    EXPECT_TRUE(PlayerData::Account->History.empty());
    const PlayerStats& stats = PlayerData::Account->PlayerStats;
    EXPECT_EQ(stats.totalGamesWon, 0);
    EXPECT_EQ(stats.totalKills, 1) << "the pawn taken on f7, not the one on d4";
    EXPECT_EQ(stats.totalPawnKills, 1);
    // The pasted capture did not use up the first blood, which goes to the first capture played
    // here.
    EXPECT_EQ(stats.totalFirstBlood, 1);
    EXPECT_EQ(stats.totalChecks, 1);
    // The pawn's kill alone: no reward for the last move and no kill of the king.
    const int pawnKill = own ? ExperienceAccounter::ApplyMultiplayer(100, progress.CurIntelligence) : 100;
    EXPECT_EQ(progress.Experience, before.Experience + pawnKill);
    EXPECT_EQ(progress.KillsData[Characters::Role::Pawn][Characters::Class::None],
              before.KillsData[Characters::Role::Pawn][Characters::Class::None] + 1);
    // The mate leaves the count of kings unchanged, because the battle began from a paste.
    EXPECT_EQ(progress.KillsData[Characters::Role::King][Characters::Class::None],
              before.KillsData[Characters::Role::King][Characters::Class::None]);
}

TEST_F(BoardTest, EnPassantTakesThePawnItsFigureAndItsKillLikeAnyCapture) {
    Game& game = begin("Two players");
    playMoves(game, "e2e4 a7a6 e4e5 d7d5");
    // Both figures are taken down before the capture, as afterwards d5 no longer leads to the
    // pawn.
    const Ref<figureMover> taker = figureOn("e5");
    const Ref<figureMover> passed = figureOn("d5");
    CharacterProgress& progress = taker->thisCharacter->progress(false);
    const int experience = progress.Experience;

    playMoves(game, "e5d6");
    // The pawn taken stands on d5 while the capturing one lands on d6, so the square beside the
    // landing place has to be cleared as well.
    EXPECT_FALSE(figureOn("d5"));
    EXPECT_FALSE(passed->object().active());
    EXPECT_EQ(figureOn("d6"), taker);
    EXPECT_GT(progress.Experience, experience);
    // Exactly one entry, the class of the pawn's character, so the kill was booked once and for
    // the right victim.
    EXPECT_EQ(progress.KillsPerGame, std::vector{static_cast<int>(passed->thisCharacter->characterClass)});

    // The next figure to step there walks on: nobody waits on d5 to be fought.
    playMoves(game, "g8f6 d6c7 f6d5");
    // The knight's step to d5 must be recorded as an ordinary move. A figure left behind there
    // would have been met as an enemy.
    EXPECT_EQ(matchBoard().GetMoves().back()->capturedType, chess::empty);
    EXPECT_EQ(figuresAstray(), "");
}

TEST_F(BoardTest, LeavingInMidSearchStopsTheEngineAndTheNewBattleBeginsAfresh) {
    Game& game = begin();
    for (int round = 0; round < 3; ++round) {
        tapMove(game, "e2e4");
        // Makes sure the search is really running, so that the restart interrupts it and does not
        // merely come before or after it.
        game.waitUntil([] { return matchBoard().engineThinking(); }, 10);
        game.tap("Menu");
        game.tap("Restart");
        game.tap("Begin again");
        // Both the new board and its opening page must be there before the next battle can be set
        // up.
        game.waitUntil([] { return findComponent<cgChessBoardScript>() && findObject("Opening"); }, 10);
        game.wait(0.5f);
        beginBattle(game);
        // A reply from the search that was broken off would appear here as a move in a battle that
        // has none yet.
        EXPECT_TRUE(matchBoard().GetMoves().empty());
        EXPECT_TRUE(matchBoard().playerCanMove());
        EXPECT_EQ(figuresAstray(), "");
    }
    playMoves(game, "d2d4");
    // The player's move and one answer: the engine works normally after three interrupted
    // searches.
    EXPECT_EQ(matchBoard().GetMoves().size(), 2u);
}

TEST_F(BoardTest, BothSidesCanUnderPromoteByCapturingAndTheirNewFiguresFaceTheEnemy) {
    Game& game = begin("Two players");
    // The fifth letter names the new piece, b for a bishop and r for a rook. Both pawns promote by
    // taking the rook in the corner.
    playMoves(game, "a2a4 h7h5 a4a5 h5h4 a5a6 h4h3 a6b7 h3g2 b7a8b g2h1r");
    const MoveList& moves = matchBoard().GetMoves();
    // Counting from 0, the ninth and tenth moves are the two promotions, white's and then black's.
    EXPECT_EQ(moves[8]->promotionedType, chess::bishop);
    EXPECT_EQ(moves[9]->promotionedType, chess::rook);
    // The figure's role holds type and colour together, and true stands for white.
    EXPECT_EQ(figureOn("a8")->role, chess::codeOf(chess::bishop, true));
    EXPECT_EQ(figureOn("h1")->role, chess::codeOf(chess::rook, false));
    // One step along a diagonal and one along a rank, which the pawns they came from could not
    // have made.
    playMoves(game, "a8b7 h1g1"); // and they walk on as what they became
}

TEST_F(BoardTest, TheDeveloperKeysAreNotThereForAPlayer) {
    Game& game = begin("Two players");
    // White's king and rook have a clear path here, so a castling key that still worked would have
    // a move to make, and there are moves for a take-back to undo.
    playMoves(game, "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6");
    const std::string before = positionText();
    for (const char* key : {"U", "V", "F1"}) game.key(key);
    EXPECT_EQ(positionText(), before);
    EXPECT_EQ(matchBoard().GetMoves().size(), 6u);
}

class DeveloperBoardTest : public BoardTest {
protected:
    // The option is set in the constructor, before a test starts the game with it.
    DeveloperBoardTest() { options.developer = true; }
};

TEST_F(DeveloperBoardTest, TakingBackAndCastlingByKeyKeepFiguresAndHistoryInStep) {
    Game& game = begin("Two players");
    playMoves(game, "e2e4 d7d5 e4d5 g8f6 g1f3 f6d5 f1c4 b8c6");
    // Takes back the last of eight moves, b8c6.
    game.key("U");
    waitForTurn(game);
    EXPECT_EQ(matchBoard().GetMoves().size(), 7u);
    // The positions kept are one more than the moves: the starting one and one after each move. A
    // take-back has to shorten both lists together.
    EXPECT_EQ(matchBoard().charactersPositions.size(), 8u);
    EXPECT_EQ(figuresAstray(), "");
    EXPECT_FALSE(matchBoard().whiteTurnToMove);

    // The pawn can go to c6 only because the knight that stood there is back on b8.
    playMoves(game, "c7c6");
    // Castles for white. That makes nine moves: the seven left, c7c6 and this one.
    game.key("V");
    waitForTurn(game);
    ASSERT_EQ(matchBoard().GetMoves().size(), 9u);
    // The move must be recorded as a castling and not as a plain king's move, hence the check of
    // its type.
    EXPECT_TRUE(dynamic_cast<const cgCastlingMove*>(matchBoard().GetMoves().back().get()));
    EXPECT_EQ(figuresAstray(), "");
    playMoves(game, "e7e6 d2d3");
}

TEST_F(DeveloperBoardTest, PastingAGameSetsItOutAndPlayGoesOnButCtrlVIsNotAlsoV) {
    Game& game = begin("Two players");
    // A different game is on the board first, so the paste has to replace a position and not
    // merely fill an untouched board.
    playMoves(game, "g1f3 g8f6 g2g3 g7g6 f1g2 f8g7");
    // Pasted at a position where white could castle: the paste alone is played, not also a castling.
    device().setClipboardText("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Bxc6 dxc6");
    game.key("Ctrl+V");
    waitForTurn(game);
    // The pasted game has eight single moves. A ninth would mean that the V in Ctrl+V had also
    // castled.
    EXPECT_EQ(matchBoard().GetMoves().size(), 8u);
    EXPECT_EQ(matchBoard().charactersPositions.size(), 9u);
    EXPECT_EQ(figuresAstray(), "");
    // Castling by hand is entered as the king going to the rook's square.
    playMoves(game, "e1h1 c8g4");

    const std::string before = positionText();
    // An empty text, one that is no game, and one whose first move is illegal: each must leave the
    // board as it was, with no part of it played.
    for (const char* text : {"", "not a game at all", "1. Ke2?? 2. zz9"}) {
        device().setClipboardText(text);
        game.key("Ctrl+V");
        EXPECT_EQ(positionText(), before) << text;
        EXPECT_EQ(matchBoard().GetMoves().size(), 10u) << text;
    }
    playMoves(game, "d2d3");

    // Online neither a paste nor the developer's keys touch the board.
    matchBoard().Mode = cgChessBoardScript::BoardMode::Multiplayer;
    // Taken after d2d3, which brought the count to eleven, the number expected again below.
    const std::string online = positionText();
    device().setClipboardText("1. e4 e5");
    for (const char* key : {"Ctrl+V", "U", "V"}) game.key(key);
    EXPECT_EQ(positionText(), online);
    EXPECT_EQ(matchBoard().GetMoves().size(), 11u);
}

TEST_F(DeveloperBoardTest, AgainstTheEngineAPasteOrATakeBackHandsTheTurnToWhoeverIsToMove) {
    Game& game = begin();
    // Three single moves leave black to move, which is the engine's side. The paste must therefore
    // set the engine going, and waitForTurn returns when it has answered.
    device().setClipboardText("1. e4 e5 2. Nf3");
    game.key("Ctrl+V");
    waitForTurn(game);
    EXPECT_EQ(matchBoard().GetMoves().size(), 4u); // the engine has answered for black
    EXPECT_EQ(matchBoard().charactersPositions.size(), 5u);
    EXPECT_EQ(figuresAstray(), "");

    // The count falls from four to three, leaving the engine to move, and its new answer brings it
    // back to four.
    game.key("U"); // takes back the engine's answer, which it gives again
    waitForTurn(game);
    EXPECT_EQ(matchBoard().GetMoves().size(), 4u);
    EXPECT_EQ(figuresAstray(), "");
    playMoves(game, "d2d4");
    // The player's move and one more answer, so just one search followed the take-back.
    EXPECT_EQ(matchBoard().GetMoves().size(), 6u);
}

TEST_F(DeveloperBoardTest, TheEnginePromotesToAQueenWithoutAskingAnybody) {
    Game& game = begin();
    // Black's pawn on c2 takes on b1 or d1, whichever the engine likes, and becomes a queen.
    device().setClipboardText("1. h3 b5 2. h4 b4 3. h5 b3 4. h6 bxc2 5. hxg7");
    game.key("Ctrl+V");
    waitForTurn(game);
    ASSERT_EQ(matchBoard().GetMoves().size(), 10u);
    const cgSimpleMove& promotion = *matchBoard().GetMoves().back();
    // If the engine had moved something else the checks below would prove nothing, so the test
    // stops here unless it was the pawn on c2.
    ASSERT_EQ(matchBoard().liveBoard().SquareNames[promotion.from], "c2");
    EXPECT_EQ(promotion.promotionedType, chess::queen);
    // The board itself must hold a black queen, not only the record of the move.
    EXPECT_EQ(matchBoard().liveBoard().squares[promotion.to], chess::codeOf(chess::queen, false));
    const Ref<SceneObject> menu = findObject("Promotion");
    // The menu may be missing or hidden, since either way nobody is being asked.
    EXPECT_TRUE(!menu || !menu->activeInScene());
    EXPECT_EQ(figuresAstray(), "");
}

TEST_F(BoardTest, TheEnginesFiguresKeepTheirDefaultWeaponsAfterAnOnlineMatchAndACopyShowsEachOnce) {
    // What an online opponent wore is still there.
    EnemyData::EquipmentMap.emplace();
    Game& game = begin();
    game.wait(0.5f); // the models come in over frames
    const ItemsService& items = *ItemsService::Instance;
    int armed = 0;
    // One square for each kind of piece, all on the engine's side.
    for (const char* square : {"a7", "b8", "c8", "d8", "e8", "h8"}) {
        const Ref<figureMover> figure = figureOn(square);
        ASSERT_EQ(figure->playerType, PlayerType::Computer);
        const auto weapons = figure->object().get<FigureWeaponController>();
        const Character& character = *figure->thisCharacter;
        // Whether a figure should be armed is worked out from the default items themselves: a
        // weapon for its class and its clan. Figures with no such item must stay empty-handed.
        const bool armedByDefault = std::ranges::any_of(items.GetDefaultItems(), [&](const ItemPtr& item) {
            return item->slot == EItemSlot::Weapon && item->classRequired == character.characterClass &&
                   item->clan == character.characterClan;
        });
        armed += armedByDefault;
        EXPECT_EQ(weapons->Weapons[0].empty(), !armedByDefault) << square;
        EXPECT_TRUE(weapons->Weapons[1].empty()) << square;
    }
    // Without at least one armed figure the loop would pass even if no weapon were ever shown.
    EXPECT_GT(armed, 0);
    // The map is static and outlives the scene, so it is cleared again for the tests that follow.
    EnemyData::EquipmentMap.reset();

    // As the arena copies a figure: its models come along, and none are loaded again.
    const Ref<figureMover> original = figureOn("e2");
    const auto models = [](const SceneObject& figure) {
        std::size_t count = 0;
        for (const Ref<SceneObject>& root : figure.get<FigureWeaponController>()->weaponRoots)
            count += root->childCount();
        return count;
    };
    // Guards the comparison below, which would also hold for two figures without models.
    ASSERT_GT(models(original->object()), 0u);
    const Ref<SceneObject> copy = original->object().copy();
    // Gives a second load the time to finish, so that doubled models would be counted.
    game.wait(0.5f);
    EXPECT_EQ(models(*copy), models(original->object()));
    copy->destroyNow();
}

TEST_F(BoardTest, OnlyTheLastWeaponAskedForArrivesAndOtherItemsLeaveTheWeaponsAlone) {
    Game& game = begin();
    game.wait(0.5f);
    const Ref<figureMover> figure = figureOn("e1");
    const auto weapons = figure->object().get<FigureWeaponController>();
    // Lists the models of both sets by name. One that was destroyed but is still listed shows as
    // "(gone)", so a change is noticed even when the count stays the same.
    const auto models = [&] {
        std::vector<std::string> names;
        for (const auto& set : weapons->Weapons)
            for (const Ref<SceneObject>& model : set) names.push_back(model ? model->name : "(gone)");
        return names;
    };
    ASSERT_FALSE(weapons->Weapons[0].empty());

    // Anything but a weapon, worn in a place numbered 1, is no weapon of set 1.
    const ItemList all = ItemsService::Instance->GetAllItems();
    const auto notWeapon =
        std::ranges::find_if(all, [](const ItemPtr& item) { return item->slot != EItemSlot::Weapon; });
    ASSERT_NE(notWeapon, all.end());
    // A copy, because the item in the list is shared and its slot is about to be changed.
    ItemPtr armour = std::make_shared<Item>(**notWeapon);
    // The place number 1 is the one that weapons of the first set use, so only the kind of slot
    // tells this item from a weapon.
    armour->slot1 = Slot(armour->slot, 1);
    const std::vector<std::string> before = models();
    // Putting on, taking off and loading are tried in turn, since each could touch the weapons by
    // itself.
    weapons->OnWeaponEquipped(figure->thisCharacter, armour);
    weapons->OnWeaponUnequipped(figure->thisCharacter, armour);
    weapons->WeaponInstantiate(armour, true);
    game.wait(0.5f);
    EXPECT_EQ(models(), before);

    // Two weapons asked for one after the other: the first one's models, still on their way, are dropped.
    std::vector<ItemPtr> blades;
    // Copied for the same reason, and limited to the class of the figure's own character.
    for (const ItemPtr& item : all)
        if (item->slot == EItemSlot::Weapon && item->classRequired == figure->thisCharacter->characterClass)
            blades.push_back(std::make_shared<Item>(*item));
    ASSERT_GE(blades.size(), 2u);
    for (const ItemPtr& blade : blades) blade->slot1 = Slot(EItemSlot::Weapon, 1);
    // The second request follows with no frame in between, so the first one's models have not
    // arrived when it is replaced.
    weapons->WeaponInstantiate(blades[0], true);
    weapons->WeaponInstantiate(blades[1], true);
    game.wait(0.5f);
    std::size_t roots = 0;
    for (const Ref<SceneObject>& root : weapons->weaponRoots) roots += root->childCount();
    // Each model hanging on the figure must be listed in a set. Models of the first weapon that
    // arrived late would hang there unlisted and make the numbers differ.
    EXPECT_EQ(weapons->Weapons[0].size() + weapons->Weapons[1].size(), roots);
    // At most one model for each place to hold one, so the two weapons have not been added
    // together.
    EXPECT_LE(weapons->Weapons[0].size(), weapons->weaponRoots.size());
}

} // namespace
} // namespace kestrava
