/*
 * Each component acts as it is created, and the quit button alone waits for a click after hiding
 * itself.
 */
#include "shell/start_up.h"

#include "platform/app/application.h"
#include "platform/core/scene_loader.h"
#include "platform/core/scene_object.h"
#include "platform/storage/settings_store.h"
#include "player/items_service.h"
#include "shell/scene_changer.h"

namespace kestrava {

void StartSceneController::onCreate() {
    SceneLoader::load("MainMenu");
}

void FirstRunCleaner::onCreate() {
    if (!SettingsStore::has(markerKey)) wipe();
}

void FirstRunCleaner::wipe() {
    // Emptying comes first, since it would take the marker away too and the next launch would wipe
    // again.
    SettingsStore::removeAll();
    SettingsStore::setInt(markerKey, 1);
}

void GameSettingsSetup::onCreate() {
    Application::setFrameRate(60);
}

void BootstrapInstaller::InstallBindings() {
    bindings[typeid(itemsContainer)] = itemsContainer;
    // Binds the instance as it is now; a later change to it does not reach resolve().
    bindings[typeid(ItemsService::Instance)] = ItemsService::Instance;
}

void ExitGameUI::onCreate() {
    object().setActive(false);
}

void ExitGameUI::OnButtonClicked() {
    SceneChanger::Instance->ExitGame();
}

} // namespace kestrava
