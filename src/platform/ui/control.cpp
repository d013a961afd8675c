/*
 * Decides whether a control may be used, which control has the keyboard and what tint its state
 * gives. One lasting reference holds the focus for the whole interface. focus() and clearFocus()
 * change it and tell the controls concerned, the old one before the new.
 */
#include "platform/ui/control.h"

#include "platform/core/lasting.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

#include <limits>

namespace kestrava {
namespace {

constexpr Wash hoverWash{1, {0.11f, 0.09f, 0.07f}};
constexpr Wash pressWash{0.75f, {0, 0, 0}};
constexpr Wash disabledWash{0.34f, {0.31f, 0.29f, 0.26f}};

struct Focus {
    Ref<Control> control;
};

Area screenAreaOf(const SceneObject& object) {
    return object.get<Rect>()->screenArea();
}

} // namespace

// Starts at the object itself, so a Group on the control counts as well as those above it.
bool Control::allowed() const {
    for (Ref<SceneObject> around = object(); around; around = around->parent())
        if (const Ref<Group> group = around->get<Group>(); group && !group->interactable) return false;
    return interactable;
}

bool Control::usable() const {
    return running() && allowed();
}

bool Control::isCovered() const {
    const Ref<ScrollView> view = object().getInParents<ScrollView>();
    // In a ScrollView the view's middle is tested instead, as the control's own may be scrolled
    // away.
    const SceneObject& probe = view ? view->object() : object();
    const Ref<SceneObject> hit = interfaceAt(screenAreaOf(probe).center());
    return !hit || !hit->isInside(probe);
}

Ref<Control> Control::focused() {
    return lasting<Focus>().control;
}

void Control::clearFocus() {
    // The slot is emptied before the call, so hasFocus() is already false inside onFocusChanged().
    if (const Ref<Control> previous = std::exchange(lasting<Focus>().control, {})) previous->onFocusChanged(false);
}

void Control::focus() {
    if (hasFocus() || !usable()) return;
    const Ref<Control> self = this;
    clearFocus();
    lasting<Focus>().control = self;
    ScrollView::reveal(object());
    onFocusChanged(true);
}

Ref<Control> Control::nextBelow() const {
    const Area own = screenAreaOf(object());
    Ref<Control> best;
    float bestDistance = std::numeric_limits<float>::max();
    forEachElement([&](const Element& element) {
        const Ref<Control> other = element.object->get<Control>();
        const Area area = element.screenArea();
        if (!other || !other->usable() || area.center().y >= own.min.y) return;
        // Zero where the two overlap sideways. From a control at x 100 to 300 with its lower edge
        // at 200, one at x 350 to 450 centred at height 150 is 50 + 50 = 100 away.
        const float sideways = std::max({area.min.x - own.max.x, own.min.x - area.max.x, 0.0f});
        const float distance = own.min.y - area.center().y + sideways;
        if (distance >= bestDistance || other->isCovered()) return;
        best = other;
        bestDistance = distance;
    });
    return best;
}

Wash Control::wash() const {
    if (!showsState) return {};
    if (!allowed()) return disabledWash;
    // A press that has slid off the control falls through to the hover wash.
    if (touch->pressed && touch->hovered) return pressWash;
    return touch->pressed || touch->hovered || hasFocus() ? hoverWash : Wash();
}

void Control::onDisable() {
    *touch = {};
    if (hasFocus()) clearFocus();
}

} // namespace kestrava
