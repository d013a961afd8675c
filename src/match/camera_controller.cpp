/*
 * Holds the camera on an orbit of yaw, pitch and distance, from which UpdateCamera() works out its
 * place and rotation. Late in each frame, stick, key and wheel input changes these three values.
 * Presets and the saved view go through glideTo(), whose routine steps them toward a goal and
 * overwrites input made meanwhile. Both paths need a current target, set by the first frame or by
 * an earlier glide.
 */
#include "match/camera_controller.h"

#include "match/game_manager.h"
#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/interface.h"
#include "platform/ui/joystick.h"

namespace kestrava {
namespace {

constexpr float sidePitch = 30;
constexpr float upperPitch = 85;
constexpr int presetCount = 5;
constexpr float keyThreshold = 0.3f;
constexpr float wheelThreshold = 0.05f;
constexpr float wheelGain = 8;
constexpr float canvasAspect = 16.f / 9;

} // namespace

void CameraController::onFirstFrame() {
    if (const Ref<Camera> camera = object().get<Camera>()) widestFieldOfView = camera->fieldOfView;
    if (_currentTarget) return; // the board has chosen a side already
    ChangeTarget(target);
    SetFirstCameraPosition();
}

// Reads yaw, pitch and distance off the camera as it stands, so the orbit goes on from there. The
// new target must not be null.
void CameraController::ChangeTarget(Ref<SceneObject> newTarget) {
    _currentTarget = newTarget;
    _xrot = object().euler().y;
    _yrot = object().euler().x;
    _currentDistance = glm::distance(object().position(), newTarget->position());
}

float CameraController::parentYaw() const {
    return object().parent() ? object().parent()->euler().y : 0;
}

void CameraController::showSide(float turn) {
    glideTo({parentYaw() + turn, sidePitch, defaultCameraKeyDistance});
}

void CameraController::SetUpperCameraPosition() {
    glideTo({parentYaw() + (GameManager::WhiteSide ? 0 : 180), upperPitch, defaultCameraUpperKeyDistance});
}

void CameraController::SetNextCamera() {
    // The count starts at -1, so the first call shows the player's own side; 1 to 3 add 90 degrees
    // each, and 4 is the view from above.
    _lastCameraPos = (_lastCameraPos + 1) % presetCount;
    // Round the board from the player's own side, as the first view and the one from above are.
    const float ownSide = GameManager::WhiteSide ? 0 : 180;
    _lastCameraPos == presetCount - 1 ? SetUpperCameraPosition() : showSide(ownSide + 90.f * _lastCameraPos);
    CheckClipping();
}

void CameraController::SaveCameraPosition() {
    // Divided because glideTo() multiplies by scaler again.
    saved = {_xrot, _yrot, _currentDistance / scaler};
}

void CameraController::glideTo(View view) {
    if (!_currentTarget) ChangeTarget(target);
    glide.stop();
    glide = startRoutine(CameraTransition(view));
    UpdateCamera();
}

Routine CameraController::CameraTransition(View view) {
    const vec3 goal{view.yaw, view.pitch, view.distance * scaler};
    // The remainder is the shorter way round: from yaw 350 to 10 it is 20, not -340, so the glide
    // runs from -10, the same heading as 350, up to 10.
    const vec3 way{std::remainder(goal.x - _xrot, 360.f), goal.y - _yrot, goal.z - _currentDistance};
    const auto show = [this](vec3 now) { _xrot = now.x, _yrot = now.y, _currentDistance = now.z; };
    for (float remaining = cameraTransitionTime; remaining > 0; remaining -= GameClock::delta()) {
        show(goal - way * remaining / cameraTransitionTime);
        CheckClipping();
        co_await nextFrame();
    }
    // Lands exactly on the goal whatever the last frame's length. With a transition time of 0 the
    // loop is skipped and this alone sets the view.
    show(goal);
}

void CameraController::onLateFrame() {
    vec2 turn = joystickMovement ? joystickMovement->value() : vec2();
    for (const int axis : {0, 1}) {
        if (std::abs(Input::keyAxes()[axis]) > keyThreshold) turn[axis] = Input::keyAxes()[axis];
    }
    _xrot -= turn.x * turnSpeedX * GameClock::delta();
    _yrot = glm::clamp(_yrot + invert * turn.y * turnSpeedY * GameClock::delta(), buttomLimitY, upperLimitY);

    // Over the interface the wheel scrolls lists.
    const bool wheeled = std::abs(Input::wheel().y) > wheelThreshold && !Interface::coversPointer();
    zoomBy(wheeled ? wheelGain * Input::wheel().y : joystickZoom ? joystickZoom->vertical() : 0);
    UpdateCamera();
    keepSidesInView();
}

// A window narrower than the canvas sees as far to the sides, and more above and below, so that the presets still show
// the whole board.
void CameraController::keepSidesInView() {
    const Ref<Camera> camera = object().get<Camera>();
    if (!camera || widestFieldOfView <= 0) return;
    const float aspect = screenSize().x / screenSize().y;
    // Starts from the stored angle, since the camera's own is overwritten below and would widen
    // further each frame. At 4:3 the factor is 1.33 and 60 degrees become about 75.
    const float halfHeight = std::tan(glm::radians(widestFieldOfView) / 2) * std::max(canvasAspect / aspect, 1.f);
    camera->fieldOfView = glm::degrees(2 * std::atan(halfHeight));
}

void CameraController::zoomBy(float input) {
    if (input == 0) return;
    _currentDistance = glm::clamp(_currentDistance - input * zoomSpeed, minDistance * scaler, maxDistance * scaler);
    CheckClipping();
}

void CameraController::UpdateCamera() {
    const vec3 offset = fromEuler({_yrot, _xrot, 0}) * vec3(0, 0, _currentDistance * scaler);
    object().setPosition(_currentTarget->position() - offset);
    object().lookAt(_currentTarget->position());
}

void CameraController::CheckClipping() {
    if (!clipping) return;
    const float half = (maxDistance - minDistance) * 0.5f;
    // The near plane stays at minClipping through the nearer half of the range. With the defaults,
    // a distance of 27.5 gives 0, 36.25 gives 0.5 and 45 gives 1.
    const float share = glm::clamp((_currentDistance - minDistance - half) / half, 0.f, 1.f);
    object().get<Camera>()->nearPlane = glm::mix(minClipping, maxClipping, share);
}

void CameraSettings::onFirstFrame() {
    _camera = object().get<Camera>();
}

} // namespace kestrava
