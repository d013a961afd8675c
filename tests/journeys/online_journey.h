// The fixture of the online journeys: Kenji of the Minamoto plays in this process, Aiko in another, both through the
// real server on loopback, each over a line that the test can cut.
#pragma once

#include "driver/journey.h"
#include "driver/seeded_profile.h"
#include "online/network_manager.h"
#include "platform/core/scene_object.h"
#include "player/account.h"
#include "support/local_server.h"
#include "support/udp_relay.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>

namespace kestrava {

class OnlineJourney : public Journey {
public:
    struct Move {
        bool byKenji = true;
        std::string from;
        std::string to; // for castling, the rook's square
        std::string promotion = {};
    };

protected:
    // Seconds of game time, which runs at most ten times as fast as real time here.
    static constexpr float patience = 300;

    OnlineJourney() {
        options.speed = 10;
        options.silenceLimit = 800;
        options.windowSize = {1280, 720};
        options.trustedCertificate = server.certificate();
    }

    // Both profiles are written before either game starts, as writing one opens its folder in this process.
    void startBoth(ClanName kenjisClan = ClanName::MINAMOTO, ClanName aikosClan = ClanName::SATOSHI) {
        GameOptions theirs = options;
        theirs.dataFolder = aikosFolder.path();
        theirs.seed = options.seed + 1;
        theirs.server = addressThrough(aikosLine);
        seedAccount(theirs.dataFolder,
                    {.ColorIndex = static_cast<int>(aikosClan), .PlayerName = "Aiko", .AvatarId = 4});
        seedAccount(options.dataFolder,
                    {.ColorIndex = static_cast<int>(kenjisClan), .PlayerName = "Kenji", .AvatarId = 2});
        options.server = addressThrough(kenjisLine);
        kenji = &start();
        aikosOptions = theirs;
        aiko = &aikos.emplace(theirs);
    }

    // Aiko opens her game again, after it has been killed.
    Game& restartAiko() {
        aikos.reset();
        return *(aiko = &aikos.emplace(aikosOptions));
    }

    // Aiko, whose game has started again, sets out for a battle while Kenji's game runs on, as a real device's would:
    // a game that is not stepped says nothing to the server, which then counts its line as lost.
    void aikoSetsOutAgain(const std::string& place, const std::string& clock) {
        const auto aikoSees = [&](const std::vector<std::string>& words) {
            waitUntil(
                {kenji, aiko},
                [&] { return std::ranges::any_of(words, [&](const std::string& each) { return aiko->sees(each); }); },
                patience);
        };
        aikoSees({"Battle"});
        for (const std::string& target :
             {std::string("Battle"), std::string("Online"), place, std::string("To battle")})
            aiko->tap(target);
        aikoSees({"Prepare for battle"});
        aiko->tap("Opening/" + clock);
        aiko->tap("Opening/Battle");
        aikoSees({"Looking for an opponent", "Your move", "Opponent's move"});
    }

    // Aiko closes her game, and starts it again on the same profile.
    void relaunchAiko() { restartAiko(); }

    Game& startKenjiAlone() {
        seedAccount(options.dataFolder, {.ColorIndex = 0, .PlayerName = "Kenji", .AvatarId = 2});
        options.server = addressThrough(kenjisLine);
        return *(kenji = &start());
    }

    std::string addressThrough(const UdpRelay& line) const {
        return "127.0.0.1:" + std::to_string(server.accountsPort()) + ":" + std::to_string(line.port());
    }

    static void openBattle(Game& game, const std::string& place) {
        game.waitFor("Battle", patience);
        game.tap("Battle");
        game.tap("Online");
        game.tap(place);
        game.tap("To battle");
        game.waitFor("Prepare for battle", patience);
    }

    static void search(Game& game, const std::string& clock) {
        game.tap("Opening/" + clock);
        game.tap("Opening/Battle");
        // On a busy machine an opponent who waits already may be found between two looks.
        game.waitUntil(
            [&] {
                return game.sees("Looking for an opponent") || game.sees("Your move") || game.sees("Opponent's move");
            },
            patience);
    }

