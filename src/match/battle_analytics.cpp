#include "match/battle_analytics.h"

#include "chess/move.h"
#include "match/chess_board_script.h"
#include "match/modes_controller.h"
#include "player/accounts.h"
#include "player/player_data.h"

#include <cctype>

namespace kestrava {
namespace {

// A time of day as the match stamps it, "HH:mm"; nothing for any other text.
std::optional<int> secondOfDay(const std::string& time) {
    const auto digit = [&](std::size_t at) { return std::isdigit(static_cast<unsigned char>(time[at])) != 0; };
    if (time.size() != 5 || time[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) return {};
    const int hours = std::stoi(time.substr(0, 2));
    const int minutes = std::stoi(time.substr(3, 2));
    if (hours > 23 || minutes > 59) return {};
    return hours * 3600 + minutes * 60;
}

} // namespace

std::int64_t BattleAnalytics::EstimateBattleDurationInSeconds(const MoveList& moves) {
    if (moves.empty()) return 0;
    const std::optional<int> first = secondOfDay(moves.front()->time);
    const std::optional<int> last = secondOfDay(moves.back()->time);
    return first && last ? std::max(*last - *first, 0) : 0;
}

void BattleAnalytics::OnBattleEnded(BattleResult result) {
    if (!PlayerData::Account) return;
    PlayerStats& stats = PlayerData::Account->PlayerStats;
    // A pasted game was not won, lost or drawn here; the kills and checks made here after the paste still count.
    const bool booksResult = !cgChessBoardScript->gamePasted();
    if (booksResult) {
        stats.totalGamesWon += result == BattleResult::Win;
        stats.totalGamesLost += result == BattleResult::Lose;
        stats.totalGamesTie += result == BattleResult::Tie;
    }

    int kills = 0;
    for (const MovePtr& move : cgChessBoardScript->movesPlayedHere()) {
        const PieceCode victim = chess::typeOf(move->capturedType);
        kills += victim != chess::empty;
        stats.totalQueenKills += victim == chess::queen;
        stats.totalPawnKills += victim == chess::pawn;
        stats.totalChecks += move->gaveCheck;
    }
    stats.totalKills += kills;
    stats.totalFirstBlood += kills > 0;

    // The time played at this device. Moves carry only their minute, and those of a pasted game none of this game's.
    const Ref<ModesController> clock = cgChessBoardScript->modesController;
    const std::int64_t duration = clock ? clock->PlayTime() : 0;
    stats.totalPlayTime += duration;
    stats.longestBattle = std::max(stats.longestBattle, duration);
    if (booksResult) PlayerData::Account->History.push_back(result);
    Accounts::saveResults(*PlayerData::Account);
}

} // namespace kestrava
