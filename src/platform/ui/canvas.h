// Canvas: the root of a tree of Rects that is drawn over the world, parents first. Also what all canvases show.
#pragma once

#include "platform/ui/rect.h"
#include "platform/ui/wash.h"

#include <functional>

namespace kestrava {

// A canvas inside another is laid out with it, but drawn at its own order and outside any clipping.
class Canvas final : public Component {
public:
    explicit Canvas(int order = 0) : order(order) {}

    int order; // higher is drawn later, and hit first

    // The running ones, back to front.
    static std::vector<Ref<Canvas>> all();

private:
    void onEnable() override;
    void onDisable() override;
};

// Settings for everything at and below its object.
class Group final : public Component {
public:
    float alpha = 1;
    bool catchesPointer = true; // false lets the pointer through
    bool interactable = true;   // false disables the controls
};

// An active object of a canvas, as it appears.
struct Element {
    SceneObject* object = nullptr;
    RectFrame frame;
    Area clip; // on the screen
    float alpha = 1;
    Wash wash; // from the nearest control around it
    bool catchesPointer = true;

    Area screenArea() const { return frame.placement.toScreen(frame.area); }
};

// Back to front. `visit` must not change the scene.
void forEachElement(const std::function<void(const Element&)>& visit);

// The topmost interface object that catches the pointer there, leaving out the tree of `ignored`. An object catches it
// when it has a pointer, drag, drop or wheel listener, or a Graphic that says so.
Ref<SceneObject> interfaceAt(vec2 pixel, Ref<SceneObject> ignored = {});
// The two halves of that test, for a caller that looks at many pixels of one walk: whether the element catches the
// pointer anywhere, and whether the pixel is on it and not clipped away.
bool catchesPointer(const Element& element);
bool covers(const Element& element, vec2 pixel);

} // namespace kestrava
