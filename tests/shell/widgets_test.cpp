#include "platform/ui/control.h"
#include "platform/ui/scroll_view.h"
#include "scenes/kit/panel.h"
#include "shell/game_settings_script.h"
#include "shell/look_widgets.h"
#include "shell/sound_controls.h"
#include "shell/ui_objects_setupper.h"
#include "support/scene_test.h"

namespace kestrava {
namespace {

using Widgets = SceneTest;

TEST_F(Widgets, FogCoversAWideScreenForEver) {
    const Panel bank = Panel::canvas("Air").box("Fog");
    const Ref<FogMover> mover = bank.add<FogMover>();
    mover->fogSpeed = 3000;
    for (int place = -2; place < 3; ++place) {
        mover->childFogTransforms.push_back(bank.box("Strip").size(1000, 10).at(Anchor::center, {1000 * place, 0}));
    }
    for (int frame = 0; frame < 300; ++frame, step()) {
        for (const float x : {-1500.f, 0.f, 1500.f}) {
            const auto covers = [x](Ref<Rect> strip) { return std::abs(strip->position.x - x) <= 500.1f; };
            ASSERT_TRUE(std::ranges::any_of(mover->childFogTransforms, covers)) << frame;
        }
    }
}

TEST_F(Widgets, TheFancyViewRaisesPairsAndTheGridPutsThemBack) {
    const Panel canvas = Panel::canvas("Army");
    const Panel grid = canvas.grid(vec2(100), 2);
    const Ref<FancyViewSwitch> view = canvas.add<FancyViewSwitch>();
    view->gridLayout = grid;
    view->buttonText = canvas.text({});
    for (int place = 0; place < 16; ++place) view->roles.push_back(grid.box("Square"));
    step();
    std::vector<float> home;
    for (const Ref<Rect>& square : view->roles) home.push_back(square->position.y);

    for (const int fancy : {1, 0}) {
        view->SwitchView();
        step();
        for (const auto& [place, rise] : {std::pair{1, -30}, {8, 90}, {15, -6}}) {
            EXPECT_FLOAT_EQ(view->roles[place]->position.y - home[place], rise * fancy) << place;
        }
    }
}

TEST_F(Widgets, AnArrowGreysAtItsEndOfTheList) {
    const Panel canvas = Panel::canvas("History");
    const Panel list = canvas.scrollRow(0).size(400, 100);
    for (int banner = 0; banner < 10; ++banner) Panel(list.content()).box("Banner").size(100, 100);
    const Ref<ScroolBarMover> mover = canvas.add<ScroolBarMover>();
    mover->contentTransform = list.content()->get<Rect>();
    mover->step = 300;
    mover->view = list.get<ScrollView>();
    mover->leftButton = canvas.button("Earlier");
    mover->rightButton = canvas.button("Later");
    const auto arrowsAre = [&](bool left, bool right) {
        for (int frame = 0; frame < 30; ++frame) step();
        EXPECT_EQ(mover->leftButton->interactable, left);
        EXPECT_EQ(mover->rightButton->interactable, right);
    };
    arrowsAre(false, true);
    mover->GoRight();
    arrowsAre(true, true);
    mover->GoRight();
    mover->GoRight();
    arrowsAre(true, false);
    for (int banner = 0; banner < 7; ++banner) list.content()->children().back()->destroyNow();
    mover->GoLeft();
    arrowsAre(false, false);
}

TEST_F(Widgets, APercentageRoundsHalvesToEven) {
    const Panel canvas = Panel::canvas("Audio");
    const Ref<SliderPercents> label = canvas.add<SliderPercents>();
    label->slider = canvas.slider("Music", 0, 100);
    label->percent = canvas.text({});
    step();
    for (const auto& [value, text] : {std::pair{37.5f, "38%"}, {36.5f, "36%"}}) {
        label->slider->setValue(value);
        EXPECT_EQ(label->percent->text, text);
    }
}

TEST_F(Widgets, TheTransparentJoystickKeepsItsSizeAndRedBringsItBack) {
    const Panel canvas = Panel::canvas("Match");
    const Panel stick = canvas.joystick("Move", "move");
    JoystickTypeSetupper& looks = *canvas.add<JoystickTypeSetupper>();
    looks.leftJoystickArea = looks.rightJoystickArea = stick;
    looks.leftJoystick = looks.rightJoystick = stick.child("Handle");
    looks.leftJoystickIcon = looks.rightJoystickIcon = stick.child("Icon");
    UIObjectsSetupper& setupper = *canvas.add<UIObjectsSetupper>();
    setupper.joystickTypeSetupper = &looks;

    using enum GameSettingsScript::JoystickType;
    for (const auto& [look, size, handleAlpha, iconAlpha] :
         {std::tuple{Solid, 182, 1, 0}, {Transparent, 182, 0, 0}, {Red, 125, 1, 1}}) {
        GameSettingsScript::CurJoystick = look;
        setupper.SetupJoystickTypeUI();
        EXPECT_EQ(stick.child("Handle").get<Rect>()->size.x, size);
        EXPECT_EQ(looks.leftJoystick->color.a, handleAlpha);
        EXPECT_EQ(looks.leftJoystickIcon->color.a, iconAlpha);
    }
}

} // namespace
} // namespace kestrava
