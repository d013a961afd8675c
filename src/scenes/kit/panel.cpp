// A panel's chained settings.
#include "scenes/kit/panel.h"

#include <fmt/format.h>

namespace kestrava {

// Carries out the settings chained on a Panel while a scene is built. A Panel is a light handle on
// an outer object, an inner object and a tone; a setter changes components of these objects and
// returns the handle, so that the next call can follow. Name, visibility and the search for
// children concern the outer object, while layouts, images and buttons are added to the inner one.
// Several setters need their component beforehand: padding a Layout, textSize a Text, shortcut a
// Button.
Panel Panel::canvas(std::string name, int order) {
    const Panel root(SceneObject::create(std::move(name)));
    root.add<Rect>()->stretch();
    root.add<Canvas>(order);
    return root;
}

Panel Panel::makeTemplate(std::string name, Tone ground) {
    const Panel root(SceneObject::createTemplate(std::move(name)), ground);
    // Width first, then height: a copy takes the width its parent gives and the height of its
    // content.
    root.add<Rect>()->sizing = {Sizing::Fill, Sizing::Fit};
    return root;
}

Panel Panel::at(vec2 anchor, vec2 offset) const {
    Rect& rect = *get<Rect>();
    rect.pin(anchor, offset);
    rect.ignoresLayout = true;
    // A pinned panel has no layout to share out space, so a fill becomes a fit. A fill asked for
    // after this call works through the anchors instead.
    std::ranges::replace(rect.sizing, Sizing::Fill, Sizing::Fit);
    return *this;
}

Panel Panel::stretch(Margins margins) const {
    get<Rect>()->stretch(margins);
    get<Rect>()->ignoresLayout = true;
    return *this;
}

Panel Panel::sized(int axis, Sizing sizing, float units) const {
    Rect& rect = *get<Rect>();
    rect.sizing[axis] = sizing;
    rect.size[axis] = units;
    // Draws both anchors together at the pivot's place between them, so that the size alone
    // counts: anchors 0 and 1 with a pivot of 0.5 both become 0.5.
    rect.anchorMin[axis] = rect.anchorMax[axis] =
        glm::mix(rect.anchorMin[axis], rect.anchorMax[axis], rect.pivot[axis]);
    return *this;
}

// Outside a layout, anchors do the filling.
Panel Panel::filling(int axis, float share) const {
    Rect& rect = *get<Rect>();
    // A panel without a parent, such as a fresh template, takes the other branch and just records
    // the wish for a layout to come.
    if (outer->parent() && (rect.ignoresLayout || !outer->parent()->get<Layout>())) {
        // Must come before the anchors are set, since sized draws them together. Spread from 0 to
        // 1 with a size of 0, the panel spans exactly its parent.
        sized(axis, Sizing::Fixed, 0);
        rect.anchorMin[axis] = 0;
        rect.anchorMax[axis] = 1;
    } else {
        rect.sizing[axis] = Sizing::Fill;
        rect.share = share;
    }
    return *this;
}

// The panel must have a parent. One without a line layout counts as neither row nor column.
bool Panel::isIn(LineLayout::Direction direction) const {
    const Ref<LineLayout> layout = outer->parent()->get<LineLayout>();
    return layout && layout->direction == direction;
}

// As tall as its content, and as wide too unless a column gives it a width.
Panel Panel::fittedToParent(float leastWidth) const {
    fitWidth(leastWidth).fitHeight();
    return isIn(LineLayout::Direction::Column) ? fillWidth() : *this;
}

Panel Panel::asColumn(float units) const {
    inner->add<LineLayout>(LineLayout::Direction::Column)->alignment = Anchor::top;
    return spacing(units);
}

Panel Panel::asRow(float units) const {
    inner->add<LineLayout>(LineLayout::Direction::Row)->alignment = Anchor::left;
    return spacing(units);
}

Panel Panel::padding(Margins margins) const {
    get<Layout>()->padding = margins;
    return *this;
}

Panel Panel::spacing(float units) const {
    get<Layout>()->spacing = units;
    return *this;
}

// A layout goes before a text: with one, the content is aligned; without one, the panel must have
// a Text.
Panel Panel::align(vec2 anchor) const {
    (inner->get<Layout>() ? get<Layout>()->alignment : get<Text>()->alignment) = anchor;
    return *this;
}

Panel Panel::clipped() const {
    get<Rect>()->clips = true;
    return *this;
}

// An existing image is used again, so a second call only changes the sprite. A panel with a
// background stops the pointer from reaching what lies behind.
Panel Panel::background(const std::string& key) const {
    if (!inner->get<Image>()) inner->add<Image>();
    get<Image>()->sprite = Theme::sprite(key);
    return catchesPointer();
}

// The tone lives in the handle, not in the scene: this changes nothing unless the returned panel
// is used.
Panel Panel::on(Tone ground) const {
    Panel changed = *this;
    changed.tone = ground;
    return changed;
}

Panel Panel::color(Color newColor) const {
    get<Graphic>()->color = newColor;
    return *this;
}

Panel Panel::textSize(float units) const {
    get<Text>()->size = units;
    return *this;
}

Panel Panel::font(Font newFont) const {
    get<Text>()->font = newFont;
    return *this;
}

Panel Panel::oneLine() const {
    get<Text>()->wraps = false;
    return *this;
}

Panel Panel::shadowed() const {
    get<Text>()->shadow = Color(vec3(Theme::ink), 0.85f);
    return *this;
}

Panel Panel::withIcon(const std::string& name) const {
    // The new icon is moved to the label's place and pushes the label back, so it stands before
    // the text: a label at index 0 ends up at 1. Without a "Label" the call throws.
    icon(name, 44).object()->setSiblingIndex(child("Label").object()->siblingIndex());
    return *this;
}

Panel Panel::named(std::string name) const {
    outer->name = std::move(name);
    return *this;
}

Panel Panel::hidden() const {
    outer->setActive(false);
    return *this;
}

Panel Panel::catchesPointer() const {
    if (!inner->get<Graphic>()) inner->add<Image>();
    get<Graphic>()->catchesPointer = true;
    return *this;
}

Panel Panel::tappable() const {
    inner->add<Button>();
    return *this;
}

Panel Panel::shortcut(Key key) const {
    get<Button>()->shortcut = key;
    return *this;
}

Panel Panel::opens(Ref<SceneObject> target) const {
    // Listeners add up, so one button can open and close several objects with a single click.
    get<Button>()->clicked.add([target] { setActive(target, true); });
    return *this;
}

Panel Panel::closes(Ref<SceneObject> target) const {
    get<Button>()->clicked.add([target] { setActive(target, false); });
    return *this;
}

// Searches at any depth and throws if the name is lacking, so a caller never goes on with an empty
// panel. The tone is passed on.
Panel Panel::child(std::string_view name) const {
    const Ref<SceneObject> found = outer->findDescendant(name);
    if (!found) throwLacking(name);
    return Panel(found, tone);
}

// Joins two handles: what is added or laid out goes to the content's inner object, in the
// content's tone, while name and visibility apply to this panel's outer one.
Panel Panel::around(const Panel& content) const {
    Panel whole = content;
    whole.outer = outer;
    return whole;
}

void Panel::throwLacking(std::string_view what) const {
    throw std::logic_error(fmt::format("{} has no {}", outer->path(), what));
}

} // namespace kestrava
