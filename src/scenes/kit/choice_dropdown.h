// A drop-down whose first option is the empty choice: greyed while it stands there, reddened once one is made.
#pragma once

#include "scenes/kit/panel.h"

namespace kestrava {

class Dropdown;

Ref<Dropdown> addChoiceDropdown(Panel parent, const std::string& label, std::vector<std::string> options);

} // namespace kestrava
