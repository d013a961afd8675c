#include "scenes/scenes.h"

#include "backend/api_config.h"
#include "backend/error_controller_ui.h"
#include "platform/app/application.h"
#include "platform/core/scene_loader.h"
#include "platform/storage/data_folder.h"
#include "player/character.h"
#include "scenes/battle_scene.h"
#include "scenes/figure_templates.h"
#include "scenes/kit/panel.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/toasts.h"
#include "shell/sound_manager.h"
#include "shell/start_up.h"

namespace kestrava {
namespace {

constexpr const char* firstScene = "Start";
constexpr const char* noticeName = "Trouble notice";

void showTrouble(const std::string& message) {
    if (findObject(noticeName)) return;
    const Panel canvas = Panel::canvas(noticeName, 2000);
    const Panel popup = canvas.popup("Something went wrong", 1100);
    popup.text(message).align(Anchor::center);
    popup.button("OK", Tone::Red).shortcut(Key::Escape).closes(canvas);
}

void reportFailedLoad(const std::string& message) {
    // With only the toasts' canvas on screen there is no game to go back to.
    Canvas::all().size() <= 1 ? Application::fail(message) : showTrouble(message);
}

// One toast at a time, since a full disk fails every save.
void reportFailedSave(const std::string& message) {
    const Ref<ErrorControllerUI> toasts = ErrorControllerUI::Instance();
    if (toasts && !toasts->holds(message)) toasts->ShowError(message, ErrorColor::Red);
}

void playButtonSound() {
    if (SoundManager::Instance) SoundManager::Instance->ButtonPressedSound();
}

} // namespace

void registerScenes() {
    Character::buildFigureTemplate = buildFigureTemplate;
    registerBattleScenes();
    SceneLoader::add({.key = firstScene, .build = [] { SceneObject::create("Start")->add<StartSceneController>(); }});
    SceneLoader::add({.key = "MainMenu", .build = buildMainMenu});
}

void startGame() {
    ApiContext::useServer(Application::options().server, Application::options().trustedCertificate);
    registerScenes();
    // The events last as long as the process, and a second run in it must not tell of everything twice.
    [[maybe_unused]] static const bool listening = [] {
        TapControl::anyClicked().add(playButtonSound);
        SceneLoader::loadFailed().add(reportFailedLoad);
        DataFolder::saveFailed().add(reportFailedSave);
        return true;
    }();
    buildToasts();
    SceneLoader::load(firstScene);
}

} // namespace kestrava
