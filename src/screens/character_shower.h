// CharacterShower: the portrait of the character that was chosen last, in the army editor, on the board or in a replay.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class Image;
class Text;
struct Character;

class CharacterShower : public Component {
public:
    // Nothing changes for no character.
    void ShowCurFigure(const Character* character);

    Ref<Image> figureIcon;
    // The rest may be unset.
    Ref<Text> nameText;
    Ref<Text> classText;
    Ref<Text> levelText;
};

} // namespace kestrava
