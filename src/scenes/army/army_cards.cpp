/*
 * Builds the two card templates of the army editor on one shared base. makeCard lays out the
 * portrait, the texts and a caption for the square view, and stores each in the CharacterDisplay
 * that fills them. The roster card adds dragging and a highlight to this, the recruit card a plus
 * badge.
 */
#include "scenes/army/army_cards.h"

#include "screens/character_display.h"
#include "screens/character_drag_handler.h"

namespace kestrava {
namespace {

constexpr vec2 listSize{424, 164};
constexpr float portraitWidth = 164;

// The caption holds its own name and level, apart from those of the list view, and is stored as a
// whole in squareCaption.
void addSquareCaption(Panel card, CharacterDisplay& display) {
    const Panel caption = card.screen("Caption").on(Tone::Ink);
    const Panel band = caption.swatch(Color(vec3(Theme::ink), 0.86f)).at(Anchor::bottom).height(38).fillWidth();
    display.squareName = band.text({}).stretch({0, 0, 0, 2}).textSize(26).align(Anchor::center).oneLine();
    const Panel badge = caption.image("round_ink").at(Anchor::topLeft, {-2, 2}).size(48, 48);
    display.squareLevel = badge.heading({}).stretch().textSize(26).align(Anchor::center).oneLine();
    display.squareCaption = caption;
}

Panel makeCard() {
    const Panel card = Panel::makeTemplate("Card", Tone::Paper).size(listSize.x, listSize.y).tappable();
    card.add<Image>(Theme::sprite("card_paper"));
    CharacterDisplay& display = *card.add<CharacterDisplay>();
    display._inListSize = listSize;
    display._inListImageSize = {portraitWidth, listSize.y};
    // Smaller than the square by 18 each way: 151 by 196 gives 133 by 178.
    display._squareSize = armySquareSize - 18.f;

    display.characterImage = card.picture({}).at(Anchor::left);
    display.characterImage->fit = Image::Fit::Cover;
    // Each line starts 18 past the portrait and is 424 - 164 - 30 = 230 wide, which leaves 12 at
    // the right edge. The second argument is the offset from the middle of the card's height.
    const auto line = [&](Panel words, float height) {
        return words.at(Anchor::left, {portraitWidth + 18, height}).width(listSize.x - portraitWidth - 30).oneLine();
    };
    display.nameText = line(card.heading({}).textSize(38), 42);
    display.roleText = line(card.note({}), -6);
    display.levelText = line(card.note({}), -42);
    addSquareCaption(card, display);
    return card;
}

} // namespace

Ref<CharacterDisplay> makeRosterCard() {
    const Panel card = makeCard();
    card.add<Group>();
    const Ref<CharacterDragHandler> handler = card.add<CharacterDragHandler>();
    handler->button = card;
    // Inside the card, where a scrolling list does not clip it; doubled, so that it stands out from the lit squares.
    const Panel highlight = card.image("frame_red").named("Highlight").stretch().hidden();
    highlight.image("frame_red").stretch(4);
    handler->background = highlight;
    return card;
}

Ref<CharacterDisplay> makeRecruitCard() {
    const Panel card = makeCard();
    card.image("round_red").at(Anchor::bottomRight, {-12, 12}).size(60, 60).on(Tone::Red).icon("plus", 30);
    return card;
}

} // namespace kestrava
