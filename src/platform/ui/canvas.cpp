/*
 * Keeps a list of the enabled canvases and walks their trees back to front, handing each visitor
 * an Element with what it has inherited. Painting and hit testing can both rest on
 * forEachElement(), so what is drawn last is also hit first.
 */
#include "platform/ui/canvas.h"

#include "platform/core/lasting.h"
#include "platform/input/screen.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"

#include <algorithm>

namespace kestrava {
namespace {

struct RunningCanvases : std::vector<Ref<Canvas>> {};

// The element is passed by value, so what one child changes never reaches its siblings. An object
// without a Rect ends its branch, children included.
void walk(SceneObject& object, Element element, const std::function<void(const Element&)>& visit) {
    const Ref<Rect> rect = object.get<Rect>();
    if (!rect) return;
    element.object = &object;
    element.frame = element.frame.enter(*rect);
    if (const Ref<Group> group = object.get<Group>(); group && group->enabled()) {
        // Groups add up: 0.5 inside 0.5 shows at 0.25, and once one lets the pointer through, no
        // group below can catch it again.
        element.alpha *= group->alpha;
        element.catchesPointer &= group->catchesPointer;
    }
    if (const Ref<Control> control = object.get<Control>()) element.wash = control->wash();
    visit(element);

    // Done after the visit, so a clipping rect cuts its children but not itself.
    if (rect->clips) element.clip = element.clip.intersection(element.screenArea());
    // A canvas below this one is left out because Canvas::all() lists it for a walk of its own.
    for (const auto& child : object.childObjects())
        if (child->active() && !child->get<Canvas>()) walk(*child, element, visit);
}

bool componentCatchesPointer(const std::unique_ptr<Component>& component) {
    if (!component->enabled()) return false;
    // For a graphic its own flag decides, before the test for a pointer target is reached.
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) return graphic->catchesPointer;
    return dynamic_cast<const PointerTarget*>(component.get());
}

} // namespace

std::vector<Ref<Canvas>> Canvas::all() {
    std::vector<Ref<Canvas>> canvases = lasting<RunningCanvases>();
    // Stable, so canvases of equal order stay in the order in which they were enabled.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return canvases;
}

void Canvas::onEnable() {
    lasting<RunningCanvases>().emplace_back(this);
}

void Canvas::onDisable() {
    std::erase(lasting<RunningCanvases>(), Ref<Canvas>(this));
}

void forEachElement(const std::function<void(const Element&)>& visit) {
    for (const Ref<Canvas>& canvas : Canvas::all())
        walk(canvas->object(), {.frame = RectFrame::around(canvas->object()), .clip{{}, screenSize()}}, visit);
}

bool catchesPointer(const Element& element) {
    return element.catchesPointer && std::ranges::any_of(element.object->components(), componentCatchesPointer);
}

bool covers(const Element& element, vec2 pixel) {
    // The clip is in screen pixels but the area is in the element's own space, so only the second
    // test converts the pixel.
    return element.clip.contains(pixel) && element.frame.area.contains(element.frame.placement.toLocal(pixel));
}

Ref<SceneObject> interfaceAt(vec2 pixel, Ref<SceneObject> ignored) {
    Ref<SceneObject> found;
    forEachElement([&](const Element& element) {
        // Later elements lie on top, so the last match overwrites the earlier ones and wins.
        if (covers(element, pixel) && catchesPointer(element) && !(ignored && element.object->isInside(*ignored)))
            found = element.object;
    });
    return found;
}

} // namespace kestrava
