/*
 * Hooks input and layout into the stages of a frame, and answers what lies under a screen
 * position. Pointer events are routed before keys are delivered, so keys go to the control that
 * has the focus after them. The router, the world picker and the installed flag share one lasting
 * state.
 */
#include "platform/ui/interface.h"

#include "platform/core/frame.h"
#include "platform/core/game_clock.h"
#include "platform/core/lasting.h"
#include "platform/input/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_router.h"

namespace kestrava::Interface {
namespace {

struct State {
    bool installed = false;
    PointerRouter router;
    WorldPicker picker;
};

void pressShortcut(Key key) {
    Ref<Button> topmost;
    forEachElement([&](const Element& element) {
        const Ref<Button> button = element.object->get<Button>();
        if (button && button->shortcut == key && button->usable() && !button->isCovered()) topmost = button;
    });
    // Clicked after the walk, so what the click changes cannot disturb it. Of several matches the
    // last one visited wins.
    if (topmost) topmost->click();
}

void deliverKeys() {
    for (const InputEvent& stroke : Input::keystrokes()) {
        // Read anew for each stroke, as the one before may have moved the focus.
        const Ref<Control> focused = Control::focused();
        if (const auto* typed = std::get_if<TextInput>(&stroke)) {
            // The focused control gets the key first, repeats included. A shortcut needs a key
            // that it left unused and that is not a repeat.
            if (focused) focused->onText(typed->text);
        } else if (const auto& key = std::get<KeyInput>(stroke); !(focused && focused->onKey(key.key)) && !key.repeat) {
            pressShortcut(key.key);
        }
    }
}

void layOutCanvases() {
    for (const Ref<Canvas>& canvas : Canvas::all()) {
        const Ref<SceneObject> parent = canvas->object().parent();
        // A canvas under a Rect is reached from that Rect's own root, so laying it out here would
        // repeat the work.
        if (!parent || !parent->get<Rect>()) layOutNow(canvas->object());
    }
}

} // namespace

void install() {
    if (std::exchange(lasting<State>().installed, true)) return;
    frameStage(FrameStage::Begin).add([] { Input::beginFrame(GameClock::unscaledDelta()); });
    frameStage(FrameStage::Input).add([] {
        lasting<State>().router.route();
        deliverKeys();
    });
    frameStage(FrameStage::End).add(layOutCanvases);
    frameStage(FrameStage::Reset).add([] {
        Input::reset();
        // Just the router starts afresh. The installed flag must survive, or another install()
        // would add the stages twice.
        lasting<State>().router = {};
    });
}

void setWorldPicker(WorldPicker picker) {
    lasting<State>().picker = std::move(picker);
}

Ref<SceneObject> objectAt(vec2 pixel, Ref<SceneObject> ignored) {
    // Off the screen there is nothing to touch, and the picker is not asked.
    if (!Area{{}, screenSize()}.contains(pixel)) return {};
    if (const Ref<SceneObject> found = interfaceAt(pixel, ignored)) return found;
    const WorldPicker& picker = lasting<State>().picker;
    return picker ? picker(pixel) : nullptr;
}

bool coversPointer() {
    return static_cast<bool>(interfaceAt(Input::pointer().position));
}

Ref<SceneObject> lastPressed() {
    return lasting<State>().router.lastPressedOver();
}

} // namespace kestrava::Interface
