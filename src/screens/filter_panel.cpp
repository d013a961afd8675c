/*
 * Fills the filter dropdowns with the members of the role, class and weapon enums and reads the
 * player's choice back as a CardFilter. The choice is passed on as option indexes, so the order of
 * the options matters.
 */
#include "screens/filter_panel.h"

#include "platform/core/scene_object.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "screens/capitals.h"

namespace kestrava {
namespace {

using namespace Characters;

template <class Enum, class Name>
void appendMembers(Dropdown& dropdown, Name nameOf) {
    // Members go after the options already present: with one entry there, the first member gets
    // index 1.
    std::vector<std::string> options = dropdown.options();
    for (const Enum member : allMembers<Enum>()) options.push_back(inCapitals(nameOf(member)));
    dropdown.setOptions(std::move(options));
}

} // namespace

void FilterPanel::onCreate() {
    _armyController = findComponent<ArmyController>(Include::Inactive);
    appendMembers<Role>(*roleDropdown, memberName<Role>);
    appendMembers<Class>(*classDropdown, [](Class member) { return ClassNameParser::GetDescriptionFromEnum(member); });
    appendMembers<Weapon>(*weaponDropdown, memberName<Weapon>);
}

CardFilter FilterPanel::chosen() const {
    // The casts drop fractions, so 3.9 becomes 3.
    return {roleDropdown->selected(), classDropdown->selected(), weaponDropdown->selected(),
            static_cast<int>(rangeSlider->low()), static_cast<int>(rangeSlider->high())};
}

void FilterPanel::ClearAll() {
    // Index 0 is the first option, ahead of the appended members if the dropdown already had
    // entries.
    for (const Ref<Dropdown>& dropdown : {roleDropdown, classDropdown, weaponDropdown}) dropdown->select(0);
    rangeSlider->setRange(rangeSlider->minimum, rangeSlider->maximum);
}

} // namespace kestrava