    void waitForBoth(const std::string& kenjisWords, const std::string& aikosWords, float bound = patience) {
        waitUntil(
            {kenji, aiko}, [&] { return kenji->sees(kenjisWords) && aiko->sees(aikosWords); }, bound);
    }

    // Until the match has begun on both sides.
    void meet() { waitForBoth("Aiko", "Kenji"); }

    // Kenji's search makes the room and Aiko's finds it; then the match begins.
    // Kenji searches, and waits in a room of his own.
    void kenjiWaitsInHisRoom(const std::string& clock) {
        search(*kenji, clock);
        kenji->waitUntil([] { return findComponent<NetworkManager>()->client().state() == RoomClient::State::InRoom; },
                         patience);
    }

    // Kenji waits in a room of his own before Aiko searches, so that she joins him.
    void searchInTurn(const std::string& clock) {
        kenjiWaitsInHisRoom(clock);
        search(*aiko, clock);
    }

    void pairUp(const std::string& clock) {
        searchInTurn(clock);
        meet();
    }

    // The board from above, where taps on squares are surest.
    void lookFromAbove() {
        waitForBoth("Your move", "Opponent's move");
        for (Game* game : {kenji, aiko}) game->tap("View");
    }

    void play(const Move& move) {
        Game& mover = move.byKenji ? *kenji : *aiko;
        // A notice of a lost line may come over the board between a look and a tap, even as the tap goes down, as it
        // would for a player.
        const auto tapWhenSeen = [&](const std::string& sign, const std::vector<std::string>& targets) {
            for (int attempt = 1;; ++attempt) {
                waitUntil(
                    {kenji, aiko}, [&] { return mover.sees(sign); }, patience);
                try {
                    for (const std::string& target : targets) mover.tap(target);
                    return;
                } catch (const GameError& error) {
                    // Only a tap that the notice kept from the board may be tried again.
                    const std::string why = error.what();
                    const bool covered =
                        why.find("covered by") != why.npos || why.find("under the interface") != why.npos;
                    if (!covered || attempt == 5) throw;
                }
            }
        };
        tapWhenSeen("Your move", {move.from, move.to});
        if (!move.promotion.empty()) {
            mover.waitUntil([&] { return mover.sees(move.promotion); }, patience);
            betweenTaps();
            tapWhenSeen(move.promotion, {move.promotion});
        }
        betweenTaps();
        waitUntil(
            {kenji, aiko}, [&] { return mover.sees("Opponent's move"); }, patience);
    }

    // Steps both games for that long in real time, as a line stays down for real time.
    void stepBoth(std::chrono::milliseconds time) {
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
            kenji->wait(0.05f);
            aiko->wait(0.05f);
        }
    }

    // The moves as a player's move log shows them.
    static std::string moveLog(Game& game) {
        game.tap("Moves");
        const std::string screen = game.see();
        game.tap("Moves");
        const auto start = screen.find("text \"1. ");
        return start == std::string::npos ? std::string() : screen.substr(start, screen.find('\n', start) - start);
    }

    // What a closed game saved of the account's results.
    static std::optional<std::string> savedHistory(const std::string& folder) {
        std::ifstream file(folder + "/settings.json");
        const nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
        if (!settings.is_object() || !settings.contains("History0")) return std::nullopt;
        return settings["History0"].dump();
    }

    // What a closed game saved of the account's counters; empty when there are none.
    static nlohmann::json savedStats(const std::string& folder) {
        std::ifstream file(folder + "/settings.json");
        const nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
        if (!settings.is_object() || !settings.contains("PlayerStats0")) return nlohmann::json::object();
        const auto stats = nlohmann::json::parse(settings["PlayerStats0"].get<std::string>(), nullptr, false);
        return stats.is_object() ? stats : nlohmann::json::object();
    }

    // Runs after each move has been tapped, and before a promotion is chosen.
    std::function<void()> betweenTaps = [] {};

    LocalServer server;
    UdpRelay kenjisLine{server.roomsPort()};
    UdpRelay aikosLine{server.roomsPort()};
    TemporaryFolder aikosFolder;
    GameOptions aikosOptions;
    std::optional<ChildGame> aikos;
    Game* kenji = nullptr;
    Game* aiko = nullptr;
};

} // namespace kestrava
