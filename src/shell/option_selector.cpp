#include "shell/option_selector.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace kestrava {

void OptionSelector::onFirstFrame() {
    for (int index = 0; index < std::ssize(optionButtons); ++index) {
        if (!_lastButton) _lastButton = optionButtons[index]->object().get<Image>();
        optionButtons[index]->clicked.add(this, [this, index] { SelectThisOption(index); });
    }
}

void OptionSelector::SelectThisOption(int index) {
    SceneObject& chosen = AddListenerByIndex(index)->object();
    // As its child the marker stays on the button whatever the layout and the window do later.
    if (curSelectedImage) curSelectedImage->object().setParent(&chosen, Keep::Local);
    if (!redBack || !blackBack) return;
    if (_lastButton) _lastButton->sprite = blackBack;
    _lastButton = chosen.get<Image>();
    _lastButton->sprite = redBack;
}

} // namespace kestrava
