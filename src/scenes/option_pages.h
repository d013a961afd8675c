// The audio, graphics and interface options, as the main menu and a match's pause menu both show them.
#pragma once

#include "scenes/kit/panel.h"

namespace kestrava {

class AudioSource;
class UIObjectsSetupper;

// A paper sheet of about 1300 by 860 units with a tab for each page. `matchInterface` is unset outside a match.
Panel buildOptionPages(Panel parent, Ref<AudioSource> music, Ref<UIObjectsSetupper> matchInterface = {});

} // namespace kestrava
