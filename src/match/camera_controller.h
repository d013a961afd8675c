// CameraController: the match's orbit camera, turned and zoomed by joysticks, keys and the wheel, with five presets.
// It is the child of an object that turns with the board. Angles are degrees.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class Camera;
class Joystick;

class CameraController : public Component {
public:
    void ChangeTarget(Ref<SceneObject> newTarget);

    // From behind white, or behind black; then round the board, and from above.
    void SetFirstCameraPosition(bool is_black_player = false) { showSide(is_black_player ? 180 : 0); }
    void SetSecondCameraPosition() { showSide(90); }
    void SetThirdCameraPosition() { showSide(180); }
    void SetFourthCameraPosition() { showSide(270); }
    void SetUpperCameraPosition();
    void SetNextCamera();

    void SaveCameraPosition();
    void LoadLastCameraPosition() { glideTo(saved); }

    Ref<SceneObject> target;
    Ref<Joystick> joystickMovement;
    Ref<Joystick> joystickZoom;
    float scaler = 1; // a distance of 1 is the square of this, in metres
    float upperLimitY = 85;
    float buttomLimitY = 25;
    float maxDistance = 45;
    float minDistance = 10;
    float zoomSpeed = 0.8f;
    float turnSpeedY = 100; // a second, at full input
    float turnSpeedX = 80;
    float invert = 1;
    bool clipping = false; // moves the near plane out as the camera draws back
    float minClipping = 0;
    float maxClipping = 8;
    float defaultCameraKeyDistance = 30;
    float defaultCameraUpperKeyDistance = 40;
    float cameraTransitionTime = 0.3f;

private:
    struct View {
        float yaw = 0;
        float pitch = 0;
        float distance = 0; // not yet scaled
    };

    void onFirstFrame() override;
    void onLateFrame() override;

    float parentYaw() const;
    void showSide(float turn);
    void glideTo(View view);
    Routine CameraTransition(View view);
    void zoomBy(float input);
    void UpdateCamera();
    void keepSidesInView();
    void CheckClipping();

    Ref<SceneObject> _currentTarget;
    float _xrot = 0; // yaw
    float _yrot = 0; // pitch
    float _currentDistance = 0;
    int _lastCameraPos = -1;
    float widestFieldOfView = 0; // degrees from bottom to top, as the scene set it for a window of 16:9
    View saved;
    RoutineHandle glide;
};

// Marks the match's camera.
class CameraSettings : public Component {
public:
    Ref<Camera> camera() const { return _camera; }

private:
    void onFirstFrame() override;

    Ref<Camera> _camera;
};

} // namespace kestrava
