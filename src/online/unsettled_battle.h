// A battle that this device has not booked yet: its seat's ticket, kept in the profile from the set-up of an online
// match until its result is booked. At the next launch, BattleSettler reads the room's stream and books the result
// that it tells, so that neither a cut line nor a closed game is a way out of a battle (docs/online.md).
#pragma once

#include "platform/realtime/room_listener.h"
#include "player/enumerations.h"

namespace kestrava {

struct UnsettledBattle {
    std::string room;
    wire::Bytes secret;
    int actor = 0;
    int whiteActor = 0;
    int blackActor = 0;
    int mode = 0;
    std::int32_t openingSerial = 0;
    // Of the service that held the room.
    wire::Bytes boot;

    // The settings store's key, by the account's number.
    static std::string key(int accountIndex) { return "UnsettledBattle" + std::to_string(accountIndex); }
    // None when there is none, or it cannot be read; the seat's secret is stored encrypted, as the sign-in tokens are.
    static std::optional<UnsettledBattle> load(int accountIndex);
    void save(int accountIndex) const;
    static void forget(int accountIndex);
};

// On the main menu: settles the current account's unsettled battle, if there is one, and tells the player.
class BattleSettler : public RoomListener {
public:
    explicit BattleSettler(RoomClient& client = RoomClient::shared()) : RoomListener(client) {}

    // Real time given to the service to answer before the battle is left for the next launch.
    std::chrono::milliseconds patience = std::chrono::seconds(20);

private:
    using Clock = std::chrono::steady_clock;

    void onEnable() override;
    // A player who goes on to a battle before the room has told its result learns it at the next launch: the line is
    // hung up, so that the search of the battle starts afresh, and the seat stays kept.
    void onDisable() override;
    void onFrame() override;
    void onRoomJoined() override;
    void onRejoinRefused(wire::Refusal reason) override;

    void settle();
    void book(BattleResult result, const std::string& why);

    std::optional<UnsettledBattle> battle;
    int accountIndex = 0;
    Clock::time_point startedAt;
    // The stream's size as last seen, and since when it has not grown.
    std::size_t entriesSeen = 0;
    std::optional<Clock::time_point> quietSince;
    bool claimed = false;
};

} // namespace kestrava
