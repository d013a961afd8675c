// Panel: a handle on one piece of a screen that is being built. It makes themed children, takes chained settings, and
// turns into a Ref to its object or to any component of it:
//
//     Panel popup = screen.popup("Paused").hidden();
//     popup.button("Resume", Tone::Red).onClick(menu, &MenuController::Back);
//     saver->blood = popup.toggle("Blood");
//
// In a row or column a piece takes a sensible size by itself; anywhere else it stands in the middle until placed with
// at() or stretch(). Sprite keys are those under "ui/", icon names those under "ui/icons/".
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "scenes/kit/theme.h"

namespace kestrava {

struct Confirmation;

class Panel {
public:
    static Panel canvas(std::string name, int order = 0);
    // The root of a row or card that the game copies. `ground` is the tone of what the copies will stand on.
    static Panel makeTemplate(std::string name, Tone ground = Tone::Ink);
    explicit Panel(Ref<SceneObject> object, Tone ground = Tone::Ink) : outer(object), inner(object), tone(ground) {}

    // Screens
    Panel screen(std::string name) const; // covers its parent, and is itself invisible
    Panel dim(float alpha = 0.6f) const;  // darkens and blocks all that lies behind
    Panel header(std::string text) const; // a title at the top of a screen
    Panel backButton() const;             // "Back", at the top left; Escape presses it too
    Panel body() const;                   // the room below those two
    Panel popup(std::string title, float width = 820,
                Tone sheetTone = Tone::Paper) const; // a column over a dimmed screen
    Panel closeButton() const;                       // of a popup: "Close", on its corner, hides it; Escape too
    Confirmation confirmation(std::string title, std::string question, std::string yes,
                              std::string no = "Cancel") const;

    // Containers
    Panel box(std::string name) const; // no look and no layout
    Panel column(float spacing = Theme::gap) const;
    Panel row(float spacing = Theme::gap) const;
    Panel grid(vec2 cellSize, int columns = 0, float spacing = Theme::gap) const;
    Panel sheet(Tone sheetTone = Tone::Paper) const; // a column on a large framed sheet
    Panel card(Tone cardTone = Tone::Ink) const;     // a row on a small one
    Panel scrollList(float spacing = 12) const;      // these three fill a row or column; elsewhere give them a size
    Panel scrollRow(float spacing = 12) const;
    Panel scrollGrid(vec2 cellSize, int columns = 0, float spacing = 12) const;
    Panel spacer() const; // takes up what a row or column has to spare

    // Writing and pictures
    Panel title(std::string text, Tone stroke = Tone::Red) const; // brushed, on a brush stroke
    Panel heading(std::string text) const;
    Panel text(std::string text) const;
    Panel note(std::string text) const;                 // small and quiet
    Panel image(const std::string& key) const;          // at the sprite's own size
    Panel picture(vec2 size, Sprite sprite = {}) const; // keeps the proportions of whatever sprite it gets
    Panel icon(const std::string& name, float size = 48) const;
    Panel swatch(Color color) const; // plain colour
    Panel rule() const;
    Panel progressBar(const std::string& fillKey = "slider_fill") const; // set the `fill` of child("Fill")

    // Controls. An empty label leaves the label out.
    Panel button(std::string label, Tone buttonTone = Tone::Ink) const;
    Panel iconButton(const std::string& icon, std::string name, Tone buttonTone = Tone::Ink) const;
    Panel link(std::string label) const; // a button of bare writing
    Panel tab(std::string label) const;  // activate child("Highlight") for the chosen one
    std::vector<Panel> tabs(const std::vector<std::string>& labels) const; // a row of them
    Panel toggle(std::string label) const;                                 // a switch at the right of its label
    Panel checkBox(std::string label) const;
    Panel slider(std::string label, float minimum = 0, float maximum = 1) const;
    Panel rangeSlider(std::string label, float minimum, float maximum) const; // of whole numbers
    Panel field(const std::string& label, std::string placeholder = {}) const;
    Panel dropdown(const std::string& label, std::vector<std::string> options) const;
    Panel joystick(std::string name, const std::string& icon) const; // its children: "Handle", and in that "Icon"

