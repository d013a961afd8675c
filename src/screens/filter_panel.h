// FilterPanel: the drop-downs and the level range that narrow the army editor's two lists.
#pragma once

#include "screens/army_controller.h"

namespace kestrava {

class Dropdown;
class RangeSlider;

class FilterPanel : public Component {
public:
    void ApplyFilter() { _armyController->ApplyFreeCharactersFilter(chosen()); }
    void ApplyBuyFilter() { _armyController->ApplyCharactersToBuyFilter(chosen()); }
    void ClearAll();

    // Each starts with one option, which stands for no filter.
    Ref<Dropdown> roleDropdown;
    Ref<Dropdown> classDropdown;
    Ref<Dropdown> weaponDropdown;
    Ref<RangeSlider> rangeSlider;

private:
    void onCreate() override;
    void onDisable() override { ClearAll(); } // the editor's new cards are unfiltered
    CardFilter chosen() const;

    Ref<ArmyController> _armyController;
};

} // namespace kestrava
