/*
 * Builds the card that the battle screen and the clan page share, and returns its parts so that a
 * caller can fill the picture and a chooser can mark the pick.
 */
#include "scenes/menu/choice_card.h"

namespace kestrava {

ChoiceCard addChoiceCard(Panel row, const std::string& name, std::string description, vec2 pictureSize) {
    const Panel card = row.column(10).named(name).padding(18).on(Tone::Paper).tappable();
    // The outline reaches 14 beyond the card and is added before the paper, which covers its
    // middle. Only a rim shows when it is turned on.
    const Panel outline = card.image("card_red").named("Outline").stretch(-14).hidden();
    card.image("card_paper").stretch();
    const Panel picture = card.box("Picture").size(pictureSize.x, pictureSize.y).clipped();
    const Panel title = card.title(name, Tone::Ink).size(pictureSize.x, 96).textSize(54);
    card.note(std::move(description)).size(pictureSize.x - 40, 76).align(Anchor::top);
    return {card, picture, title, outline};
}

} // namespace kestrava
