// A copy of a character's figure on show, and the viewer area in which the player turns it and moves its camera.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/pointer_listeners.h"

namespace kestrava {

class figureMover;

class CharacterModelPreview : public Component {
public:
    // Replaces the copy on show. It takes the layer of `spawnPlace`.
    virtual void SetupCharacterModel(Ref<figureMover> characterModel);
    void DeleteLastCharacter();

    Ref<SceneObject> spawnPlace;
    Ref<SceneObject> model;
    vec3 _startCharacterRotation;
    float mountedScale = 1; // lets a horseman fit the view
};

class CharacterModelObserver : public CharacterModelPreview, public PointerListener {
public:
    void SetupCharacterModel(Ref<figureMover> characterModel) override;
    void ExitCharacterScreen() { showStage(false); }

    std::vector<Ref<SceneObject>> objectsToHide; // while a model is shown
    std::vector<Ref<SceneObject>> objectsToShow;
    Ref<SceneObject> characterCamera;
    float maxZoom = 18; // the camera's world z stays between -maxZoom and -minZoom
    float minZoom = 11;
    float zoomSensitivity = 3;      // metres for a notch of the wheel
    float phoneZoomSensitivity = 3; // metres for a pixel of pinch
    float maxHeight = 1.75f;
    float minHeight = 0.5f;
    float moveSensitivity = 0.001f;   // metres for a pixel
    float rotationSensitivity = 0.5f; // degrees for a pixel

private:
    void onFrame() override;
    void onDisable() override;
    void onPointerEnter() override { _mouseOverObject = true; }
    void onPointerExit() override { _mouseOverObject = false; }
    void onPointerDown(const PointerEvent& event) override;

    void showStage(bool shown);
    void zoomBy(float metres);
    void followPointer();

    vec2 _previousMousePosition;
    bool _objectWasClicked = false;
    bool _mouseOverObject = false;
    bool _rotating = false;
    bool _moving = false;
};

} // namespace kestrava
