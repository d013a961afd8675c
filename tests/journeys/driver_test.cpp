// The driver itself: a journey proves something only if the driver refuses what a player could not do.
#include "driver/journey.h"
#include "platform/core/scene_loader.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "scenes/kit/panel.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kestrava {
namespace {

using Driver = Journey;

void expectRefusal(Game& game, const std::string& line, const std::string& reason) {
    EXPECT_THAT([&] { game.command(line); }, testing::ThrowsMessage<GameError>(testing::HasSubstr(reason))) << line;
}

struct Square : Component, PointerListener {
    int taps = 0;
    void onClick(const PointerEvent&) override { ++taps; }
};

// Shows the cover in the first frame in which the pointer moves, as a notice may come up at any moment.
struct Ambush : Component {
    Ref<SceneObject> cover;
    void onFrame() override {
        if (Input::pointer().movement != vec2(0)) cover->setActive(true);
    }
};

TEST_F(Driver, RefusesWhatAPlayerCouldNotDo) {
    Game& game = start([] {
        const Panel column = Panel::canvas("Canvas").column();
        column.button("Hidden").hidden();
        column.button("Disabled").get<Button>()->interactable = false;
        column.button("Covered").opens({});
        column.button("Faulty").get<Button>()->clicked.add([] { throw std::runtime_error("broken"); });
        column.button("Outside").at(Anchor::center, {5000, 0});
        column.box("Lid").at(Anchor::center).size(400, 110).catchesPointer();
    });
    const std::pair<const char*, const char*> cases[]{
        {"tap Hidden", "there is no"},  {"tap Disabled", "disabled"},  {"tap Covered", "covered by Canvas/Column/Lid"},
        {"tap Outside", "there is no"}, {"tap Faulty", "broken"},      {"drag Faulty", "two targets"},
        {"key Meta", "no key"},         {"wait soon", "not a number"}, {"until Victory", "did not appear"},
        {"dance", "no command"}};
    for (const auto& [line, reason] : cases) expectRefusal(game, line, reason);
}

TEST_F(Driver, TapsAnObjectInTheWorldUnlessTheInterfaceIsInTheWay) {
    Ref<Square> square;
    Ref<SceneObject> cover;
    Game& game = start([&] {
        const auto eye = SceneObject::create("Camera");
        eye->add<Camera>();
        eye->setPosition({0, 10, -10});
        eye->lookAt({});
        square = SceneObject::create("e2")->add<Square>();
        square->object().setPosition({0.8f, 0, -4});
        square->object().add<Collider>(ColliderShape::box({1.6f, 0.1f, 1.6f}));
        cover = Panel::canvas("Canvas").dim().hidden();
    });
    game.tap("e2");
    EXPECT_EQ(square->taps, 1);
    cover->setActive(true);
    expectRefusal(game, "tap e2", "under the interface");

    // The cover comes up after the look, as the pointer arrives, and takes the press: the tap missed, and is refused.
    cover->setActive(false);
    game.moveTo("10,10");
    SceneObject::create("Ambush")->add<Ambush>()->cover = cover;
    expectRefusal(game, "tap e2", "was covered by Canvas/Dim as it was pressed");
    EXPECT_EQ(square->taps, 1);
}

// An upright rectangle facing -z, from (left, bottom) to (right, top), at that depth.
SharedMesh upright(float left, float bottom, float right, float top, float depth) {
    MeshPart part;
    for (const vec2& corner : {vec2(left, bottom), vec2(right, bottom), vec2(right, top), vec2(left, top)})
        part.vertices.push_back({.position = {corner, depth}, .normal = -axis::forward});
    part.indices = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Mesh>(std::vector{part}, std::vector{mat4(1)});
}

// A square of the board whose body is what its mesh draws, as a piece's is.
Ref<Square> figureOn(const std::string& name, vec3 position, std::vector<SharedMesh> levels) {
    const Ref<SceneObject> object = SceneObject::create(name);
    object->setPosition(position);
    const Ref<Collider> body = object->add<Collider>(ColliderShape::sphere(0.05f), true);
    body->drawing = object->addChild("Figure");
    body->drawing->add<MeshView>()->levels = std::move(levels);
    return object->add<Square>();
}

TEST_F(Driver, TapsWhatShowsOfAFigureAsTheNextFrameWouldDrawIt) {
    Ref<Square> tall, front, screen;
    Ref<MeshView> screenView;
    Game& game = start([&] {
        const auto eye = SceneObject::create("Camera");
        eye->add<Camera>();
        eye->setPosition({0, 1, -6});
        eye->lookAt({0, 1, 0});
        // Only the head of the tall one shows above the one in front of it.
        tall = figureOn("h7", {0, 0, 1.6f}, {upright(-0.5f, 0, 0.5f, 3, 0)});
        front = figureOn("h6", {0, 0, 0}, {upright(-0.8f, 0, 0.8f, 2, 0)});
    });
    game.tap("h7");
    EXPECT_EQ(tall->taps, 1);
    EXPECT_EQ(front->taps, 0) << "the tap went to the figure in front";

    // Far off, the one in front was last drawn in a coarse level that hid the other; near, the next frame draws it
    // narrow and off to the side.
    front->object().setActive(false);
    screen = figureOn("g6", {0, 0, 0}, {upright(1.2f, 0, 1.4f, 2.5f, 0), upright(-1.5f, 0, 1.5f, 3.5f, 0)});
    screenView = screen->object().getInTree<MeshView>();
    screenView->levelShown = 1;
    game.tap("h7");
    EXPECT_EQ(tall->taps, 2);
    EXPECT_EQ(screen->taps, 0) << "the tap went to the level of detail that no frame would show";
    EXPECT_EQ(screenView->levelShown, 0u);
}

// Steps in front of the point that the pointer moves to, as a figure in front may sway into a gap.
struct Sway : Component {
    vec3 to;
    void onFrame() override {
        if (Input::pointer().movement != vec2(0)) object().setPosition(to);
    }
};

TEST_F(Driver, AimsAgainWhenAFigureSwaysOverThePointAsThePointerArrives) {
    Ref<Square> target, swaying;
    Game& game = start([&] {
        const auto eye = SceneObject::create("Camera");
        eye->add<Camera>();
        eye->setPosition({0, 1, -6});
        eye->lookAt({0, 1, 0});
        target = figureOn("e4", {0, 0, 1.6f}, {upright(-0.5f, 0, 0.5f, 3, 0)});
        // Off to the side at first; then in front of the target's lower half.
        swaying = figureOn("e3", {5, 0, 0}, {upright(-0.8f, 0, 0.8f, 1.2f, 0)});
        swaying->object().add<Sway>()->to = {0, 0, 0};
    });
    game.tap("e4");
    EXPECT_EQ(target->taps, 1);
    EXPECT_EQ(swaying->taps, 0) << "the tap went to the figure that stepped in front";
}

TEST_F(Driver, CountsTheColoursOfAFrame) {
    Game& game = start([] {
        const auto camera = SceneObject::create("Camera")->add<Camera>();
        camera->backdrop = Backdrop::Plain;
        camera->color = rgb(0x2a6041);
    });
    EXPECT_EQ(game.command("frame"), "1 colour\n");
    Panel::canvas("Canvas").text("Kestrava");
    game.wait(0.1f);
    EXPECT_GT(std::stoi(game.command("frame")), 2) << "the letters' edges are shades between them and the backdrop";
}

TEST_F(Journey, AFailedLoadIsToldAndTheGameGoesOn) {
    Game& game = start();
    Panel::canvas("Left behind").text("Still here");
    SceneLoader::load("Nowhere");
    game.waitFor("Cannot load the scene Nowhere", 1);
    game.tap("OK");
    EXPECT_FALSE(game.sees("Nowhere"));
    EXPECT_TRUE(findObject("Left behind"));
}

TEST_F(Driver, RunsGamesInProcessesOfTheirOwn) {
    start();
    Game& again = restart();
    ChildGame& other = startAnother();
    const std::string file = dataFolder.path() + "/shot.png";
    again.screenshot(file);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::stoi(again.command("frame")), 900) << "as many as the start-up benchmark counts on in the menu";
    expectRefusal(other, "tap Nothing at all", "there is no");
    other.wait(0.1f);
    other.kill();
    expectRefusal(other, "see", "has ended");
}

} // namespace
} // namespace kestrava
