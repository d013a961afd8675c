// Writing and pictures.
#include "scenes/kit/panel.h"

namespace kestrava {

// The Text component has to be added before the font, size and colour, which are settings of it.
// The fixed colour comes from the caller, so later changes of tone do not reach it.
Panel Panel::writing(std::string words, Font textFont, float units, Color textColor) const {
    const Panel piece = box("Text").fittedToParent();
    piece.add<Text>(std::move(words));
    return piece.font(textFont).textSize(units).color(textColor);
}

Panel Panel::title(std::string words, Tone stroke) const {
    // The right padding is 40 units more than the left, which puts centred words 20 units left of
    // the middle. At the least width of 480 there are 288 units for them.
    const Panel piece = box("Title").fitWidth(480).height(116).asRow().padding({76, 0, 116, 0}).on(stroke);
    piece.add<Image>(Theme::sprite(stroke == Tone::Red   ? "title_red"
                                   : stroke == Tone::Ink ? "title_ink"
                                                         : "title_white"));
    piece.writing(std::move(words), Font::Brush, Theme::titleSize, Theme::textOn(stroke))
        .named("Label")
        .fillWidth()
        .align(Anchor::center)
        .oneLine();
    // In a column it keeps to the column's width however long it is.
    return piece.isIn(LineLayout::Direction::Column) ? piece.fillWidth() : piece;
}

Panel Panel::heading(std::string words) const {
    return writing(std::move(words), Font::Bold, Theme::headingSize, Theme::accentOn(tone));
}

Panel Panel::text(std::string words) const {
    return writing(std::move(words), Font::Body, Theme::textSize, Theme::textOn(tone));
}

Panel Panel::note(std::string words) const {
    return writing(std::move(words), Font::Body, Theme::noteSize, Theme::noteOn(tone));
}

Panel Panel::image(const std::string& key) const {
    const Panel piece = box("Image");
    const Sprite sprite = piece.add<Image>(Theme::sprite(key))->sprite;
    // With no sprite there is no size to take, so the piece is left as box() made it.
    return sprite ? piece.size(static_cast<float>(sprite->width), static_cast<float>(sprite->height)) : piece;
}

Panel Panel::picture(vec2 units, Sprite sprite) const {
    const Panel piece = box("Picture").size(units.x, units.y);
    piece.add<Image>(std::move(sprite), Image::Fit::Contain);
    return piece;
}

Panel Panel::icon(const std::string& name, float units) const {
    // The colour follows the ground as that of text does, so an icon matches the writing beside
    // it.
    return picture(vec2(units), Theme::sprite("icons/" + name)).named("Icon").color(Theme::textOn(tone));
}

Panel Panel::swatch(Color plainColor) const {
    const Panel piece = box("Swatch");
    // Marks an Image without a sprite as plain colour.
    piece.add<Image>()->solid = true;
    return piece.color(plainColor);
}

Panel Panel::rule() const {
    // Keeps the sprite's height but drops its width first, so that the rule takes what its parent
    // gives and asks for nothing more.
    return image("rule").named("Rule").width(0).fillWidth();
}

Panel Panel::progressBar(const std::string& fillKey) const {
    // The width comes from the parent; the height stays that of the track sprite. The fill starts
    // over the whole bar until its `fill` is set.
    const Panel bar = image("slider_track").named("Progress").fillWidth();
    bar.image(fillKey).named("Fill").stretch();
    return bar;
}

} // namespace kestrava
