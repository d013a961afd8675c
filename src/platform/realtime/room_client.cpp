/*
 * Drives one connection to the room service as a state machine. A request checks the state, sends
 * its message and may enter a waiting state; poll() later hands notices to the handle() overloads,
 * which move the state on and tell the listeners. The seat lives apart from the link, so closing
 * the link leaves the room and its unconfirmed calls ready for a rejoin. Leaves outlive their link
 * too: those unanswered when it goes pass to the farewells.
 */
#include "platform/realtime/room_client.h"

#include "platform/core/frame.h"
#include "platform/core/lasting.h"
#include "platform/realtime/room_listener.h"
#include "wire/codec.h"

#include <algorithm>
#include <utility>

namespace kestrava {
namespace {

// So that a flood cannot hold up the frame.
constexpr int maxNoticesPerPoll = 256;
// Beyond this, calls that the room would not keep anyway are not saved up for a rejoin.
constexpr std::size_t maxSavedCalls = 128;

struct SharedClient {
    SharedClient() {
        frameStage(FrameStage::Begin).add([this] { client.poll(); });
        frameStage(FrameStage::Reset).add([this] { client.reset(); });
    }

    RoomClient client;
};

} // namespace

RoomClient& RoomClient::shared() {
    return lasting<SharedClient>().client;
}

bool RoomClient::isConnected() const {
    return state() != State::Disconnected && state() != State::Connecting && state() != State::Rejoining;
}

void RoomClient::connect() {
    // The seat goes first, while the state still tells whether the old link can carry the leave.
    giveUpSeat(true);
    openLink(State::Connecting);
}

bool RoomClient::reconnect() {
    if (state() != State::Disconnected) return false;
    openLink(State::Connecting);
    return true;
}

bool RoomClient::reconnectAndRejoin() {
    if (!seat || state() == State::InRoom || state() == State::Rejoining) return false;
    openLink(State::Rejoining);
    return true;
}

void RoomClient::rejoinSeat(const std::string& room, wire::Bytes secret, int actor) {
    giveUpSeat(true);
    // The last serial starts at 0, so the rejoin asks for the stream from its beginning.
    seat = Seat{.room = {.name = room}, .actor = actor, .secret = std::move(secret)};
    openLink(State::Rejoining);
}

void RoomClient::disconnect() {
    giveUpSeat(true);
    if (link) closeLink(DisconnectCause::Requested);
}

bool RoomClient::joinLobby(const std::string& name) {
    if (state() != State::Connected && state() != State::InLobby) return false;
    link->send(wire::JoinLobby{name});
    enter(State::JoiningLobby);
    return true;
}

bool RoomClient::listRooms(const std::string& filter) {
    if (state() != State::InLobby) return false;
    link->send(wire::ListRooms{filter});
    return true;
}

bool RoomClient::createRoom(const std::string& name, const std::string& lobby, wire::RoomOptions options) {
    return askForRoom(wire::CreateRoom{name, lobby, std::move(options), playerProperties});
}

bool RoomClient::joinRoom(const std::string& name) {
    return askForRoom(wire::JoinRoom{name, playerProperties});
}

bool RoomClient::askForRoom(const wire::Request& request) {
    if (state() != State::Connected && state() != State::InLobby) return false;
    giveUpSeat(true);
    link->send(request);
    stateBeforeJoining = state();
    // Cleared before enter(), since a listener told of the change may call leaveRoom() and set it
    // again.
    joinAbandoned = false;
    enter(State::JoiningRoom);
    return true;
}

bool RoomClient::setRoomOpen(bool open) {
    if (state() != State::InRoom) return false;
    seat->room.options.open = open;
    link->send(wire::SetRoomOpen{open});
    return true;
}

void RoomClient::leaveRoom(bool keepSeat) {
    giveUpSeat(keepSeat);
    // The request cannot be called back, so the state stays as it is and the handler of the answer
    // undoes the join.
    if (state() == State::JoiningRoom)
        joinAbandoned = true;
    else if (state() == State::Rejoining)
        closeLink(DisconnectCause::Requested);
    else if (isConnected())
        enter(State::Connected);
}

void RoomClient::giveUpSeat(bool keepSeat) {
    if (!seat) return;
    // The unconfirmed calls travel with the leave, so that calls made just before it are not lost
    // with the seat.
    wire::LeaveRoom request{{seat->room.name, seat->secret}, keepSeat, std::move(seat->unconfirmedCalls)};
    seat.reset();
    if (!isConnected()) return farewells.add(std::move(request), settings);
    link->send(request);
    unconfirmedLeaves.push_back(std::move(request));
}

const wire::Player* RoomClient::player(int actor) const {
    if (!seat) return nullptr;
    const auto found = std::ranges::find(seat->room.players, actor, &wire::Player::actor);
    return found == seat->room.players.end() ? nullptr : &*found;
}

bool RoomClient::sendCall(const std::string& name, wire::Values arguments, bool kept) {
    if (!seat) return false;
    wire::Call call{seat->lastCallNumber + 1, kept, name, std::move(arguments)};
    // Checked before the number is used up, so a call that throws leaves no trace in the seat.
    if (wire::encodeRequest(call).size() > wire::maxCallBytes) throw std::length_error(name + " is too large to send");

    seat->lastCallNumber = call.number;
    // While rejoining, the RejoinRoom request is already ahead on this link with the older calls,
    // so the order holds.
    if (state() == State::InRoom || state() == State::Rejoining) link->send(call);
    // A kept call is saved however many are waiting; an unkept one only while fewer than 128 are.
    if (kept || seat->unconfirmedCalls.size() < maxSavedCalls) seat->unconfirmedCalls.push_back(std::move(call));
    return true;
}

namespace {

std::int64_t realMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

std::span<const wire::CallRelayed> RoomClient::stream() const {
    return seat ? std::span(seat->stream) : std::span<const wire::CallRelayed>();
}

// A stamp comes in later than it was made, never sooner: the least delayed one tells the room's time best.
void RoomClient::sampleClock(std::int32_t stamp) {
    // Stamp 5000 at local 1200 gives 3800. Stamp 6000 at 2300 gives 3700 and is ignored; at 2150
    // it gives 3850 and takes over, so local 3000 then reads as room time 6850.
    const std::int64_t offset = stamp - realMilliseconds();
    if (!seat->clockOffset || offset > *seat->clockOffset) seat->clockOffset = offset;
}

std::optional<std::int64_t> RoomClient::roomTime() const {
    if (!seat || !seat->clockOffset) return std::nullopt;
    return realMilliseconds() + *seat->clockOffset;
}

const wire::CallRelayed* RoomClient::nextCall() const {
    return seat && !seat->arrivedCalls.empty() ? &seat->arrivedCalls.front() : nullptr;
}

wire::CallRelayed RoomClient::takeCall() {
    // Throws without a room or with nothing waiting, so look at nextCall() first.
    wire::CallRelayed call = std::move(seat.value().arrivedCalls.at(0));
    seat->arrivedCalls.pop_front();
    return call;
}

void RoomClient::addListener(Ref<RoomListener> listener) {
    removeListener(listener);
    listeners.push_back(listener);
}

void RoomClient::removeListener(Ref<RoomListener> listener) {
    std::erase_if(listeners, [&](const auto& each) { return !each || each == listener; });
}

void RoomClient::poll() {
    farewells.poll();
    // A listener may replace the link at any notice.
    for (int count = 0; link && count < maxNoticesPerPoll; ++count) {
        auto notice = link->receive();
        if (!notice) break;
        std::visit([this](auto& message) { handle(message); }, *notice);
    }
    // Looked at after the notices, so what came in just before the close can still be handled.
    if (link && link->closedBecause() != DisconnectCause::None) closeLink(link->closedBecause());
}

void RoomClient::reset() {
    // The order matters: without listeners disconnect() is silent, and the leave it may hand over
    // must reach the farewells before they finish.
    listeners.clear();
    disconnect();
    farewells.finish();
    playerProperties.clear();
}

void RoomClient::openLink(State state) {
    dropLink();
    link = std::make_unique<Link>(settings);
    // Goes out at once, without waiting for the Welcome.
    if (state == State::Rejoining)
        link->send(wire::RejoinRoom{{seat->room.name, seat->secret}, seat->lastSerial, seat->unconfirmedCalls});
    enter(state);
}

void RoomClient::closeLink(DisconnectCause cause) {
    dropLink();
    // Set before enter(), so a listener told of the state change already reads the new cause.
    lastCause = cause;
    enter(State::Disconnected);
    tell([&](RoomListener& listener) { listener.onDisconnected(cause); });
}

void RoomClient::dropLink() {
    link.reset();
    for (auto& request : std::exchange(unconfirmedLeaves, {})) farewells.add(std::move(request), settings);
}

void RoomClient::enter(State state) {
    const State before = std::exchange(currentState, state);
    if (before != state) tell([&](RoomListener& listener) { listener.onClientStateChanged(before, state); });
}

void RoomClient::tell(const std::function<void(RoomListener&)>& news) {
    // A copy, since a listener may add or remove listeners while it is told; running() is asked at
    // each turn because an earlier one may have stopped it.
    for (const auto& listener : std::vector(listeners)) {
        if (listener && listener->running()) containFaults(listener.get(), [&] { news(*listener); });
    }
}

} // namespace kestrava
