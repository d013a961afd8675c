/*
 * Adds a drop-down with a DropdawnSelector on it, and hands the selector that drop-down and the
 * two sprites its look changes between.
 */
#include "scenes/kit/choice_dropdown.h"

#include "platform/ui/dropdown.h"
#include "scenes/kit/theme.h"
#include "shell/look_widgets.h"

namespace kestrava {

Ref<Dropdown> addChoiceDropdown(Panel parent, const std::string& label, std::vector<std::string> options) {
    const Panel choice = parent.dropdown(label, std::move(options));
    const Ref<DropdawnSelector> look = choice.add<DropdawnSelector>();
    look->dropdown = choice;
    look->black = Theme::sprite("field_ink");
    look->red = Theme::sprite("card_red");
    return choice;
}

} // namespace kestrava
