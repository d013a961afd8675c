// cgChessBoardScript: the match's board controller. It owns the live rules board, turns taps into moves, runs each turn
// until the figures stand still, asks the engine, ends the game, and steps through it afterwards.
#pragma once

#include "chess/notation.h"
#include "chess/piece.h"
#include "match/battle_judge.h"
#include "match/engine_desk.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "player/enumerations.h"
#include "shell/sound_manager.h"

#include <functional>
#include <optional>
#include <span>

namespace kestrava {

class AchievementManager;
class BoardCreator;
class Camera;
class FatalityController;
class FigureHolder;
class MenuController;
class ModesController;
class NetworkManager;
class PromotionController;
class RemoteCallView;
class SecondScenePositionController;
class Text;
class cgChessPieceScript;
enum class CallSender;
class cgSquareScript;
class figureMover;
struct Character;

class cgChessBoardScript : public Component {
public:
    enum class BoardMode { Undefined, PlayerVsPlayer, PlayerVsEngine, EngineVsPlayer, EngineVsEngine, Multiplayer };
    using Sound = SoundManager::SoundsNames;
    using Piece = Ref<cgChessPieceScript>;

    // ---- The board and its sides (chess_board_script.cpp)

    // Without a board, on the live one; with Undefined, in the mode that is set.
    void start(const BoardPtr& customBoard = {}, BoardMode mode = BoardMode::Undefined);
    // Makes it the live board and sets the proxies out on it. The figures are left alone.
    void setBoardTo(BoardPtr board);
    const cgBoard& liveBoard() const { return *_abstractBoard; }
    const MoveList& GetMoves() const;

    bool online() const { return Mode == BoardMode::Multiplayer; }
    // Whether somebody at this device plays that side.
    bool humanPlays(bool white) const;
    // During a turn it still answers for the side that has just moved.
    bool playerCanMove() const { return !_gameEnded && humanPlays(whiteTurnToMove); }

    std::vector<Ref<cgSquareScript>> getSquares() const;
    std::vector<Ref<FigureHolder>> getFigureHolders() const;
    Ref<cgSquareScript> _getSquare(std::string_view name) const;
    Ref<cgSquareScript> squareAt(Square index) const;
    Piece _getPieceOn(std::string_view name) const;
    Piece GetMoveFigureIndex(Square index) const;

    // Where white looks, in the world.
    vec3 ForwardDirection() const;
    bool Is2D() const { return shownIn2D; }
    void OnButton2DClicked();
    void playSound(Sound name, Ref<AudioSource> source = {}) const;

    // ---- Taps (board_input.cpp)

    void _pieceDown(Piece piece);
    void _pieceUp(Piece piece);
    // None until a piece is tapped, and again once it has moved.
    Piece selectedPiece() const { return _downPiece; }
    // The square that a tap on that pixel would carry the selected piece to; none beside the board, and none where one
    // of the mover's own figures is drawn, which the tap selects instead.
    Ref<cgSquareScript> squareAimedAt(vec2 pixel) const;

    // ---- Turns (board_turns.cpp)

    void _makeMove(MovePtr move);
    void PieceMoveToSquare(Piece piece, Ref<cgSquareScript> newSquare, Ref<cgSquareScript> enPassantSquare = {});
    // From a move until the other side is to move.
    bool turnUnderWay() const { return turn.running(); }
    bool figureMoving() const;
    // Also ends a running cinematic.
    void SkipAnimations();
    void ShowLastMove();
    void UnhighlightMoves();

    // ---- The engine (board_engine.cpp)

    // The board must be the request's own. A new request calls off the one before.
    void MakeEngineMove(BoardPtr board, bool moveAsWhiteP, EngineDesk::Callback callback);
    void _engineCallback(MoveList moves);
    static MoveList _findAllMovesNear(const MoveList& moves, int spill);
    void SuggestMove();
    bool engineThinking() const { return engineDesk->busy(); }
    std::shared_ptr<cgEngine> getEngine() const { return _engine; }

    // ---- The end (board_ending.cpp)

    void _checkGameOver();
    void OnTimeOut();
    // Neither for a draw.
    void _gameOver(bool whiteWins, bool blackWins);
    // Ends the game with that result for the local player, and raises `battleEnded`. False if it had ended already, or
    // had never begun.
    bool endBattle(BattleResult result);
    bool gameBegan() const;
    // Stops everything that belongs to a running game, and reports nothing.
    void SetGameEnded();
    bool gameEnded() const { return _gameEnded; }
    Ref<FigureHolder> FindKing() const;
    // A battle into which a game was pasted books no result; of its moves, only those made here after the paste count.
    bool gamePasted() const { return _pastedMoves.has_value(); }
    std::span<const MovePtr> movesPlayedHere() const;