    // Place and size. at() and stretch() take a piece out of its parent's row or column. Offsets are right and up.
    Panel at(vec2 anchor, vec2 offset = {}) const;
    Panel stretch(Margins margins = {}) const;
    Panel size(float newWidth, float newHeight) const { return width(newWidth).height(newHeight); }
    Panel width(float units) const { return sized(0, Sizing::Fixed, units); }
    Panel height(float units) const { return sized(1, Sizing::Fixed, units); }
    Panel fitWidth(float least = 0) const { return sized(0, Sizing::Fit, least); }
    Panel fitHeight(float least = 0) const { return sized(1, Sizing::Fit, least); }
    Panel fillWidth(float share = 1) const { return filling(0, share); }
    Panel fillHeight(float share = 1) const { return filling(1, share); }

    // Layout of the children
    Panel asColumn(float spacing = Theme::gap) const;
    Panel asRow(float spacing = Theme::gap) const;
    Panel padding(Margins margins) const;
    Panel spacing(float units) const;
    Panel align(vec2 anchor) const; // of the children, or of a text's lines
    Panel clipped() const;

    // Look. The text settings reach a button's label too.
    Panel background(const std::string& key) const;
    Panel on(Tone ground) const; // says what the children stand on, which gives their colours
    Panel color(Color newColor) const;
    Panel textSize(float units) const;
    Panel font(Font newFont) const;
    Panel oneLine() const;                         // shrinks rather than wraps
    Panel shadowed() const;                        // for writing straight on the scene
    Panel withIcon(const std::string& name) const; // before a button's label

    // Behaviour
    Panel named(std::string name) const;
    Panel hidden() const;
    Panel catchesPointer() const;
    Panel tappable() const; // makes any piece a Button
    Panel shortcut(Key key) const;
    Panel opens(Ref<SceneObject> target) const;
    Panel closes(Ref<SceneObject> target) const;
    template <class Owner, class Call>
    Panel onClick(Ref<Owner> owner, Call call) const {
        get<Button>()->clicked.add(owner, std::move(call));
        return *this;
    }

    // The whole piece, which is what to show, hide and copy; and the object that its children go under. The two differ
    // for a popup, a scroll list and a labelled control.
    Ref<SceneObject> object() const { return outer; }
    Ref<SceneObject> content() const { return inner; }
    Panel child(std::string_view name) const; // at any depth; throws when there is none

    // To the whole piece. What must sit beside a labelled field or slider goes on content() instead.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) const {
        return outer->add<T>(std::forward<Args>(args)...);
    }
    // The first T at or below the content, else of the whole piece; a Rect is always the whole piece's. Throws when
    // there is none.
    template <class T>
    Ref<T> get() const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return outer;
        } else {
            Ref<T> found = std::is_same_v<T, Rect> ? nullptr : inner->getInTree<T>(Include::Inactive);
            if (!found) found = outer->getInTree<T>(Include::Inactive);
            if (!found) throwLacking(typeid(T).name());
            return found;
        }
    }
    template <class T>
    operator Ref<T>() const {
        return get<T>();
    }

private:
    [[noreturn]] void throwLacking(std::string_view what) const;
    bool isIn(LineLayout::Direction direction) const;
    Panel sized(int axis, Sizing sizing, float units) const;
    Panel filling(int axis, float share) const;
    Panel fittedToParent(float leastWidth = 0) const;
    Panel around(const Panel& content) const;
    Panel writing(std::string text, Font textFont, float units, Color textColor) const;
    Panel scrollFrame(int axis) const;
    Panel track(std::string label) const;
    Panel underLabel(const std::string& label, const std::string& fallbackName) const;

    Ref<SceneObject> outer;
    Ref<SceneObject> inner;
    Tone tone;
};

// A hidden popup that asks first. Both buttons close it.
struct Confirmation {
    Panel popup;
    Panel question;
    Panel yes;
    Panel no;
};

} // namespace kestrava
