// Screens, popups and the pieces that hold others.
#include "scenes/kit/panel.h"

namespace kestrava {
namespace {

// header() hangs a title 116 high 24 below the top edge, so 140 units are taken and 20 are left as
// air above the body.
constexpr float headerHeight = 160;
// The lane kept free beside the content is wider than the bar drawn in it: 36 - 14 leaves 22 units
// between the two.
constexpr float scrollBarRoom = 36;
constexpr float scrollBarWidth = 14;

} // namespace

Panel Panel::screen(std::string name) const {
    return box(std::move(name)).stretch();
}

Panel Panel::dim(float alpha) const {
    // Only the colour of the ink is used, with the given alpha in place of its own. Without
    // catchesPointer() the screen behind would look dark but still take taps.
    return swatch(Color(vec3(Theme::ink), alpha)).named("Dim").stretch().catchesPointer();
}

Panel Panel::header(std::string text) const {
    return title(std::move(text)).at(Anchor::top, {0, -24});
}

Panel Panel::backButton() const {
    return iconButton("back", "Back").at(Anchor::topLeft, {Theme::screenMargin, -32}).shortcut(Key::Escape);
}

Panel Panel::body() const {
    // Margins run left, top, right, bottom, so only the top one makes room for the header.
    return box("Body").stretch({Theme::screenMargin, headerHeight, Theme::screenMargin, Theme::screenMargin});
}

// Gives back two objects in one: the backdrop is the outer one, so hiding the popup hides the
// dimming too, and the sheet is the inner one, so children land in its column. The backdrop is
// named before the title text is moved away.
Panel Panel::popup(std::string titleText, float sheetWidth, Tone sheetTone) const {
    const Panel backdrop = dim().named(titleText.empty() ? "Popup" : titleText + " popup");
    const Panel content = backdrop.sheet(sheetTone).width(sheetWidth).padding({68, 56, 68, 64});
    if (!titleText.empty()) content.title(std::move(titleText));
    return backdrop.around(content);
}

// The button goes on the sheet, which is the content, but closes the outer object; closing the
// sheet alone would leave the screen dimmed and blocked.
Panel Panel::closeButton() const {
    return iconButton("close", "Close").at(Anchor::topRight, {24, 24}).shortcut(Key::Escape).closes(outer);
}

Confirmation Panel::confirmation(std::string titleText, std::string question, std::string yes, std::string no) const {
    const Panel asking = popup(std::move(titleText)).hidden();
    const Panel questionText = asking.text(std::move(question)).named("Question").align(Anchor::center).fitHeight(110);
    const Panel answers = asking.row();
    // closes() gets the popup's outer object, backdrop included. Only the refusing button answers
    // to Escape, so the key cannot agree by accident.
    const Panel refuse = answers.button(std::move(no)).fillWidth().shortcut(Key::Escape).closes(asking);
    const Panel agree = answers.button(std::move(yes), Tone::Red).fillWidth().closes(asking);
    // The refusing button is made first and so comes first in the row, while Confirmation lists
    // yes before no.
    return {asking, questionText, agree, refuse};
}

// The child goes under the content and takes over this panel's tone, so colours carry down until
// on() changes them. The Rect is added at once because the settings that place and size a piece
// work on it.
Panel Panel::box(std::string name) const {
    const Panel piece(inner->addChild(std::move(name)), tone);
    piece.add<Rect>();
    return piece;
}

Panel Panel::column(float units) const {
    return box("Column").fittedToParent().asColumn(units);
}

Panel Panel::row(float units) const {
    return box("Row").fittedToParent().asRow(units);
}

Panel Panel::grid(vec2 cellSize, int columns, float units) const {
    const Panel piece = box("Grid").fittedToParent();
    piece.add<GridLayout>(cellSize, columns);
    return piece.spacing(units).align(Anchor::top);
}

Panel Panel::sheet(Tone sheetTone) const {
    return column()
        .named("Sheet")
        .background(sheetTone == Tone::Paper ? "panel" : "panel_ink")
        .padding(52)
        .on(sheetTone);
}

Panel Panel::card(Tone cardTone) const {
    // The height follows the content but does not drop below the touch size.
    const Panel piece = row().named("Card").padding({24, 14}).fitHeight(Theme::touchSize).on(cardTone);
    piece.add<Image>(Theme::sprite("card", cardTone));
    return piece.catchesPointer();
}

Panel Panel::scrollList(float units) const {
    return scrollFrame(1).asColumn(units);
}

Panel Panel::scrollRow(float units) const {
    return scrollFrame(0).asRow(units);
}

Panel Panel::scrollGrid(vec2 cellSize, int columns, float units) const {
    const Panel list = scrollFrame(1);
    list.content()->add<GridLayout>(cellSize, columns);
    return list.spacing(units).align(Anchor::top);
}

// Builds a frame with two children side by side: a clipping window that holds the content, and the
// lane of the scroll bar. Axis 0 scrolls sideways, 1 up and down. The result has the frame outside
// and the content inside, so sizes apply to the frame and new children scroll.
Panel Panel::scrollFrame(int axis) const {
    const bool vertical = axis == 1;
    const Panel frame = box("List").fillWidth().fillHeight();
    const Panel window =
        frame.box("View").stretch({0, 0, vertical ? scrollBarRoom : 0, vertical ? 0 : scrollBarRoom}).clipped();
    // Grows with its children along the scrolled axis, which is what makes it longer than the
    // window, and takes the window's size across it.
    const Panel content = window.box("Content").at(Anchor::topLeft).sized(axis, Sizing::Fit, 0).filling(1 - axis, 1);
    const Ref<ScrollView> view = window.add<ScrollView>();
    view->content = content;
    view->vertical = vertical;
    view->horizontal = !vertical;

    // Starts as a 36 by 36 square in the corner, then fills the scrolled axis: a vertical list
    // gets a lane 36 wide and as high as the frame.
    const Panel lane =
        frame.box("Scroll bar").at(Anchor::bottomRight).size(scrollBarRoom, scrollBarRoom).filling(axis, 1);
    const float air = scrollBarRoom - scrollBarWidth;
    // Pushes track and thumb to the outer edge of the lane: a vertical bar has 22 units free at
    // its left and is 14 wide.
    const Margins slim = vertical ? Margins(air, 0, 0, 0) : Margins(0, air, 0, 0);
    lane.image("scroll_track").stretch(slim);
    lane.add<Group>()->alpha = 0;
    const Ref<ScrollBar> bar = lane.add<ScrollBar>();
    bar->view = view;
    bar->handle = lane.image("scroll_thumb").stretch(slim);
    bar->axis = axis;
    return frame.around(content);
}

Panel Panel::spacer() const {
    // The question is about the parent's layout, so the box must already be in place. Outside a
    // row it fills the height.
    const Panel piece = box("Spacer");
    return piece.isIn(LineLayout::Direction::Row) ? piece.fillWidth() : piece.fillHeight();
}

} // namespace kestrava
