// NetworkManager: finds an online opponent of another clan for the same place and clock, sets the match up once the
// room holds both, and brings a lost line back, into the same seat when a match is under way.
#pragma once

#include "platform/realtime/room_listener.h"

#include <chrono>
#include <set>

namespace kestrava {

class GameManager;
class Text;
class cgChessBoardScript;

// The first room of the list that a player of that clan may join for a match at that place on that clock, leaving out
// those passed over already: open, visible, made as the game makes its rooms, by a player of another clan.
std::optional<std::string> chooseRoom(const std::vector<wire::RoomListing>& rooms, int scene, int clan, int mode,
                                      const std::set<std::string, std::less<>>& passedOver = {});

// Whether the room just joined is what its listing promised, inside too: made as the game makes its rooms, with
// nothing the lobby does not show, and holding this player and a creator of the clan that the room names.
bool fitsTheMatch(const wire::Room& room, int localActor, int scene, int clan, int mode);

// After a line lost in that room: true to reconnect and take the seat again, false only to reconnect. `minimumTime` is
// compared with the room's times to live, `persistent` tells that the room outlives its players.
bool rejoinRather(const wire::Room& room, int localActor, int minimumTime, bool persistent);

class NetworkManager : public RoomListener {
public:
    static constexpr int MAX_PLAYERS_IN_ROOM = 2;
    static constexpr const char* sqlLobby = "customSqlLobby";
    static constexpr const char* region = "eu";

    // A rejoin after a line lost during a match: the match goes on from where it was.
    static inline bool isReconnected = false;

    explicit NetworkManager(RoomClient& client = RoomClient::shared()) : RoomListener(client) {}

    // The player has confirmed the clock: look for an opponent.
    void Search();
    // Gives up the search at any step, and shows the opening again.
    void CancelSearch();
    // Once more after a search that found no server, or with another opponent when this one was lost before the first
    // move.
    void SearchAgain();
    void Connect();
    void JoiningRandomRoom();
    // "C0 = 2 AND C6 = 4"
    std::string SqlLobbyFilter() const;
    void CreateRoom();
    // At the end of a match. The seat stays reserved, so that the last calls still arrive.
    void LeaveRoom();
    // A battle that cannot go on, or that ended without a result: its clock stops, and the player is told why.
    void battleIsOver(const std::string& why);
    // The first other player of the room; null while alone.
    const wire::Player* EnemyPlayer() const;
    void SetRoomsSearchingOptions(int sceneIndex) { environment_scene_id = sceneIndex; }

    void HandleDisconnect();
    void CheckAndRejoin();

    // The online part of GameManager::SetupGame: in a full room it reads the opponent, places the figures and starts
    // the match; otherwise it does nothing.
    void setUpMatch(GameManager& manager);

    bool searching() const { return searchWanted && !matchUnderWay; }
    // Both players were seated in a room that the game makes, and the match was set up; it stays so to the end.
    bool matchSetUp() const { return matchUnderWay; }
    // The actor number of the opponent seated then; 0 before.
    int seatedOpponent() const { return opponentActor; }
    bool tryingToReconnect() const { return outage.has_value(); }
    // A line, this player's or the opponent's, is lost during the match. An absence of the opponent counts only once it
    // has lasted, for a player whose game has just ended leaves the same way. The clocks run on meanwhile.
    bool waitingForPlayer() const;

    Ref<GameManager> game_manager;
    Ref<SceneObject> looking_random_player_panel;
    Ref<SceneObject> disconnect_player_panel;
    Ref<Text> disconnectNotice;          // in disconnect_player_panel
    Ref<SceneObject> reconnectingMark;   // in disconnect_player_panel, shown while there is still hope
    Ref<SceneObject> searchAgainButton;  // in disconnect_player_panel: after a search that found no server, or an
                                         // opponent lost before the first move
    Ref<SceneObject> opponentAwayBanner; // over the board, covering nothing: the opponent's line is lost
    Ref<Text> opponentAwayNotice;        // in opponentAwayBanner
    Ref<SceneObject> awayTryAgainButton; // in opponentAwayBanner, before the first move: leave and search again
    Ref<SceneObject> opening;            // shown again when the search is called off
    Ref<SceneObject> matchInterface;     // the players, the clock and the tools: hidden until there is an opponent
    Ref<Text> searchTime;                // in looking_random_player_panel: how long the search has gone on
    Ref<cgChessBoardScript> board;

    // Real time. A line that has not come back by then is given up, and so is an opponent whose line has not.
    std::chrono::milliseconds reconnectLimit = std::chrono::minutes(1);
    int environment_scene_id = 0;
    bool rejoinCalled = false;
    int minTimeRequiredToRejoin = 0;
    DisconnectCause lastDisconnectCause = DisconnectCause::None;
    bool wasInRoom = false;
    bool connectPressed = false;
    bool reconnectCalled = false;
    bool skipRejoinChecks = false;
    // The service keeps a room for a while after its last player has gone, so a rejoin can find it.
    bool persistenceEnabled = false;

private:
    using Clock = std::chrono::steady_clock;

    struct Outage {
        Clock::time_point since;
        Clock::time_point nextAttempt;
        Clock::duration pause;
        bool attemptPending = true;
    };

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

    void onClientStateChanged(RoomClient::State before, RoomClient::State now) override;
    void onConnected() override;
    void onDisconnected(DisconnectCause cause) override;
    void onLobbyJoined() override;
    void onRoomList(const std::vector<wire::RoomListing>& rooms) override;
    void onRefused(wire::Refusal reason) override;
    void onRoomJoined() override;
    void onRejoinRefused(wire::Refusal reason) override;
    void onPlayerEntered(int actor) override;
    void onPlayerLeft(int actor) override;
    void onPlayerReturned(int actor) override;

    bool roomIsFull() const;
    void fillRoom();
    void opponentAsFoundAgain();
    void passOver(const std::string& room);
    void lookAgainAfterAbsence();
    void searchAgainSoon();
    void attemptReconnect();
    void tellOwnAbsence();
    void lineIsBack();
    void showNotice(const std::string& text, bool hopeful);
    void waitForOpponent();
    void hideNotice();

    bool searchWanted = false;
    bool matchUnderWay = false;
    int opponentActor = 0;
    std::optional<Outage> outage;
    std::optional<Clock::time_point> nextSearch;
    // The room asked for, until it is joined or refused.
    std::optional<std::string> joining;
    std::set<std::string, std::less<>> passedOver;
    Clock::time_point searchStarted;
    // Why the service cannot take a room now, while it goes on refusing; null otherwise.
    const char* searchTrouble = nullptr;
    std::optional<Clock::time_point> opponentAwaySince; // the opponent's line is lost, and the seat kept
    wire::Bytes matchBoot;                              // of the service that holds the match's room
};

} // namespace kestrava
