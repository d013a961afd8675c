// What the client makes of the service's notices. One that does not suit the client's state answers something the
// player has since walked away from, and is passed over.
#include "platform/realtime/room_client.h"

#include "platform/core/log.h"
#include "platform/realtime/room_listener.h"

namespace kestrava {
namespace {

// Far more than a whole game: only a hostile peer fills it.
constexpr std::size_t maxArrivedCalls = 8192;
// What the service keeps of two seats, at the least size of an entry.
constexpr std::size_t maxStreamEntries = 3 * 8192;

} // namespace

// While rejoining, only the service's boot is taken; the state waits for RoomJoined or Refused,
// and onConnected is not told.
void RoomClient::handle(wire::Welcome& notice) {
    if (state() != State::Connecting && state() != State::Rejoining) return;
    boot = std::move(notice.boot);
    if (state() != State::Connecting) return;
    enter(State::Connected);
    tell(&RoomListener::onConnected);
}

void RoomClient::handle(wire::LobbyJoined&) {
    if (state() != State::JoiningLobby) return;
    enter(State::InLobby);
    tell(&RoomListener::onLobbyJoined);
}

void RoomClient::handle(wire::RoomList& notice) {
    if (state() == State::InLobby) tell([&](RoomListener& listener) { listener.onRoomList(notice.rooms); });
}

void RoomClient::handle(wire::RoomJoined& notice) {
    if (state() == State::Rejoining) {
        // Only the room is replaced: actor, secret, last serial, stream and unconfirmed calls
        // carry on from before the break.
        seat->room = std::move(notice.room);
        sampleClock(notice.stamp);
    } else if (state() == State::JoiningRoom) {
        // The seat's own last serial starts at 0, so earlier calls are still accepted. With 40 in
        // the notice, relayed calls up to 40 count as made before the arrival and 41 as the first
        // after it.
        seat = Seat{.room = std::move(notice.room),
                    .actor = notice.actor,
                    .secret = std::move(notice.secret),
                    .arrivalSerial = notice.lastSerial};
        sampleClock(notice.stamp);
        if (joinAbandoned) {
            // The seat had to be filled first, as the leave needs its room name and secret. The
            // state still counts as connected, so the leave goes over this link.
            giveUpSeat(false);
            return enter(State::Connected);
        }
    } else {
        return;
    }
    enter(State::InRoom);
    tell(&RoomListener::onRoomJoined);
}

void RoomClient::handle(wire::RoomLeft& notice) {
    std::erase_if(unconfirmedLeaves, [&](const auto& request) { return request.ticket.room == notice.room; });
}

// What was refused is judged by the state alone: the rejoin, the creation or join, or in the lobby
// a list.
void RoomClient::handle(wire::Refused& notice) {
    if (state() == State::Rejoining) {
        seat.reset();
        enter(State::Connected);
        return tell([&](RoomListener& listener) { listener.onRejoinRefused(notice.reason); });
    }
    if (state() == State::JoiningRoom) {
        if (joinAbandoned) return enter(State::Connected);
        // Back first, so that a listener can ask for another room from inside onRefused.
        enter(stateBeforeJoining);
    } else if (state() != State::InLobby) {
        return;
    }
    tell([&](RoomListener& listener) { listener.onRefused(notice.reason); });
}

void RoomClient::handle(wire::PlayerEntered& notice) {
    const int actor = notice.player.actor;
    // A player already listed is not added twice, and a full list takes no more.
    if (state() != State::InRoom || player(actor) || std::ssize(seat->room.players) >= wire::maxPlayersInRoom) return;
    seat->room.players.push_back(std::move(notice.player));
    tell([&](RoomListener& listener) { listener.onPlayerEntered(actor); });
}

void RoomClient::handle(wire::PlayerLeft& notice) {
    if (state() != State::InRoom) return;
    // With the seat kept, the player stays listed as inactive, which is what lets PlayerReturned
    // find the entry again.
    setActive(notice.actor, false);
    if (!notice.seatKept)
        std::erase_if(seat->room.players, [&](const auto& each) { return each.actor == notice.actor; });
    tell([&](RoomListener& listener) { listener.onPlayerLeft(notice.actor); });
}

void RoomClient::handle(wire::PlayerReturned& notice) {
    if (state() != State::InRoom) return;
    setActive(notice.actor, true);
    tell([&](RoomListener& listener) { listener.onPlayerReturned(notice.actor); });
}

void RoomClient::handle(wire::RoomOpenChanged& notice) {
    if (state() == State::InRoom) seat->room.options.open = notice.open;
}

void RoomClient::handle(wire::CallRelayed& notice) {
    // Serials must rise but may skip: after 12, another 12 is passed over and 15 is taken. A
    // rejoin asks from the last one, which advances even for a call dropped below.
    if (state() != State::InRoom || notice.serial <= seat->lastSerial) return;
    seat->lastSerial = notice.serial;
    sampleClock(notice.stamp);
    if (notice.kept && seat->stream.size() < maxStreamEntries) seat->stream.push_back(notice);
    // Our own calls ran as they were made, and the service's entries are only for the stream.
    if (notice.sender == seat->actor || notice.sender == wire::serviceActor) return;
    if (seat->arrivedCalls.size() < maxArrivedCalls)
        seat->arrivedCalls.push_back(std::move(notice));
    else
        Log::debug("Dropped a remote call of player {}: too many are waiting", notice.sender);
}

void RoomClient::handle(wire::CallConfirmed& notice) {
    if (state() != State::InRoom) return;
    // One number confirms all before it: of 4, 5 and 6, a confirmed 5 leaves only 6 to be sent
    // again.
    std::erase_if(seat->unconfirmedCalls, [&](const wire::Call& call) { return call.number <= notice.number; });
}

void RoomClient::setActive(int actor, bool active) {
    for (wire::Player& each : seat->room.players) {
        if (each.actor == actor) each.active = active;
    }
}

} // namespace kestrava
