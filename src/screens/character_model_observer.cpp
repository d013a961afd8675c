/*
 * Shows a copy of a figure and turns pointer input into rotation, camera height and zoom. The
 * preview owns the copy and replaces it on each setup, while the observer also swaps the objects
 * around it. A press on the area starts a gesture that onFrame follows until release, as either a
 * turn or a camera move; the wheel needs only the pointer over the area.
 */
#include "screens/character_model_observer.h"

#include "figures/figure_mover.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"

namespace kestrava {
namespace {

constexpr float stillness = 0.1f; // pixels

} // namespace

void CharacterModelPreview::SetupCharacterModel(Ref<figureMover> characterModel) {
    DeleteLastCharacter();
    model = characterModel->object().copy(spawnPlace, [&](SceneObject& copy) {
        copy.setLocalPosition({});
        copy.setLocalEuler(_startCharacterRotation);
        copy.setLayerOfTree(spawnPlace->layer);
        // Multiplies the copy's own scale, so the template's proportions remain.
        if (characterModel->figureType == figureMover::FigureType::Knight)
            copy.setLocalScale(copy.localScale() * mountedScale);
        // It is no piece, and must not follow a board's flags and 2D view.
        copy.get<figureMover>()->setEnabled(false);
    });
}

void CharacterModelPreview::DeleteLastCharacter() {
    if (model) model->destroyNow();
}

void CharacterModelObserver::SetupCharacterModel(Ref<figureMover> characterModel) {
    CharacterModelPreview::SetupCharacterModel(characterModel);
    showStage(true);
}

void CharacterModelObserver::showStage(bool shown) {
    for (const Ref<SceneObject>& hidden : objectsToHide) setActive(hidden, !shown);
    for (const Ref<SceneObject>& piece : objectsToShow) setActive(piece, shown);
}

void CharacterModelObserver::onDisable() {
    DeleteLastCharacter();
    // Without this, a gesture cut short by closing would go on at the next opening without a
    // press.
    _objectWasClicked = _rotating = _moving = false;
}

void CharacterModelObserver::onPointerDown(const PointerEvent& event) {
    _previousMousePosition = event.position;
    _objectWasClicked = true;
}

void CharacterModelObserver::onFrame() {
    if (_mouseOverObject && Input::wheel().y != 0) zoomBy(Input::wheel().y * zoomSensitivity);
    if (!_objectWasClicked) return;

    if (const auto fingers = Input::touches(); _mouseOverObject && fingers.size() == 2) {
        const vec2 span = fingers[0].position - fingers[1].position;
        // Taking away this frame's movement gives the previous gap: fingers now 110 pixels apart
        // that parted by 10 were 100 apart, so the zoom is 10 times the sensitivity.
        const vec2 spanBefore = span - (fingers[0].movement - fingers[1].movement);
        zoomBy((glm::length(span) - glm::length(spanBefore)) * phoneZoomSensitivity);
        // Keeps the pointer's place current during a pinch, so that lifting one finger causes no
        // jump.
        _previousMousePosition = Input::pointer().position;
    } else {
        followPointer();
    }
    if (!Input::pointer().down) _objectWasClicked = _rotating = _moving = false;
}

void CharacterModelObserver::zoomBy(float metres) {
    vec3 position = characterCamera->position();
    // With the default limits, one notch from z -12 would reach -9 and is held at -11.
    position.z = glm::clamp(position.z + metres, -maxZoom, -minZoom);
    characterCamera->setPosition(position);
}

void CharacterModelObserver::followPointer() {
    const vec2 offset = Input::pointer().position - _previousMousePosition;
    if (_rotating) {
        // Only movement along the stand's right axis turns the figure: 10 pixels along it give 5
        // degrees at the default sensitivity.
        if (model) model->rotate({0, rotationSensitivity * glm::dot(vec3(offset, 0), spawnPlace->right()), 0});
    } else if (_moving) {
        vec3 position = characterCamera->localPosition();
        // An offset of +100 lowers the camera by 0.1 at the default sensitivity, so the figure
        // seems to follow the pointer.
        position.y = glm::clamp(position.y - offset.y * moveSensitivity, minHeight, maxHeight);
        characterCamera->setLocalPosition(position);
    } else if (std::abs(offset.y) > stillness) {
        (std::abs(offset.x) > std::abs(offset.y) ? _rotating : _moving) = true;
    } else {
        // The old position stays, so small movements add up over several frames.
        return;
    }
    _previousMousePosition = Input::pointer().position;
}

} // namespace kestrava