    // ---- Stepping through the game (board_history.cpp)

    void ClearCharacterPositions() { charactersPositions.clear(); }
    void RememberCharactersPotions();
    void SetCharactersIndexes(int position);
    // The figure on a square after that many moves. Of an army place in `promotionTypes`, the promoted figure.
    Ref<figureMover> GetCharacterByMove(int moveNumber, int moveTo, const std::vector<int>& promotionTypes) const;
    void SaveBoard();
    void PreviousMove();
    void NextMove();
    void GoToTheMove(int move);
    void PlaceAllFlags();
    void PlaceFigures();
    std::string GetMoveName(const cgSimpleMove& move) const;
    int GetLastMoveFigureIndex() const;
    // Puts another game from the same start in place of the running one, figures and all, and lets play go on.
    void replaceGame(const MoveList& moves);

    // ---- Online (board_remote.cpp). Every call of the other player is checked against the live board first.

    // Registers the receivers of the match's calls on `remoteCallView`.
    void listenForRemoteCalls();
    void sendStart();
    void Multiplayer_OfferDraw();
    // Why this player may not offer a draw now (an offer of theirs waits for its answer, or one was refused since
    // their last move), or null when they may.
    const char* whyNoDrawOffer() const;
    void Multiplayer_OfferDrawShowScreen();
    void Multiplayer_OfferDrawRefused();
    void Multiplayer_OpenVictoryScreen();
    void SendRPCSkip();
    void SendSkipByTap();
    // Why that call of that player would be dropped at this moment, or null when it counts.
    const char* whyDroppedNow(std::string_view call, int actor) const;

    // ---- Online time and ends (board_authority.cpp). The room's stream decides both, on each device alike.

    // The verdict over the stream as this device knows it; null before the match is set up.
    const Verdict* onlineVerdict() const;
    // Seconds on that side's clock by the room's time now; none offline.
    std::optional<double> onlineTimeLeft(bool white) const;
    // The flag of the side to move has fallen by the room's time: its move would come too late.
    bool onlineFlagFell() const;
    // Once a frame: says when this side may move, claims a fallen flag or an absence, and books an end that the stream
    // has decided once every call before it has run here.
    void settleOnline();
    // The room is gone. From the service that held it, the player was away for longer than it keeps a room: a loss,
    // unless the stream known here tells of another end. From another start of the service, the battle is lost to
    // both.
    void settleWithoutRoom(bool sameService);
    // This player gives the seat up while the battle goes on: a loss.
    void leaveBattle();

    // ---- For the developer's plain board (standalone.cpp)

    void ResetBoard();
    void RevertLastMove();
    void MainMenu();
    void FlipBoard();

    // ---- Settings

    BoardMode Mode = BoardMode::PlayerVsEngine;
    cgNotation::NotationType NotationType = cgNotation::NotationType::Algebraic;
    bool highlightLastMove = true;
    bool highlightLegalMoves = true;
    bool randomizeEarlyEngineMoves = true;
    bool startOnLoad = true;
    bool useMultiThreading = true;
    std::uint8_t searchDepthWeak = 4;
    std::uint8_t searchDepthStrong = 4;
    vec3 forwardDirection = axis::forward; // in the space of `chessPieceHolder`

    // ---- Wiring. All but the first three may be left unset.

    Ref<SceneObject> chessPieceHolder;
    Ref<SceneObject> chessSquareHolder;
    Ref<SceneObject> ChessPieceTemplate;
    Ref<SceneObject> figuresHolder;
    Ref<Text> moveLog;
    Ref<SceneObject> engineProgressBar; // shown while the engine thinks; its child "Fill" is an Image
    Ref<PromotionController> promotionController;
    Ref<MenuController> menuController;
    Ref<ModesController> modesController;
    Ref<AchievementManager> achievementManager;
    Ref<SoundManager> soundManager;
    Ref<AudioSource> audioSourceAlternative;
    Ref<AudioSource> audioSourceSecondAlternative;
    Ref<SceneObject> flipTarget;
    Ref<SceneObject> MainMenuTemplate;
    Ref<SceneObject> _gameOverScreen;
    Ref<RemoteCallView> remoteCallView;
    Ref<NetworkManager> networkManager;

