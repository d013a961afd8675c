// OptionSelector: a row of buttons of which one is the chosen one.
#pragma once

#include "platform/assets/texture.h"

namespace kestrava {

class Button;
class Image;
class Rect;

class OptionSelector : public Component {
public:
    void SelectThisOption(int index);
    Ref<Button> AddListenerByIndex(int index) const { return optionButtons.at(static_cast<std::size_t>(index)); }

    std::vector<Ref<Button>> optionButtons;
    Ref<Rect> curSelectedImage; // a marker that moves onto the chosen button; may be unset
    Sprite redBack;             // the buttons' backs change only when both are set
    Sprite blackBack;

private:
    void onFirstFrame() override;

    Ref<Image> _lastButton;
};

} // namespace kestrava
