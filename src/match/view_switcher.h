// The match's switches of view: 2D and 3D, the players' panel, and the scenery.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sky.h"

namespace kestrava {

class CameraController;
class FlagSwitch;
class Rect;

// On the Rect of the button that folds the players' panel away and takes its place.
class PanelSwitchComplex : public Component {
public:
    void OpenPanel() { setClosed(false); }
    void ClosePanel() { setClosed(true); }
    void Switch() { setClosed(!_panelClosed); }
    // Undoes the last opening or closing.
    void ReturnToLastState() { Switch(); }

    Ref<Rect> playersPanel;

private:
    void onCreate() override;
    void setClosed(bool closed);

    bool _panelClosed = false;
    vec2 _startPosition;
};

class ViewSwitcher : public Component {
public:
    void Switch() { _in2DView ? Set3DView() : Set2DView(); }
    bool Get2DView() const { return _in2DView; }
    void Set2DView();
    void Set3DView();
    // Shows or hides the parts of every figure, for a cinematic.
    void SetFiguresActive(bool active);

    Ref<CameraController> cameraController;
    Ref<FlagSwitch> flagSwitch;
    Ref<PanelSwitchComplex> panelSwitchComplex;
    std::vector<Ref<SceneObject>> objectsToHide; // in the 2D view
    Ref<SceneObject> FigureMoversHolder;

private:
    void onCreate() override { setView(false); }
    void setView(bool flat);

    bool _in2DView = false;
};

// Hides the scenery and the sky, and brings them back.
class EnvironmentSwitch : public Component {
public:
    void EnvironmentChange();
    bool disabled() const { return _environmentDisabled; }

    std::vector<Ref<SceneObject>> objectsToHide;

private:
    void onFirstFrame() override { _lastSkybox = currentSky(); }

    bool _environmentDisabled = false;
    SharedSky _lastSkybox;
};

} // namespace kestrava
