// EnvironmentChooser: the battle screen, on which the player picks a place and an opponent.
#pragma once

#include "platform/assets/texture.h"
#include "shell/scene_changer.h"

namespace kestrava {

class Button;
class Image;
class OptionElement;

class EnvironmentChooser : public Component {
public:
    // In the settings store, for the battle scene: 1 for a game on this device, else online.
    static constexpr const char* singlePlayerKey = "IsSinglePlayer";

    struct ClanButton {
        SceneName sceneName{};
        Ref<Button> chooseEnvironment;
        Ref<Image> redTitle;
        Ref<SceneObject> redOutline;
    };

    void ChooseScene(const ClanButton& entry);
    void UnselectLastScene(const ClanButton& entry);
    void ConfirmScene();

    std::vector<ClanButton> environments;
    Sprite redTitle;
    Sprite blackTitle;
    Ref<OptionElement> optionElement;

private:
    void onFirstFrame() override;

    SceneName _sceneName{};
    ClanButton _lastClanButton;
};

} // namespace kestrava
