// The themed controls.
#include "scenes/kit/panel.h"

namespace kestrava {
namespace {

constexpr float buttonHeight = 96;
constexpr float knobSize = 60;
constexpr float sliderLabelWidth = 260;
constexpr Color fieldInk = rgb(0x2a2620);
// More than any screen, for what must cover it from wherever its parent is.
constexpr float everywhere = 20000;

// The label takes all the spare width, so whatever is added after it ends up at the far end of the
// row.
Panel addLabel(const Panel& control, std::string label) {
    return control.text(std::move(label)).named("Label").fillWidth().oneLine();
}

Ref<Rect> addKnob(const Panel& track, std::string name) {
    return track.image("slider_knob").named(std::move(name)).size(knobSize, knobSize);
}

// Finds the parts by the names that track() gives them; child() throws if either is renamed there.
// The limits must be set before a first value is.
void wireTrack(TrackControl& control, const Panel& slider, float minimum, float maximum) {
    control.minimum = minimum;
    control.maximum = maximum;
    control.track = slider.child("Track");
    control.fill = slider.child("Fill");
}

// The row that the dropdown uses as its template, hidden and with an empty label. Ground, red card
// and label are made in that order, since later siblings are drawn over earlier ones; the two
// stretched pictures take no place in the row.
Ref<Toggle> addOptionRow(const Panel& list) {
    const Panel row = list.row().named("Option").height(Theme::touchSize).padding({14, 0, 24, 0}).hidden();
    row.swatch(fieldInk).stretch();
    const Ref<Toggle> toggle = row.add<Toggle>();
    toggle->onLook = row.image("card_red").stretch();
    addLabel(row, {});
    return toggle;
}

} // namespace

Panel Panel::button(std::string label, Tone buttonTone) const {
    // on() comes before the label is made, because text() picks its colour from the tone of the
    // panel it is called on. The 4 units of padding below lift the label a little off the middle.
    const Panel piece =
        box(label).fittedToParent(220).height(buttonHeight).asRow(14).padding({34, 0, 34, 4}).on(buttonTone);
    piece.add<Image>(Theme::sprite("button", buttonTone));
    addLabel(piece, std::move(label)).font(Font::Bold).align(Anchor::center);
    return piece.tappable();
}

Panel Panel::iconButton(const std::string& iconName, std::string name, Tone buttonTone) const {
    const Panel piece = picture(vec2(100), Theme::sprite("round", buttonTone)).named(std::move(name)).on(buttonTone);
    // stretch() goes first, with no margins, so the anchors set after it alone decide the place.
    // On the 100-unit button the glyph gets a 50-unit square whose centre is at 0.515 of the
    // height, 1.5 units above the middle.
    Rect& glyph = *piece.icon(iconName).stretch().get<Rect>();
    glyph.anchorMin = {0.25f, 0.265f};
    glyph.anchorMax = {0.75f, 0.765f};
    return piece.tappable();
}

Panel Panel::link(std::string label) const {
    const Panel piece = box(label).fitWidth(Theme::touchSize).height(Theme::touchSize).asRow().padding({12, 0});
    const Color accent = Theme::accentOn(tone);
    const Panel words = addLabel(piece, std::move(label)).textSize(30).color(accent);
    // The underline is a child of the words and not of the link, so it is as wide as the label
    // without the padding.
    words.swatch(Color(vec3(accent), 0.5f)).at(Anchor::bottom).height(2).fillWidth();
    return piece.tappable();
}

Panel Panel::tab(std::string label) const {
    const Panel piece = button(std::move(label)).background("tab_ink").height(Theme::touchSize).padding({28, 0});
    // The highlight is made after the label and would cover it, so it is moved to the first place
    // among the siblings. Being stretched, it takes no room in the tab's row.
    piece.image("tab_red").named("Highlight").stretch().hidden().object()->setSiblingIndex(0);
    return piece;
}

std::vector<Panel> Panel::tabs(const std::vector<std::string>& labels) const {
    const Panel bar = row(8).named("Tabs");
    std::vector<Panel> made;
    made.reserve(labels.size());
    // Each tab takes an equal share of the bar, and the result keeps the order of the labels.
    for (const std::string& label : labels) made.push_back(bar.tab(label).fillWidth());
    return made;
}

Panel Panel::toggle(std::string label) const {
    const Panel piece = row().named(label).height(Theme::touchSize);
    if (!label.empty()) addLabel(piece, std::move(label));
    const Panel look = piece.box("Switch").size(120, 64);
    // The Toggle sits on the whole row and not just on the switch. The on picture starts hidden
    // and the off picture shown, to match a toggle that is off.
    const Ref<Toggle> control = piece.add<Toggle>();
    control->offLook = look.image("toggle_off").stretch();
    control->onLook = look.image("toggle_on").stretch().hidden();
    return piece;
}

Panel Panel::checkBox(std::string label) const {
    const Panel piece = row(16).named(label).fittedToParent(Theme::touchSize).height(Theme::touchSize);
    // The mark is a child of the box, so it covers just the box. The box is added before the label
    // to stand at its left.
    piece.add<Toggle>()->onLook = piece.image("check_box").size(56, 56).image("check_mark").stretch().hidden();
    if (!label.empty()) addLabel(piece, std::move(label));
    return piece;
}

// Shared by both sliders. The outer piece is the row with the label, the inner one the control
// alone, so a slider component goes on content() while width and visibility apply to label and
// control together.
Panel Panel::track(std::string label) const {
    const Panel whole = row().named(label + " row").fittedToParent(360).height(Theme::touchSize);
    if (whole.isIn(LineLayout::Direction::Row)) whole.fillWidth();
    // A fixed width replaces the label's fill, so that sliders one below the other have their
    // tracks start at the same place.
    if (!label.empty()) addLabel(whole, label).width(sliderLabelWidth);
    const Panel control =
        whole.box(label.empty() ? "Slider" : std::move(label)).size(300, Theme::touchSize).fillWidth();
    const Panel groove = control.image("slider_track").named("Track").fillWidth();
    // Makes the groove one knob narrower than the control. A knob centred on either end sticks out
    // by half its 60 units and so still stays inside: a control 300 wide has a groove of 240.
    groove.get<Rect>()->size.x = -knobSize;
    groove.image("slider_fill").named("Fill").stretch();
    return whole.around(control);
}

Panel Panel::slider(std::string label, float minimum, float maximum) const {
    const Panel piece = track(std::move(label));
    Slider& control = *piece.content()->add<Slider>();
    wireTrack(control, piece, minimum, maximum);
    control.handle = addKnob(piece.child("Track"), "Handle");
    // Set last, when limits, fill and handle are in place, and silently, so that building the
    // slider does not count as a change by the player.
    control.setValueSilently(minimum);
    return piece;
}

Panel Panel::rangeSlider(std::string label, float minimum, float maximum) const {
    const Panel piece = track(std::move(label));
    RangeSlider& control = *piece.content()->add<RangeSlider>();
    wireTrack(control, piece, minimum, maximum);
    control.wholeNumbers = true;
    control.lowHandle = addKnob(piece.child("Track"), "Low");
    control.highHandle = addKnob(piece.child("Track"), "High");
    // Both handles start at the ends, so the whole range is chosen at first.
    control.setRangeSilently(minimum, maximum);
    return piece;
}

// Puts a small caption above the control. The outer piece holds both; the inner one is the
// control, named after its label or, without one, after the fallback.
Panel Panel::underLabel(const std::string& label, const std::string& fallbackName) const {
    const Panel whole = column(4).named(label + " row").fittedToParent(200);
    if (whole.isIn(LineLayout::Direction::Row)) whole.fillWidth();
    if (!label.empty()) whole.note(label).named("Caption").font(Font::Bold).oneLine();
    const Panel control = whole.box(label.empty() ? fallbackName : label).height(Theme::touchSize).fillWidth();
    return whole.around(control.asRow(8).padding({24, 0}));
}

Panel Panel::field(const std::string& label, std::string placeholder) const {
    // The placeholder doubles as the control's name when there is no label, so it is copied here
    // before it is moved into the text below.
    const Panel piece = underLabel(label, placeholder).background(tone == Tone::Paper ? "field" : "field_ink");
    // The window cuts off a line that is longer than the field, which would otherwise run out over
    // its edge.
    const Panel window = piece.box("Window").fillWidth().fillHeight().clipped();
    TextField& control = *piece.content()->add<TextField>();
    // The quiet note colour is thinned further, so that a placeholder is not taken for typed text:
    // on ink, 0.68 times 0.7 gives an opacity of about 0.48.
    control.placeholder =
        window.text(std::move(placeholder)).stretch().oneLine().color(Theme::noteOn(tone) * Color(1, 1, 1, 0.7f));
    const Panel line = window.text({}).named("Line").at(Anchor::left).oneLine();
    control.label = line;
    // Selection and caret are children of the line, so they move along with it when it shifts in
    // the window.
    control.selection = line.swatch(Color(vec3(Theme::gold), 0.4f)).at(Anchor::left).height(48).hidden();
    control.caret = line.swatch(Theme::accentOn(tone)).at(Anchor::left).size(3, 44).hidden();
    return piece;
}

Panel Panel::dropdown(const std::string& label, std::vector<std::string> options) const {
    // The tone is set to ink whatever the dropdown stands on, since its box and list are dark even
    // on a paper sheet.
    const Panel piece = underLabel(label, "Dropdown").background("field_ink").on(Tone::Ink);
    Dropdown& control = *piece.content()->add<Dropdown>();
    control.caption = addLabel(piece, {});
    piece.icon("down", 36).color(Theme::gold);

    // The overlay is a child of the control and only as large as it. That gives the list the
    // control's width, but it is why the area outside needs a huge size of its own.
    const Panel overlay = piece.screen("Options").hidden();
    overlay.add<Canvas>(1000);
    // Takes a tap anywhere beside the list, and Escape, to close it. It must be made before the
    // list, which then lies over it and gets its own taps.
    const Panel outside = overlay.box("Outside").size(everywhere, everywhere).tappable().shortcut(Key::Escape);
    outside.onClick(Ref(control), &Dropdown::close);
    const Panel list = overlay.box("Option list").background("field_ink").fillWidth();
    control.overlay = overlay;
    control.list = list;
    control.rowTemplate = addOptionRow(list.scrollList(0).stretch(10));
    list.child("View").stretch(); // the bar lies over the rows, so that a short list has no empty lane
    // Comes last, when the caption, the list and the row template have all been set.
    control.setOptions(std::move(options));
    return piece;
}

Panel Panel::joystick(std::string name, const std::string& iconName) const {
    const Panel area = image("joystick/area_solid").named(std::move(name)).size(260, 260).on(Tone::Ink);
    const Panel handle = area.image("joystick/solid").named("Handle").size(182, 182);
    // The icon is fully transparent but still there, so child("Icon") finds it and a caller can
    // give it a colour.
    handle.icon(iconName, 64).color(Color(vec3(Theme::paper), 0)); // the solid handle has its own emblem
    area.add<Joystick>()->handle = handle;
    return area;
}

} // namespace kestrava
