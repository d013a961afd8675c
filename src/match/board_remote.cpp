// The remote calls of an online match. A move is never made here first: it goes to both players, and each makes it as
// it arrives, the sender at once. A call counts only from the opponent seated when the match was set up, or from this
// player, and only at a moment of the match when it can come (remote_call_rules.h); what it carries is then checked
// against the live board. Anything that could not have come from a fair opponent at that moment is logged and dropped.
#include "chess/board.h"
#include "figures/fatality_controller.h"
#include "figures/second_scene_position_controller.h"
#include "match/chess_board_script.h"
#include "match/game_manager.h"
#include "match/menu_controller.h"
#include "match/promotion_controller.h"
#include "match/remote_call_rules.h"
#include "online/network_manager.h"
#include "platform/core/log.h"
#include "platform/realtime/remote_call_view.h"

#include <typeinfo>

namespace kestrava {
namespace {

using Byte = std::uint8_t;

constexpr int fullCircle = 360; // degrees
// More captures than a game can hold: an index beyond it is a peer's invention.
constexpr int mostArenaEntries = 64;

// Piece codes are signed but travel as unsigned bytes. The step through int8_t restores the sign:
// 255 becomes -1, where a direct cast would leave 255.
PieceCode signedOf(Byte byte) {
    return static_cast<PieceCode>(static_cast<std::int8_t>(byte));
}

// The inverse of signedOf. The conversion wraps modulo 256, so -3 goes out as 253 and comes back
// as -3.
Byte byteOf(std::int8_t value) {
    return static_cast<Byte>(value);
}

// Byte is unsigned, so the upper bound is enough. A peer can put any value up to 255 in the byte,
// while the board has indices 0 to 63.
bool isSquare(Byte square) {
    return square < 64;
}

// It returns void so that a receiver can log and leave in one statement, as in "return
// dropped(...)".
void dropped(const char* call, int sender, const char* why) {
    Log::debug("Dropped the remote call {} of player {}: {}", call, sender, why);
}

// Registers a receiver that runs only for a call that counts at this moment of the match, from its sender.
template <class... Args>
void receiveCounted(RemoteCallView& view, Ref<cgChessBoardScript> board, const char* call, auto run,
                    std::function<bool()> ready = {}) {
    // Args must be the wire types in the order in which the sender passes them. The optional ready
    // predicate goes to the view and says when the call may run; without one the receiver asks for
    // no delay.
    view.receive<Args...>(
        call,
        [board, call, run](int sender, const Args&... arguments) {
            // Asked inside the handler, so the call is judged by the state of the match when it
            // runs, not when the receiver was registered. A null answer means that the call
            // counts.
            if (const char* why = board->whyDroppedNow(call, sender)) return dropped(call, sender, why);
            run(sender, arguments...);
        },
        std::move(ready));
}

// The fields that every kind of received move carries alike.
MovePtr received(std::shared_ptr<cgSimpleMove> move, Byte captured, bool promotioned, Byte promotionedType,
                 std::int32_t val) {
    // The pointer is to the base type, but the object stays a castling or en passant move, and
    // receiveMove compares that kind. Of the four fields set here, receiveMove carries over only
    // val; the captured type comes from the board's own move.
    move->capturedType = signedOf(captured);
    move->promotioned = promotioned;
    move->promotionedType = signedOf(promotionedType);
    move->val = val;
    return move;
}

} // namespace

// Sets up the receivers and the two local events that cause sends. Both events are removed before
// they are added, so running this again leaves one subscription and not two sends for each event.
void cgChessBoardScript::listenForRemoteCalls() {
    if (!remoteCallView) return;
    // The predicate is shared by the receivers that must not run into a turn still being played.
    // Those that act on the running turn itself, such as skips and the promotion choice, are
    // registered without it.
    const Ref<cgChessBoardScript> self(this);
    // A call waits until the turn before it has ended: the players' cinematics need not last alike.
    const std::function<bool()> afterTheTurn = [self] { return !self || !self->remoteCallsWait(); };
    listenForMoves(*remoteCallView, afterTheTurn);
    listenForTurnExtras(*remoteCallView, afterTheTurn);
    listenForOffers(*remoteCallView, afterTheTurn);

    if (const Ref<FatalityController> director = findComponent<FatalityController>()) {
        director->ONSkip.remove(this);
        director->ONSkip.add(this, &cgChessBoardScript::SendRPCSkip);
    }
    if (promotionController) {
        promotionController->figureChosen.remove(this);
        // The choice is not applied here. It goes to both players, and the SetPromotionIndex
        // receiver stores it and ends the wait on each side, the chooser's included.
        promotionController->figureChosen.add(this, [this](int choice) {
            if (online()) remoteCallView->send("SetPromotionIndex", Audience::All, Keeping::Kept, std::int32_t{choice});
        });
    }
}

// Each kind of move has its own call, because each carries different squares. The three receivers
// check the squares, rebuild the move and hand it to receiveMove. Their parameter order must stay
// that of CreateRPCMove, and a field added there must be added here in both the lambda and the
// type list.
void cgChessBoardScript::listenForMoves(RemoteCallView& view, const std::function<bool()>& afterTheTurn) {
    const Ref<cgChessBoardScript> self(this);
    // The first argument is an empty placeholder that sendStart fills with wire::None. This call
    // has no ready predicate, so it does not wait for a turn to end.
    receiveCounted<wire::None, std::int32_t>(view, self, "start", [self](int sender, wire::None, std::int32_t mode) {
        if (mode != static_cast<int>(BoardMode::Multiplayer)) return dropped("start", sender, "another mode");
        self->start({}, BoardMode::Multiplayer);
    });

    const auto simpleMove = [self](int sender, Byte captured, Byte from, Byte positional, bool promotioned,
                                   Byte promotionedType, Byte to, std::int32_t val, std::int32_t fatalityIndex) {
        // Checked before anything is built, so a byte such as 200 never reaches a move.
        if (!isSquare(from) || !isSquare(to)) return dropped("RPC_makeSimpleMove", sender, "no such square");
        self->receiveMove(sender,
                          received(std::make_shared<cgSimpleMove>(from, to, static_cast<std::int8_t>(positional)),
                                   captured, promotioned, promotionedType, val),
                          fatalityIndex);
    };
    receiveCounted<Byte, Byte, Byte, bool, Byte, Byte, std::int32_t, std::int32_t>(view, self, "RPC_makeSimpleMove",
                                                                                   simpleMove, afterTheTurn);

    const auto castlingMove = [self](int sender, Byte captured, Byte from, Byte positional, Byte secondFrom,
                                     Byte secondTo, bool promotioned, Byte promotionedType, Byte to, std::int32_t val,
                                     std::int32_t fatalityIndex) {
        // The rook's squares are checked for range only. receiveMove matches the king's squares
        // and the kind of move, and then plays the board's own castling move with its own rook
        // squares.
        if (!isSquare(from) || !isSquare(to) || !isSquare(secondFrom) || !isSquare(secondTo))
            return dropped("RPC_makeCaslingMove", sender, "no such square");
        self->receiveMove(sender,
                          received(std::make_shared<cgCastlingMove>(from, to, static_cast<std::int8_t>(positional),
                                                                    secondFrom, secondTo),
                                   captured, promotioned, promotionedType, val),
                          fatalityIndex);
    };
    receiveCounted<Byte, Byte, Byte, Byte, Byte, bool, Byte, Byte, std::int32_t, std::int32_t>(
        view, self, "RPC_makeCaslingMove", castlingMove, afterTheTurn);

    const auto enPassantMove = [self](int sender, Byte captured, Byte from, Byte positional, Byte attackSquare,
                                      bool promotioned, Byte promotionedType, Byte to, std::int32_t val,
                                      std::int32_t fatalityIndex) {
        // attackSquare is the square of the pawn that is taken, which is not the square the
        // capturing pawn lands on. As with castling, the value used for play is that of the
        // board's own move.
        if (!isSquare(from) || !isSquare(to) || !isSquare(attackSquare))
            return dropped("RPC_makeEnPassantMove", sender, "no such square");
        self->receiveMove(
            sender,
            received(std::make_shared<cgEnPassantMove>(from, to, static_cast<std::int8_t>(positional), attackSquare),
                     captured, promotioned, promotionedType, val),
            fatalityIndex);
    };
    receiveCounted<Byte, Byte, Byte, Byte, bool, Byte, Byte, std::int32_t, std::int32_t>(
        view, self, "RPC_makeEnPassantMove", enPassantMove, afterTheTurn);
}

// These calls surround a move: the arena and the announcement of a promotion come before it, the
// chosen figure and the skips while it is played. The first two wait for the previous turn; the
// others must act during the running one.
void cgChessBoardScript::listenForTurnExtras(RemoteCallView& view, const std::function<bool()>& afterTheTurn) {
    const Ref<cgChessBoardScript> self(this);
    receiveCounted<std::int32_t, std::int32_t>(
        view, self, "SetFatalityData",
        [self](int sender, std::int32_t place, std::int32_t rotation) {
            // The place must be an index into the arena's list and the rotation must lie between 0
            // and 359, so 360 is refused. Both are signed on the wire, hence the tests for
            // negative values.
            const Ref<SecondScenePositionController> arena = self->_scenePositionController;
            if (!arena || place < 0 || place >= std::ssize(arena->secondSceneFatalitiesData) || rotation < 0 ||
                rotation >= fullCircle)
                return dropped("SetFatalityData", sender, "no such place in the arena");
            arena->SetFatalityData(place, rotation);
        },
        afterTheTurn);

    receiveCounted<Byte, Byte>(
        view, self, "SetPromotionChoosing",
        [self](int sender, Byte from, Byte to) {
            cgChessBoardScript& board = *self;
            if (!board.promotionController) return;
            // The range tests must stay first: the short circuit keeps a bad from out of the index
            // into squares. Then a pawn must stand there, and the board must agree that this step
            // promotes.
            const bool promotes = isSquare(from) && isSquare(to) &&
                                  chess::typeOf(board._abstractBoard->squares[from]) == chess::pawn &&
                                  board._abstractBoard->promotes(cgSimpleMove(from, to));
            if (!promotes) return dropped("SetPromotionChoosing", sender, "no promotion");
            // receiveMove compares these three with the move that follows. A promotion announced
            // by one player, or for other squares, does not vouch for it.
            board.remote.promotingActor = sender;
            board.remote.promotionFrom = from;
            board.remote.promotionTo = to;
            board.promotionController->RememberPromotion(board._abstractBoard, board.GetMoveFigureIndex(from), to);
        },
        afterTheTurn);

    // Never waits: the turn that it ends is waiting for it.
    receiveCounted<std::int32_t>(view, self, "SetPromotionIndex", [self](int sender, std::int32_t choice) {
        cgChessBoardScript& board = *self;
        // The range is tested by piece code and pawn is ruled out by itself, so what passes can be
        // stored as the promotion's piece code below.
        const bool choosable = choice >= chess::rook && choice <= chess::queen && choice != chess::pawn;
        if (!choosable) return dropped("SetPromotionIndex", sender, "no such choice");
        // The choice is stored before figureChoosing is lowered, since choosePromotion waits on
        // that flag and then reads curFigureIndex.
        board.promotionController->curFigureIndex = choice;
        board._abstractBoard->curPromotion = static_cast<PieceCode>(choice);
        board.promotionController->figureChoosing = false;
    });

    receiveCounted<>(view, self, "SkipAnimations", [self](int) {
        // A skip can arrive after the figures have come to rest here, as the two players'
        // animations need not last alike. It is then ignored.
        if (self->figureMoving()) self->SkipAnimations();
    });
    receiveCounted<>(view, self, "SkipAnimationsMultiplayer", [self](int) {
        if (self->fatalityController && self->fatalityController->InFatality)
            self->fatalityController->SkipAnimations();
    });
}

// A draw offer lives in two flags: offerSent for ours and offerReceived for theirs. An acceptance
// clears the whole remote state, a refusal lowers the flag and records the move count that
// offerBarred reads. All the receivers here that change the match wait for the turn to end.
void cgChessBoardScript::listenForOffers(RemoteCallView& view, const std::function<bool()>& afterTheTurn) {
    const Ref<cgChessBoardScript> self(this);
    receiveCounted<>(
        view, self, "RPC_OfferDraw",
        [self](int) {
            self->remote.offerReceived = true;
            if (self->menuController) self->menuController->OpenMultiplayerOfferDrawConcede();
        },
        afterTheTurn);
    // Either we accept their offer, or they accept ours.
    receiveCounted<>(
        view, self, "RPC_OpenOfferDrawScreen",
        [self](int) {
            cgChessBoardScript& board = *self;
            // Our own acceptance is booked once the room has it (board_authority.cpp): a flag may fall before.
            if (board.remoteCallView->runningCallSerial() == 0) return;
            // Cleared before the result is booked, so no offer stays open even when endBattle
            // returns false and the rest is passed over.
            board.remote = {};
            if (!board.endBattle(BattleResult::Tie)) return;
            board.endReason = "Drawn by agreement";
            if (board.menuController) board.menuController->MultiplayerOpenDrawScreen();
        },
        afterTheTurn);
    // What these carry is read from the room's stream (board_authority.cpp).
    receiveCounted<std::int32_t>(view, self, turnBeginsCall, [](int, std::int32_t) {});
    receiveCounted<>(view, self, claimTimeCall, [](int) {});
    receiveCounted<>(
        view, self, "RPC_OpenOfferDrawRefused",
        [self](int) {
            // The count of our moves is kept so that we cannot offer again at once: offerBarred
            // holds until we have made one more move.
            self->remote.offerSent = false;
            self->remote.ourMovesAtRefusal = self->movesMadeBy(true);
            if (self->menuController) self->menuController->OpenMultiplayerDrawRefusedScreen();
        },
        afterTheTurn);
    // The opponent has conceded.
    receiveCounted<>(
        view, self, "RPC_OpenVictoryScreen",
        [self](int) {
            // When endBattle returns false, neither the reason nor the screen may change, so a
            // result already shown is not replaced.
            if (!self->endBattle(BattleResult::Win)) return;
            self->endReason = "Your opponent conceded";
            if (self->menuController) self->menuController->OpenWinScreen();
        },
        afterTheTurn);
}

bool cgChessBoardScript::remoteCallsWait() const {
    return turnUnderWay();
}

// Numbers of zero or below are strangers before any comparison, so they can match neither this
// player nor the seated opponent. Another actor in the room who is not the seated opponent is a
// stranger too.
CallSender cgChessBoardScript::senderOf(int actor) const {
    if (!networkManager || actor <= 0) return CallSender::Stranger;
    if (actor == networkManager->client().localActor()) return CallSender::Self;
    return actor == networkManager->seatedOpponent() ? CallSender::Opponent : CallSender::Stranger;
}

// Gathers what the match looks like at this moment and leaves the verdict to whyDropped, so the
// rules themselves need no access to the board. It returns null when the call counts, else the
// reason for the log.
const char* cgChessBoardScript::whyDroppedNow(std::string_view call, int actor) const {
    const CallSender sender = senderOf(actor);
    const bool ours = sender == CallSender::Self;
    // Equality gives the sender's colour for both sides. If this player is Black, our own call
    // gives true == false, not White, and the opponent's gives false == false, White.
    const bool senderIsWhite = ours == GameManager::WhiteSide;
    const MatchMoment moment{
        .setUp = networkManager && networkManager->matchSetUp(),
        .madeBeforeArrival = remoteCallView && remoteCallView->callPredatesArrival(),
        .over = _gameEnded || (remoteCallView && endedBefore(remoteCallView->runningCallSerial())),
        .underWay = _abstractBoard && (!GetMoves().empty() || turnUnderWay()),
        .senderToMove = _abstractBoard && senderIsWhite == _abstractBoard->WhiteTurnToMove(),
        .promotionPending = promotionPending(),
        .promotionBySender = remote.promotingActor == actor,
        .offerToSender = ours ? remote.offerReceived : remote.offerSent,
        .offerBarred = offerBarred(ours),
    };
    return whyDropped(call, sender, moment);
}

// An online game always begins at the start, white to move.
int cgChessBoardScript::movesMadeBy(bool ours) const {
    // White moves first and so has the odd half-move: after 5 of them White has made 3 and Black
    // 2.
    const int made = static_cast<int>(GetMoves().size());
    return ours == GameManager::WhiteSide ? (made + 1) / 2 : made / 2;
}

// A side may not offer while its own offer is open, nor before it has moved again after a refusal.
// Refused after its 12th move, it is barred while 12 <= 12 and free at 13. The same test serves
// our own button and the opponent's incoming calls.
bool cgChessBoardScript::offerBarred(bool ours) const {
    const bool open = ours ? remote.offerSent : remote.offerReceived;
    return open || movesMadeBy(ours) <= (ours ? remote.ourMovesAtRefusal : remote.theirMovesAtRefusal);
}

// Null means that there is nothing to explain: the game is offline or over, or an offer is
// allowed. The open offer is tested first, as the second text is true only after a refusal.
const char* cgChessBoardScript::whyNoDrawOffer() const {
    if (!online() || _gameEnded || !offerBarred(true)) return nullptr;
    return remote.offerSent ? "Your offer of a draw waits for your opponent's answer."
                            : "You may offer a draw again after your next move.";
}

// The board is not started here. The call goes to both players, and each starts on receiving it.
void cgChessBoardScript::sendStart() {
    if (remoteCallView)
        remoteCallView->send("start", Audience::All, Keeping::Kept, wire::None{},
                             static_cast<std::int32_t>(BoardMode::Multiplayer));
}

// The mover's side of a move: the arena and the promotion go ahead of it, so that they are there when it arrives.
void cgChessBoardScript::sendMove(const MovePtr& move) {
    // The order of the sends matters: receiveMove refuses a promotion that was not announced, and
    // wants the arena entry in place for a capture.
    if (!remoteCallView) return;
    if (move->capturedType != chess::empty && _scenePositionController) {
        // The index is read after the entry is generated, so it names the new one. It travels with
        // the move as well, which lets a peer who missed SetFatalityData catch up.
        const auto entry = _scenePositionController->GenerateFatalityData();
        move->fatalityIndex = _scenePositionController->GetFatalityIndex();
        remoteCallView->send("SetFatalityData", Audience::Others, Keeping::Unkept,
                             std::int32_t{entry.fatalityPlaceIndex}, std::int32_t{entry.fatalityRotation});
    }
    // Worked out before the move is sent, since the sender's own copy is made at once and the
    // board may then no longer stand before the move.
    const bool promotes = _abstractBoard->promotes(*move);
    if (promotes)
        remoteCallView->send("SetPromotionChoosing", Audience::All, Keeping::Kept, Byte{move->from}, Byte{move->to});
    // The turn this starts for a promotion halts in choosePromotion, so the menu opened next still
    // finds the choice pending.
    CreateRPCMove(*move);
    if (promotes && promotionController && promotionController->figureChoosing)
        promotionController->OpenPromotionArea();
}

// The kind is told by dynamic_cast, with the plain move as the fallback, so a new kind of move
// needs a branch here before it. The explicit Byte and int32_t types make the arguments fit the
// receivers' type lists.
void cgChessBoardScript::CreateRPCMove(const cgSimpleMove& move) {
    const Byte captured = byteOf(move.capturedType);
    const Byte positional = byteOf(move.positionalVal);
    const Byte promotioned = byteOf(move.promotionedType);
    const std::int32_t val = move.val;
    const std::int32_t fatalityIndex = move.fatalityIndex;
    if (const auto* castling = dynamic_cast<const cgCastlingMove*>(&move)) {
        remoteCallView->send("RPC_makeCaslingMove", Audience::All, Keeping::Kept, captured, Byte{move.from}, positional,
                             Byte{castling->secondFrom}, Byte{castling->secondTo}, move.promotioned, promotioned,
                             Byte{move.to}, val, fatalityIndex);
    } else if (const auto* enPassant = dynamic_cast<const cgEnPassantMove*>(&move)) {
        remoteCallView->send("RPC_makeEnPassantMove", Audience::All, Keeping::Kept, captured, Byte{move.from},
                             positional, Byte{enPassant->attackingSquare}, move.promotioned, promotioned, Byte{move.to},
                             val, fatalityIndex);
    } else {
        remoteCallView->send("RPC_makeSimpleMove", Audience::All, Keeping::Kept, captured, Byte{move.from}, positional,
                             move.promotioned, promotioned, Byte{move.to}, val, fatalityIndex);
    }
}

// The move that is made is the live board's own legal move with the same squares and kind, never the peer's record.
void cgChessBoardScript::receiveMove(int sender, const MovePtr& sent, int fatalityIndex) {
    // The kind must match as well as the squares: a pawn's en passant capture sent as a simple
    // move finds no candidate, although from and to are right. An empty result means that the move
    // is not legal on this board now.
    MovePtr legal;
    const cgSimpleMove& wanted = *sent;
    for (const MovePtr& candidate : _abstractBoard->findStrictLegalMoves(_abstractBoard->WhiteTurnToMove())) {
        const cgSimpleMove& found = *candidate;
        if (found.from == wanted.from && found.to == wanted.to && typeid(found) == typeid(wanted)) legal = candidate;
    }
    if (!legal) return dropped("move", sender, "not a legal move");
    // An announcement counts only while the choice is still pending, and only for this sender and
    // these two squares.
    const bool announced = promotionPending() && remote.promotingActor == sender &&
                           remote.promotionFrom == legal->from && remote.promotionTo == legal->to;
    // The inequality refuses both mismatches: a promotion without its announcement, and an
    // announcement for a move that does not promote.
    if (_abstractBoard->promotes(*legal) != announced)
        return dropped("move", sender, "its promotion was not announced");
    legal->val = sent->val;

    // Brings the local list of arena entries to the sender's index. With the local index at 3, a
    // sent 5 draws two entries; a sent -1 or 68 is out of bounds and becomes 4, so one is drawn.
    // The bound also limits how long the loop can run. The sender has already drawn its entry.
    if (legal->capturedType != chess::empty && _scenePositionController) {
        SecondScenePositionController& arena = *_scenePositionController;
        // An entry lost with the line is drawn here, so that the cinematic of this capture is the last entry.
        if (fatalityIndex < 0 || fatalityIndex > arena.GetFatalityIndex() + mostArenaEntries)
            fatalityIndex = arena.GetFatalityIndex() + 1;
        while (arena.GetFatalityIndex() < fatalityIndex) arena.GenerateFatalityData();
        // After the loop the local index can only be equal or higher, so this picks an earlier
        // entry again.
        if (fatalityIndex != arena.GetFatalityIndex()) arena.SetFatalityDataByIndex(fatalityIndex);
        legal->fatalityIndex = arena.GetFatalityIndex();
    }
    _makeMove(std::move(legal));
}

// offerSent is raised only if the send succeeded, so an offer that never left does not bar the
// next attempt.
void cgChessBoardScript::Multiplayer_OfferDraw() {
    if (!online() || _gameEnded || offerBarred(true)) return;
    playSound(Sound::War_Draw);
    if (remoteCallView->send("RPC_OfferDraw", Audience::Others, Keeping::Kept)) remote.offerSent = true;
}

// Nothing is booked here, and offerReceived stays up until the acceptance comes back through
// RPC_OpenOfferDrawScreen, which handles it for both players.
void cgChessBoardScript::Multiplayer_OfferDrawShowScreen() {
    if (online() && remote.offerReceived) remoteCallView->send("RPC_OpenOfferDrawScreen", Audience::All, Keeping::Kept);
}

// The exchange reads and lowers the flag in one step, so a second refusal of the same offer sends
// nothing. Their move count is kept here while the opponent's side keeps its own, and both then
// bar a new offer until they have moved.
void cgChessBoardScript::Multiplayer_OfferDrawRefused() {
    if (!online() || !std::exchange(remote.offerReceived, false)) return;
    remote.theirMovesAtRefusal = movesMadeBy(false);
    remoteCallView->send("RPC_OpenOfferDrawRefused", Audience::Others, Keeping::Kept);
}

// Sent to the opponent alone, who books it as a win. This player's own defeat is not recorded
// here.
void cgChessBoardScript::Multiplayer_OpenVictoryScreen() {
    if (online() && !_gameEnded) remoteCallView->send("RPC_OpenVictoryScreen", Audience::Others, Keeping::Kept);
}

// The caller skips its own figures itself, so only the opponent needs the call.
void cgChessBoardScript::SendSkipByTap() {
    if (online() && remoteCallView) remoteCallView->send("SkipAnimations", Audience::Others, Keeping::Unkept);
}

void cgChessBoardScript::SendRPCSkip() {
    if (online() && remoteCallView)
        remoteCallView->send("SkipAnimationsMultiplayer", Audience::Others, Keeping::Unkept);
}

} // namespace kestrava