    Event<bool> button2DClicked;
    Event<BattleResult> battleEnded;
    Event<Character*, PlayerType> characterTapped; // of any piece, the opponent's too

    // ---- State

    BoardPtr _abstractBoard;
    bool whiteTurnToMove = true; // follows the live board only at the end of a turn
    int movesMade = 0;
    // For the position after each number of moves, the army index on every square; -1 on an empty one.
    std::vector<std::vector<std::int8_t>> charactersPositions;
    std::string endReason; // for the player: "Checkmate" and the like

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    void placePieces();
    void retireDeadPieces();
    void _setDeadPiece(Piece piece);
    void _writeLog(const cgSimpleMove& move);

    void readPointer();
    void lightTargetsOf(const cgChessPieceScript& piece);
    MovePtr moveOfDrop();
    Ref<cgSquareScript> _findSquareAt(vec3 point) const;
    Ref<cgSquareScript> beaconAt(const Ray& ray) const;
    void dropSelection();
    void skipByTap();
    void _pieceUpping(MovePtr legalMove);
    void readShortcuts();
    void pasteGame();

    Routine TurnSwitch(MovePtr move);
    Routine choosePromotion(MovePtr move);
    void movePieces(const cgSimpleMove& move);
    void UpdateKillProgress(const figureMover& killer, const figureMover& victim);
    bool promotionPending() const;
    void abandonTurn();

    void askEngineIfToMove();
    Routine WaitMakeEngineMove(BoardPtr board, bool moveAsWhiteP, EngineDesk::Callback callback);
    void _engineSuggestion(const MoveList& moves);
    void callOffEngine();
    void showEngineProgress();

    BattleResult localResult(bool whiteWins, bool blackWins) const;
    void rewardLastMover(BattleResult result);

    void showPosition();

    struct RemoteState {
        bool offerSent = false;     // our draw offer awaits an answer
        bool offerReceived = false; // theirs does
        int promotingActor = 0;     // whose promotion is pending
        Square promotionFrom = 0;
        Square promotionTo = 0;
        // How many moves a side had made when its last offer was refused: it may offer again after its next one.
        int ourMovesAtRefusal = -1;
        int theirMovesAtRefusal = -1;
        int turnBeginsSentFor = -1;            // the number of moves at our last TurnBegins
        std::optional<std::int64_t> lastClaim; // the room's time
    };
    // Whether the end that the stream has decided keeps this call, of that serial, from running.
    bool endedBefore(std::int32_t serial) const;
    void book(const BattleEnd& end);
    // The verdict over the stream's first `judged` entries.
    struct JudgedStream {
        std::optional<Verdict> verdict;
        std::size_t judged = 0;
    };
    mutable JudgedStream judgedStream;
    void sendMove(const MovePtr& move);
    void CreateRPCMove(const cgSimpleMove& move);
    void receiveMove(int sender, const MovePtr& move, int fatalityIndex);
    CallSender senderOf(int actor) const;
    bool remoteCallsWait() const;
    int movesMadeBy(bool ours) const;
    bool offerBarred(bool ours) const;
    // The receivers of listenForRemoteCalls: moves and the start; cinematics, promotions and skips; offers and ends.
    void listenForMoves(RemoteCallView& view, const std::function<bool()>& afterTheTurn);
    void listenForTurnExtras(RemoteCallView& view, const std::function<bool()>& afterTheTurn);
    void listenForOffers(RemoteCallView& view, const std::function<bool()>& afterTheTurn);
    RemoteState remote;

    BoardPtr _lastAbstractBoard; // the whole game, while the live board is stepped through it
    std::shared_ptr<cgEngine> _engine;
    Uncopied<EngineDesk> engineDesk;
    RoutineHandle engineRequest;
    RoutineHandle turn;
    std::vector<Ref<cgSquareScript>> _squares;
    std::vector<Ref<FigureHolder>> _figureHolders;
    std::vector<Piece> _livePieces;
    std::vector<Piece> _deadPieces;
    Piece _downPiece; // the selected one
    Ref<Camera> _camera;
    Ref<SecondScenePositionController> _scenePositionController;
    Ref<FatalityController> fatalityController;
    int _loggedMoves = 0;
    bool chessTaken = false; // the selected piece is held: the next tap carries it
    bool pastingKeyHeld = false;
    bool isFlagsPlaced = false;
    bool shownIn2D = false;
    bool _gameEnded = false;
    std::optional<std::size_t> _pastedMoves; // how many moves the history held after the last paste
};

} // namespace kestrava
