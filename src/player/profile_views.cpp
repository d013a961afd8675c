/*
 * Fills the profile's texts and rows from PlayerData::Account, which may be null. The statistics
 * and the history are built afresh on every enabling, and BattleHistoryView makes one row per
 * result by copying a template and letting the row look up its own display. Nothing here listens
 * for changes, so a view that is already open needs another Refresh().
 */
#include "player/profile_views.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/player_data.h"

#include <algorithm>

namespace kestrava {

void PlayerStatsView::Refresh() {
    // Without an account a default PlayerStats is shown in place of the last account's numbers.
    const PlayerStats stats = PlayerData::Account ? PlayerData::Account->PlayerStats : PlayerStats();
    totalGamesWon->text = std::to_string(stats.totalGamesWon);
    totalGamesLost->text = std::to_string(stats.totalGamesLost);
    totalGamesTie->text = std::to_string(stats.totalGamesTie);
    totalChecks->text = std::to_string(stats.totalChecks);
    totalFirstBlood->text = std::to_string(stats.totalFirstBlood);
    totalQueenKills->text = std::to_string(stats.totalQueenKills);
    totalPawnKills->text = std::to_string(stats.totalPawnKills);
    totalKills->text = std::to_string(stats.totalKills);
    totalPlayTime->text = SecondsToString(stats.totalPlayTime);
    longestBattle->text = SecondsToString(stats.longestBattle);
}

std::string PlayerStatsView::SecondsToString(std::int64_t seconds) {
    // Leftover seconds are dropped: 7384 gives 7384 / 3600 = 2 and 184 / 60 = 3, hence "2H 3M".
    // Hours don't roll over into days.
    return fmt::format("{0}H {1}M", seconds / 3600, seconds % 3600 / 60);
}

void MatchHistoryElement::Generate(BattleResult result) {
    // The first display configured for the result wins. With none, the row keeps the template's
    // look and a warning is logged.
    const auto display = std::ranges::find(resultDisplays, result, &ResultDisplay::result);
    if (display == resultDisplays.end()) {
        return Log::warning("No display config found for result: {0}", memberName(result));
    }
    if (resultLabel) {
        resultLabel->text = display->text;
        resultLabel->color = display->color;
    }
    if (resultIcon) resultIcon->sprite = display->icon;
}

void BattleHistoryView::Generate() {
    Clear();
    if (PlayerData::Account) {
        for (const BattleResult result : PlayerData::Account->History) {
            _elements.emplace_back(copyOf(rowTemplate, container))->Generate(result);
        }
    }
    setActive(emptyNotice, _elements.empty());
}

void BattleHistoryView::Clear() {
    // The exchange empties _elements before the first row is destroyed, so the member never refers
    // to destroyed rows.
    for (const Ref<MatchHistoryElement>& row : std::exchange(_elements, {})) row->object().destroyNow();
}

void PlayerNameDisplay::onEnable() {
    // Without an account the text stays as it was.
    if (PlayerData::Account) playerName->text = PlayerData::Account->PlayerName;
}

} // namespace kestrava
