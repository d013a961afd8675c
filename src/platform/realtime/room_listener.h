// The base of a component that follows a RoomClient. While it is enabled it is told what happens, at the start of a
// frame. A class that overrides onEnable or onDisable calls these too.
#pragma once

#include "platform/realtime/room_client.h"

namespace kestrava {

class RoomListener : public Component {
public:
    RoomClient& client() const { return *roomClient; }

    // At every change, so also from inside a request, and before the notification that explains the change.
    virtual void onClientStateChanged(RoomClient::State /*before*/, RoomClient::State /*now*/) {}
    // After connect() or reconnect(); not after reconnectAndRejoin().
    virtual void onConnected() {}
    virtual void onDisconnected(DisconnectCause) {}

    virtual void onLobbyJoined() {}
    virtual void onRoomList(const std::vector<wire::RoomListing>&) {}
    // A list, a creation or a join failed. The client is where it was before it asked.
    virtual void onRefused(wire::Refusal) {}

    // After a creation, a join or a rejoin.
    virtual void onRoomJoined() {}
    // The room or the seat is gone for good. The client is connected, in no room.
    virtual void onRejoinRefused(wire::Refusal) {}

    // A newcomer; never a player who returns to a seat.
    virtual void onPlayerEntered(int /*actor*/) {}
    // Left or lost the line. Calls that the player made before may still be waiting in the view.
    virtual void onPlayerLeft(int /*actor*/) {}
    virtual void onPlayerReturned(int /*actor*/) {}

protected:
    explicit RoomListener(RoomClient& client = RoomClient::shared()) : roomClient(&client) {}

    void onEnable() override { client().addListener(this); }
    void onDisable() override { client().removeListener(this); }

private:
    RoomClient* roomClient;
};

} // namespace kestrava
