// The fixture for tests of the interface: a canvas on a screen whose pixels are its units, and a hand to work it.
#pragma once

#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/ui/canvas.h"
#include "support/scene_test.h"

namespace kestrava {

class PointerTest : public SceneTest {
protected:
    PointerTest() {
        setScreenSize({1920, 1080});
        canvas->add<Rect>()->stretch();
        canvas->add<Canvas>();
    }

    // `corner` is the bottom left, from that of the parent.
    static Ref<SceneObject> addBox(Ref<SceneObject> parent, vec2 corner, vec2 size, std::string name = "Box") {
        const Ref<SceneObject> box = parent->addChild(std::move(name));
        const Ref<Rect> rect = box->add<Rect>();
        rect->pin(Anchor::bottomLeft, corner);
        rect->size = size;
        return box;
    }

    static void press(vec2 at, PointerId id = mouseId) { send(PointerInput{PointerInput::Action::Press, at, id}); }
    static void move(vec2 to, PointerId id = mouseId) { send(PointerInput{PointerInput::Action::Move, to, id}); }
    static void release(vec2 at, PointerId id = mouseId) { send(PointerInput{PointerInput::Action::Release, at, id}); }
    static void tap(vec2 at, PointerId id = mouseId) {
        press(at, id);
        release(at, id);
    }
    static void drag(vec2 from, vec2 to, PointerId id = mouseId) {
        press(from, id);
        for (const float part : {0.25f, 0.5f, 0.75f, 1.0f}) move(glm::mix(from, to, part), id);
        release(to, id);
    }
    static void send(InputEvent event) {
        Input::post(std::move(event));
        step();
    }

    Ref<SceneObject> canvas = SceneObject::create("Canvas");
};

} // namespace kestrava
