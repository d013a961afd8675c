/*
 * Switches the match between its 2D and 3D views, folds the players' panel and toggles the
 * scenery. Going to 2D also closes the panel, while going back to 3D leaves the panel as it is.
 */
#include "match/view_switcher.h"

#include "match/camera_controller.h"
#include "match/flag_switch.h"
#include "match/game_manager.h"
#include "platform/ui/rect.h"

namespace kestrava {

void PanelSwitchComplex::onCreate() {
    _startPosition = object().get<Rect>()->position;
}

void PanelSwitchComplex::setClosed(bool closed) {
    _panelClosed = closed;
    playersPanel->object().setActive(!closed);
    // Closed, the button sits at the panel's position; opened, it returns to where onCreate found
    // it.
    object().get<Rect>()->position = closed ? playersPanel->position : _startPosition;
}

void ViewSwitcher::setView(bool flat) {
    GameManager::In2dView = _in2DView = flat;
    for (const Ref<SceneObject>& hidden : objectsToHide) setActive(hidden, !flat);
}

void ViewSwitcher::Set2DView() {
    setView(true);
    flagSwitch->SwitchToOff();
    panelSwitchComplex->ClosePanel();
    // Saved before the camera moves up, since Set3DView loads the saved position.
    cameraController->SaveCameraPosition();
    cameraController->SetUpperCameraPosition();
}

void ViewSwitcher::Set3DView() {
    setView(false);
    cameraController->LoadLastCameraPosition();
}

void ViewSwitcher::SetFiguresActive(bool active) {
    for (const Ref<SceneObject>& figure : FigureMoversHolder->children()) {
        // Only the direct children are switched; the figure object itself keeps its state.
        for (const Ref<SceneObject>& part : figure->children()) part->setActive(active);
    }
}

void EnvironmentSwitch::EnvironmentChange() {
    _environmentDisabled = !_environmentDisabled;
    for (const Ref<SceneObject>& scenery : objectsToHide) setActive(scenery, !_environmentDisabled);
    setSky(_environmentDisabled ? nullptr : _lastSkybox);
}

} // namespace kestrava
