// The alcove in which the character panel's figure stands, far below the scene and on a layer of its own.
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "scenes/army/character_pages.h"
#include "screens/character_model_observer.h"
#include "screens/character_panel.h"

namespace kestrava {
namespace {

constexpr int stageLayer = 29;
constexpr float stageDepth = -600;
// The camera looks past the figure's left, which puts the figure between the two sheets.
constexpr float sidewaysTurn = -4.6f;

} // namespace

void buildCharacterStage(Panel screen, Ref<CharacterPanel> panel) {
    const Ref<SceneObject> stage = SceneObject::create("Character stage");
    stage->setLocalPosition({0, stageDepth, 0});
    stage->setActive(false);
    Assets::get<Model>("places/alcove")->buildUnder(*stage);
    const Ref<SceneObject> stand = stage->addChild("Stand");
    stand->setLocalEuler({0, 180, 0});

    const Ref<SceneObject> eye = stage->addChild("Character camera");
    eye->setLocalPosition({0, 1.5f, -6.4f});
    eye->setLocalEuler({2.4f, sidewaysTurn, 0});
    const Ref<Camera> camera = panel->characterCamera = eye->add<Camera>();
    camera->fieldOfView = 28;
    camera->order = 100; // over a cinematic that plays behind the panel
    camera->farPlane = 40;
    camera->layerMask = 1u << stageLayer;
    camera->backdrop = Backdrop::Plain;
    camera->color = Theme::ink;
    camera->sky = Assets::get<Sky>("places/alcove_sky");
    stage->setLayerOfTree(stageLayer);

    screen.image("vignette").stretch();
    const Ref<CharacterModelObserver> viewer = screen.screen("Viewer").add<CharacterModelObserver>();
    viewer->objectsToShow = {stage};
    viewer->objectsToHide = {findObject("Air")}; // the menu's fog
    viewer->spawnPlace = stand;
    viewer->characterCamera = eye;
    viewer->_startCharacterRotation = {0, 14, 0};
    viewer->mountedScale = 0.72f;
    viewer->minZoom = 2.6f;
    viewer->maxZoom = 7;
    viewer->zoomSensitivity = 0.4f;
    viewer->phoneZoomSensitivity = 0.008f;
    viewer->minHeight = 0.9f;
    viewer->maxHeight = 1.9f;
    viewer->moveSensitivity = 0.002f;
    panel->characterModelObserver = viewer;
}

} // namespace kestrava
