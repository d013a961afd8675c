// For developers: a figure in the landscape, and a button that halves its triangles.
#include "platform/animation/animator.h"
#include "platform/animation/state_graph.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/render/model.h"
#include "scenes/menu/menu_scene.h"
#include "shell/developer_overlays.h"
#include "shell/main_menu_panel_switcher.h"

namespace kestrava {

void buildMeshTester(MenuScene& menu) {
    const Ref<SceneObject> figure = Assets::get<Model>("figures/113")->build(&findComponent<Camera>()->object());
    figure->setLocalPosition({2.2f, -1.1f, 4.5f});
    figure->setLocalEuler({0, 200, 0});
    setActive(figure->findDescendant("Flag"), false);
    // A lord at rest, as in battle, rather than in the pose the model was made in.
    auto graph = std::make_shared<StateGraph>();
    graph->addLoop("idle", Assets::get<Model>("clips/humanoid")->clip("lord_idle"));
    figure->add<Animator>(std::move(graph));
    const Ref<GameStatesTester> tester = figure->findDescendant("Body")->add<GameStatesTester>();

    const Panel button = Panel(menu.panels->mainMenuScreen).button(GameStatesTester::buttonLabel);
    button.at(Anchor::topLeft).size(200, 200).padding(16).onClick(tester, &GameStatesTester::simplifyMesh);
}

} // namespace kestrava
