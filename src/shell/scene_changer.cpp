/*
 * Loads scenes by name and keeps track of the current one. ChangeScene and Restart both go through
 * load, which looks up the key, starts the load and finishes in a callback; _currentScene changes
 * only there, after a success.
 */
#include "shell/scene_changer.h"

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/core/scene_loader.h"
#include "platform/core/scene_object.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace kestrava {

void SceneChanger::onCreate() {
    // A scene loaded again may bring another SceneChanger with it. That one removes its whole
    // object, and the first keeps its state.
    if (Instance) return object().destroy();
    Instance = this;
    object().keepAcrossScenes();
}

const std::string& SceneChanger::GetRuntimeKey(SceneName sceneName) const {
    // The first match wins if a scene is listed twice.
    const auto entry = std::ranges::find(scenes, sceneName, &SceneDictionary::sceneName);
    if (entry == scenes.end()) throw std::out_of_range(fmt::format("scene {} is not listed", int(sceneName)));
    return entry->assetReference;
}

void SceneChanger::ChangeScene(SceneName sceneName) {
    load(sceneName, true);
}

void SceneChanger::Restart() {
    load(_currentScene, false);
}

void SceneChanger::load(SceneName sceneName, bool tellSteps) {
    const auto step = [tellSteps](const char* number) {
        if (tellSteps) Log::debug("{}", number);
    };
    // Looked up before the load starts, so an unlisted scene throws with nothing changed.
    const std::string& key = GetRuntimeKey(sceneName);
    step("0");
    const auto started = std::chrono::steady_clock::now();
    step("1");
    // The capture copies the string behind `key`, so the callback does not depend on the entry in
    // `scenes`.
    SceneLoader::load(key, SceneLoader::Mode::Single, [self = Ref(this), sceneName, key, started, step](bool loaded) {
        // A failed load leaves the scene that is still on show as the current one.
        if (!loaded) return Log::error("Scene load failed: {}", key);
        step("2");
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        step("3");
        self->_currentScene = sceneName;
        step("4");
        Log::debug("Scene Loaded: {} seconds", elapsed.count());
    });
}

void SceneChanger::ExitGame() {
    requestQuit();
}

} // namespace kestrava
