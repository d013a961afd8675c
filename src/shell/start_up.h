// The small components that start and end the game.
#pragma once

#include "platform/core/component.h"

#include <any>
#include <map>
#include <typeindex>

namespace kestrava {

struct ItemsContainer;

// All there is to the first scene.
class StartSceneController : public Component {
    void onCreate() override;
};

// Empties the settings store the first time the game runs.
class FirstRunCleaner : public Component {
public:
    static constexpr const char* markerKey = "FirstRunDone";

    // Leaves only the marker, so that what is stored afterwards survives the next launch.
    static void wipe();

private:
    void onCreate() override;
};

class GameSettingsSetup : public Component {
    void onCreate() override;
};

// Holds one instance for each bound type, for code that would rather be handed its services than look for them.
class BootstrapInstaller : public Component {
public:
    void InstallBindings();

    // As it was bound: Ref<ItemsService> or std::shared_ptr<ItemsContainer>. Throws for any other type.
    template <class Handle>
    Handle resolve() const {
        return std::any_cast<Handle>(bindings.at(typeid(Handle)));
    }

    std::shared_ptr<ItemsContainer> itemsContainer;

private:
    void onCreate() override { InstallBindings(); }

    std::map<std::type_index, std::any> bindings;
};

// A quit button that stays hidden until something shows it.
class ExitGameUI : public Component {
public:
    void OnButtonClicked();

private:
    void onCreate() override;
};

} // namespace kestrava
