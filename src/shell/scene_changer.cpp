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
    if (Instance) return object().destroy();
    Instance = this;
    object().keepAcrossScenes();
}

const std::string& SceneChanger::GetRuntimeKey(SceneName sceneName) const {
    const auto entry = std::ranges::find(scenes, sceneName, &SceneDictionary::sceneName);
    if (entry == scenes.end()) throw std::out_of_range(fmt::format("scene {} is not listed", int(sceneName)));
    return entry->assetReference;
}

void SceneChanger::ChangeScene(SceneName sceneName) {
    const std::string& key = GetRuntimeKey(sceneName);
    const auto started = std::chrono::steady_clock::now();
    SceneLoader::load(key, SceneLoader::Mode::Single, [self = Ref(this), sceneName, key, started](bool loaded) {
        if (!loaded) return Log::error("Scene load failed: {}", key);
        self->_currentScene = sceneName;
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        Log::debug("Scene Loaded: {:.3f} seconds", elapsed.count());
    });
}

void SceneChanger::Restart() {
    ChangeScene(_currentScene);
}

void SceneChanger::ExitGame() {
    requestQuit();
}

} // namespace kestrava
