/*
 * Keeps one place highlighted on the battle screen and starts its scene on confirmation. A click
 * hands its entry to ChooseScene, which remembers the scene's name; ConfirmScene stores the kind
 * of game before it asks SceneChanger to load.
 */
#include "shell/environment_chooser.h"

#include "platform/core/scene_object.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/panel_widgets.h"

namespace kestrava {

void EnvironmentChooser::onFirstFrame() {
    // The list needs at least two entries, or at() throws std::out_of_range.
    ChooseScene(environments.at(1));
    for (const ClanButton& entry : environments) {
        entry.chooseEnvironment->clicked.add(this, [this, entry] { ChooseScene(entry); });
    }
}

void EnvironmentChooser::ChooseScene(const ClanButton& entry) {
    // Undone first, so that choosing the same entry again leaves it highlighted.
    if (_lastClanButton.chooseEnvironment) UnselectLastScene(_lastClanButton);
    _sceneName = entry.sceneName;
    entry.redOutline->setActive(true);
    entry.redTitle->sprite = redTitle;
    _lastClanButton = entry;
}

void EnvironmentChooser::UnselectLastScene(const ClanButton& entry) {
    entry.redOutline->setActive(false);
    entry.redTitle->sprite = blackTitle;
}

void EnvironmentChooser::ConfirmScene() {
    SettingsStore::setInt(singlePlayerKey, optionElement->currentValue);
    SceneChanger::Instance->ChangeScene(_sceneName);
}

} // namespace kestrava
