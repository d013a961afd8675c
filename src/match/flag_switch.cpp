/*
 * Applies a flag mode to the button's picture and to the figures, and tells listeners only when
 * SwitchFlag() made the change.
 */
#include "match/flag_switch.h"

#include "figures/figure_mover.h"
#include "platform/ui/image.h"

namespace kestrava {

using enum FlagType;

void FlagSwitch::SwitchFlag() {
    setType(_flagType == Off ? On : _flagType == On ? Flag3D : Off);
    flagSwitched.raise(_flagType);
}

void FlagSwitch::setType(kestrava::FlagType type) {
    _flagType = type;
    if (flagStateImage) flagStateImage->sprite = type == On ? flagOn : type == Off ? flagOff : flag3DFlag;
    for (const Ref<figureMover>& figure : figureMovers) {
        // On hides these flags just as Off does; a figure that is gone is passed over.
        if (figure) type == Flag3D ? figure->ShowFlag() : figure->HideFlag();
    }
}

} // namespace kestrava
