/*
 * Switches panels on and off for a single panel, tabs, a two-way switch and an accordion. Each
 * widget keeps its own record of what is open and goes by that, not by the state of the panels.
 */
#include "shell/panel_widgets.h"

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"

namespace kestrava {
namespace {

void show(const SubPanelsSwitch::SubPanel& tab, bool shown) {
    for (const Ref<SceneObject>& panel : tab.panels) panel->setActive(shown);
    setActive(tab.buttonHighlight, shown);
}

void show(Ref<SceneObject> panel, Ref<Image> image, bool shown) {
    setActive(panel, shown);
    if (image) image->setEnabled(shown);
}

} // namespace

void PanelSwitcher::Switch() {
    // The field must match the panel's real state at the start, or the first call changes nothing
    // on the screen.
    panelActive = !panelActive;
    panel->setActive(panelActive);
}

void SubPanelsSwitch::SwitchPanel(int index) {
    // Hidden first, so that a panel belonging to both tabs ends up shown.
    show(lastSubPanel, false);
    lastSubPanel = allSubPanels.at(static_cast<std::size_t>(index));
    show(lastSubPanel, true);
}

void OptionElement::choose(int value) {
    show(activityPanel, activityImage, value == 0);
    show(resourcesPanel, resourcesImage, value == 1);
    // Set before the event, so that listeners can read it.
    currentValue = value;
    valueChanged.raise(value);
}

void OneOptionDropDowns::onFirstFrame() {
    if (scrollRect) scrollRect->vertical = false;
    setOpen(oneOptionDropDowns.front(), true);
    for (std::size_t index = 0; index < oneOptionDropDowns.size(); ++index) {
        oneOptionDropDowns[index].button->clicked.add(this, [this, index] { toggle(index); });
    }
}

void OneOptionDropDowns::toggle(std::size_t index) {
    Log::debug("1");
    // Read before closing, as the group last used may be this one. Clicking open group 0 closes it
    // and leaves it closed; clicking group 2 next opens that.
    const bool wasOpen = oneOptionDropDowns[index].opened;
    setOpen(oneOptionDropDowns[std::exchange(_curOneOptionDropDown, index)], false);
    setOpen(oneOptionDropDowns[index], !wasOpen);
}

void OneOptionDropDowns::setOpen(OneOptionDropDown& group, bool open) {
    group.opened = open;
    group.content->setActive(open);
    // ChangeArrowRotation turns whichever arrow is stored here.
    _lastArrow = group.arrow;
    ChangeArrowRotation(open ? 0 : 90);
}

void OneOptionDropDowns::ChangeArrowRotation(float angle) {
    _lastArrow->rotation = angle;
}

} // namespace kestrava
