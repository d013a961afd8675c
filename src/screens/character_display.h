// CharacterDisplay: the look of a character's card in the army editor, as a list entry or as a picture in a square.
#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "player/character.h"

namespace kestrava {

class Image;
class Text;

class CharacterDisplay : public Component {
public:
    void SetupCharacterDisplay(Character& newCharacter);

    void TurnToListView();
    void TurnToSquareView();
    // Takes the look of the place where the card belongs.
    void SwitchView() { WasInList ? TurnToListView() : TurnToSquareView(); }

    Character* GetCharacter() const { return character; }
    Characters::Role GetRole() const { return character->characterRole; }
    Characters::Class GetClass() const { return character->characterClass; }
    Characters::Weapon GetWeapon() const { return character->characterWeapon; }
    bool IsInHolder() const { return !WasInList; }

    Character* character = nullptr;
    Ref<Text> nameText;
    Ref<Text> roleText;
    Ref<Text> levelText;
    Ref<Image> characterImage;
    Ref<SceneObject> squareCaption; // holds the next two, and shows only in a square
    Ref<Text> squareName;
    Ref<Text> squareLevel;
    Event<Ref<CharacterDisplay>> onGoToTheList;
    Event<Ref<CharacterDisplay>> onGoOutOfTheList;
    vec2 _inListSize{275, 60};
    vec2 _inListImageSize{60, 60};
    vec2 _squareSize{126, 126};
    bool WasInList = true;

private:
    void takeLook(bool inList);
};

} // namespace kestrava
