/*
 * Runs the clan page as a single choice among buttons, and picks the flag from the account's
 * stored colour. A click leads to ChooseClan, which moves the highlight and keeps the index;
 * ConfirmClan passes that index on to PlayerData. At least one clan must be listed, as the first
 * is preselected.
 */
#include "player/clan_chooser.h"

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "player/player_data.h"

namespace kestrava {

void ClanChooser::onFirstFrame() {
    ChooseClan(clans.front(), 0);
    for (int index = 0; index < std::ssize(clans); ++index) {
        clans[index].ChooseClan->clicked.add(this, [this, index] { ChooseClan(clans[index], index); });
    }
}

void ClanChooser::ChooseClan(const ClanButton& button, int index) {
    // Clearing comes before highlighting, so picking the current clan again leaves it highlighted.
    // Before the first choice there is nothing to clear.
    if (_lastClanButton.ChooseClan) UnselectLastClan(_lastClanButton);
    _clanIndex = index;
    button.RedOutline->setActive(true);
    button.RedTitle->sprite = redTitle;
    _lastClanButton = button;
}

void ClanChooser::UnselectLastClan(const ClanButton& button) {
    button.RedOutline->setActive(false);
    button.RedTitle->sprite = blackTitle;
}

void ClanChooser::ConfirmClan() {
    ClanChosen = true;
    PlayerData::ColorIndex = _clanIndex;
    object().setActive(false);
}

void ClanChooser::Reset() {
    ClanChosen = false;
    ChooseClan(clans.front(), 0);
}

void ClanFlagChooser::Refresh() {
    if (!PlayerData::Account) return;
    const auto clan = static_cast<ClanName>(PlayerData::Account->ColorIndex);
    // SATOSHI, like any value not named here, gets black.
    flag->sprite = clan == ClanName::MINAMOTO ? red : clan == ClanName::SHIMAZU ? white : black;
}

} // namespace kestrava
