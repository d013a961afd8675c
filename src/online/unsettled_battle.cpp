/*
 * Keeps the ticket of an online battle in the settings store and books its result later. When
 * enabled, the settler loads the current account's ticket and asks for the seat again; once in the
 * room it waits until the stream stops growing, then judges it. The outcome is a win, loss or
 * draw, or a battle that counts for neither player. A battle dropped from memory alone stays
 * stored for the next launch, while a settled one is also removed from the store.
 */
#include "online/unsettled_battle.h"

#include "backend/api_config.h"
#include "backend/error_controller_ui.h"
#include "backend/token_manager.h"
#include "match/battle_judge.h"
#include "online/network_manager.h"
#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/settings_store.h"
#include "player/accounts.h"
#include "player/player_data.h"

#include <nlohmann/json.hpp>

namespace kestrava {
namespace {

using namespace std::chrono_literals;

// The stream of a returning player comes all at once after the seat is retaken; once it stands still this long, it is
// all there.
constexpr auto quietTime = 500ms;

// Base64 and JSON work on strings, the wire on bytes. The range constructors here and in bytesOf
// carry every byte over, zeros included.
std::string textOf(const wire::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

wire::Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

} // namespace

std::optional<UnsettledBattle> UnsettledBattle::load(int accountIndex) {
    const std::string text = SettingsStore::getString(key(accountIndex));
    if (text.empty()) return std::nullopt;
    try {
        // A missing field, a wrong type or broken text throws, and the handler below turns it into
        // no battle. The secret is unpacked in the reverse order of save: decrypted first, then
        // decoded from base64.
        const nlohmann::json json = nlohmann::json::parse(text);
        UnsettledBattle battle{
            .room = json.at("room").get<std::string>(),
            .secret = bytesOf(Crypto::fromBase64(TokenManager::Decrypt(json.at("secret").get<std::string>()))),
            .actor = json.at("actor").get<int>(),
            .whiteActor = json.at("white").get<int>(),
            .blackActor = json.at("black").get<int>(),
            .mode = json.at("mode").get<int>(),
            .openingSerial = json.at("opening").get<std::int32_t>(),
            .boot = bytesOf(Crypto::fromBase64(json.at("boot").get<std::string>()))};
        // settle casts this number to a Mode, so one outside the enumeration must not get through.
        if (battle.mode < 0 || battle.mode > static_cast<int>(ModesController::Mode::Standard30)) return std::nullopt;
        return battle;
    } catch (const std::exception& error) {
        Log::debug("The unsettled battle could not be read: {}", error.what());
        return std::nullopt;
    }
}

void UnsettledBattle::save(int accountIndex) const {
    const nlohmann::json json{{"room", room},
                              {"secret", TokenManager::Encrypt(Crypto::toBase64(textOf(secret)))},
                              {"actor", actor},
                              {"white", whiteActor},
                              {"black", blackActor},
                              {"mode", mode},
                              {"opening", openingSerial},
                              {"boot", Crypto::toBase64(textOf(boot))}};
    SettingsStore::setString(key(accountIndex), json.dump());
    SettingsStore::save();
}

void UnsettledBattle::forget(int accountIndex) {
    // With nothing stored, the settings are not written again.
    if (!SettingsStore::has(key(accountIndex))) return;
    SettingsStore::remove(key(accountIndex));
    SettingsStore::save();
}

void BattleSettler::onEnable() {
    RoomListener::onEnable();
    // A battle already being settled is not started a second time. The account's number is kept
    // below because the current account may be another one by the time the result is booked.
    if (!PlayerData::Account || battle) return;
    accountIndex = PlayerData::Account->AccountIndex;
    battle = UnsettledBattle::load(accountIndex);
    // Nothing to settle, or an entry that could not be read: removing it keeps it from being tried
    // at each launch.
    if (!battle) return UnsettledBattle::forget(accountIndex);
    if (const ApiConfig* config = ApiContext::Config()) {
        client().settings.host = config->roomsHost;
        client().settings.port = config->roomsPort;
    }
    client().settings.region = NetworkManager::region;
    startedAt = Clock::now();
    Log::debug("Settling the battle of room {}", battle->room);
    client().rejoinSeat(battle->room, battle->secret, battle->actor);
}

void BattleSettler::onDisable() {
    if (battle) {
        Log::debug("Left before the room told the battle's result: it is settled at the next launch");
        // Only the copy in memory goes, and the stored ticket remains. With it gone before the
        // line is cut, onFrame and onRejoinRefused have nothing left to act on.
        battle.reset();
        client().disconnect();
    }
    RoomListener::onDisable();
}

void BattleSettler::onFrame() {
    if (!battle) return;
    if (client().state() != RoomClient::State::InRoom) {
        // Tried again at the next launch.
        if (Clock::now() - startedAt > patience) {
            Log::debug("The room service did not answer: the battle is settled later");
            battle.reset();
            client().disconnect();
        }
        return;
    }
    const std::size_t entries = client().stream().size();
    // Growth restarts the quiet time. If the last entries arrive 200 ms after joining, settle runs
    // at about 700 ms.
    if (entries != entriesSeen || !quietSince) {
        entriesSeen = entries;
        quietSince = Clock::now();
    }
    if (Clock::now() - *quietSince >= quietTime) settle();
}

void BattleSettler::onRoomJoined() {
    // Starts the wait even for a stream that stays empty, so that late entries still have their
    // chance.
    quietSince = Clock::now();
}

// May run twice for one battle: the first pass can send a claim and wait for the stream to settle
// again, the second then decides with whatever has arrived.
void BattleSettler::settle() {
    const BattleTerms terms{.mode = static_cast<ModesController::Mode>(battle->mode),
                            .whiteActor = battle->whiteActor,
                            .blackActor = battle->blackActor,
                            .openingSerial = battle->openingSerial};
    const Verdict verdict = judgeBattle(client().stream(), terms);
    // Taken now, because book and calledOff both clear the battle.
    const bool white = battle->actor == battle->whiteActor;
    const auto calledOff = [&] {
        Log::debug("The unsettled battle was called off before its first move");
        battle.reset();
        UnsettledBattle::forget(accountIndex);
        showToast("Your last online battle was called off before its first move. It counts for neither of you.",
                  ErrorColor::None);
    };
    if (verdict.end && verdict.end->reason == EndReason::CalledOff) {
        client().leaveRoom(false);
        return calledOff();
    }
    if (verdict.end) {
        client().leaveRoom(false);
        const BattleResult result = resultFor(verdict.end->winner, white);
        const char* said = result == BattleResult::Win    ? "Your last online battle was won."
                           : result == BattleResult::Lose ? "Your last online battle was lost."
                                                          : "Your last online battle was drawn.";
        return book(result, said);
    }
    // Nothing has decided it yet: a flag that has fallen, or an opponent away too long, is claimed first.
    const std::optional<std::int64_t> now = client().roomTime();
    const std::optional<std::int64_t> deadline = verdict.nextDeadline();
    // A deadline of 60000 can be claimed from a room time of 60000 on. Without a room time or a
    // deadline there is nothing to claim, and the flag allows one claim only, so the second pass
    // cannot wait again.
    if (!claimed && now && deadline && *now >= *deadline) {
        claimed = true;
        client().sendCall(claimTimeCall, {}, true);
        quietSince = Clock::now();
        return;
    }
    // Else this player leaves it now, and so loses it, unless nobody has moved yet.
    client().leaveRoom(false);
    if (verdict.moves == 0) return calledOff();
    book(BattleResult::Lose, "Your last online battle was lost: you left it.");
}

void BattleSettler::onRejoinRefused(wire::Refusal) {
    if (!battle) return;
    // The same boot means that the service has run on since the match was set up, so the seat was
    // given up for absence. Another boot means that the room went with the earlier run, which is
    // no player's doing.
    if (client().serviceBoot() == battle->boot) {
        // The service held the room for as long as it holds one for an absent player.
        book(BattleResult::Lose, "Your last online battle was lost: you were away for too long.");
    } else {
        Log::debug("The room service has started again since the battle: it counts for neither player");
        UnsettledBattle::forget(accountIndex);
        battle.reset();
        showToast("Your last online battle was lost by the server. It counts for neither of you.", ErrorColor::None);
    }
}

void BattleSettler::book(BattleResult result, const std::string& why) {
    Log::debug("The unsettled battle is booked: {}", static_cast<int>(result));
    // The ticket goes before the statistics are written, so an interruption in between cannot lead
    // to the same battle being booked twice.
    battle.reset();
    UnsettledBattle::forget(accountIndex);
    // The result goes only to the account whose ticket was loaded, not to one that has become
    // current since.
    if (Account* account = PlayerData::Account.get(); account && account->AccountIndex == accountIndex) {
        PlayerStats& stats = account->PlayerStats;
        // Each comparison adds 1 or 0, so exactly one total rises for a win, a loss or a tie.
        stats.totalGamesWon += result == BattleResult::Win;
        stats.totalGamesLost += result == BattleResult::Lose;
        stats.totalGamesTie += result == BattleResult::Tie;
        account->History.push_back(result);
        Accounts::saveResults(*account);
    }
    showToast(why, result == BattleResult::Win ? ErrorColor::Green : ErrorColor::Red);
}

} // namespace kestrava
