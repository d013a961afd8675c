/*
 * Fills one character's card and switches it between two looks, a row of texts with a picture in
 * the list and a captioned picture in a square. Each turn changes the look first and then raises
 * its event, through which the army editor keeps its roster.
 */
#include "screens/character_display.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

namespace kestrava {

void CharacterDisplay::SetupCharacterDisplay(Character& newCharacter) {
    character = &newCharacter;
    // The texts are copied once, so a later change of level shows only after another setup.
    const int level = character->characterProgress.Level;
    object().name = nameText->text = squareName->text = character->characterName;
    roleText->text = fmt::format("ROLE: {}", memberName(GetRole()));
    levelText->text = fmt::format("LEVEL: {}", level);
    squareLevel->text = std::to_string(level);
    characterImage->sprite = character->characterSprite();
    takeLook(true);
}

void CharacterDisplay::TurnToListView() {
    takeLook(true);
    onGoToTheList.raise(this);
}

void CharacterDisplay::TurnToSquareView() {
    object().setActive(true); // a filter may have hidden it
    takeLook(false);
    onGoOutOfTheList.raise(this);
}

void CharacterDisplay::takeLook(bool inList) {
    for (const Ref<Text>& line : {nameText, roleText, levelText}) line->object().setActive(inList);
    squareCaption->setActive(!inList);
    object().get<Rect>()->size = inList ? _inListSize : _squareSize;
    characterImage->object().get<Rect>()->size = inList ? _inListImageSize : _squareSize;
}

} // namespace kestrava
