// SceneChanger: moves the game between its menu and its battle scenes. The first one created lives for the process.
#pragma once

#include "platform/core/component.h"

#include <string>

namespace kestrava {

enum class SceneName { MainMenu, GameBeach, GameYard, GameRoom };

struct SceneDictionary {
    SceneName sceneName;
    std::string assetReference; // the scene's key
};

class SceneChanger : public Component {
public:
    static inline Ref<SceneChanger> Instance;

    // Throws std::out_of_range for a scene that `scenes` does not list.
    const std::string& GetRuntimeKey(SceneName sceneName) const;
    void ChangeScene(SceneName sceneName);
    void Restart();
    void ExitGame();

    SceneName currentScene() const { return _currentScene; }

    std::vector<SceneDictionary> scenes;

private:
    void onCreate() override;
    // Restart tells only the time that the load took.
    void load(SceneName sceneName, bool tellSteps);

    SceneName _currentScene = SceneName::MainMenu;
};

// A button's way to one scene.
class SceneChangerUI : public Component {
public:
    void ChangeScene() { SceneChanger::Instance->ChangeScene(sceneName); }

    SceneName sceneName = SceneName::MainMenu;
};

} // namespace kestrava
