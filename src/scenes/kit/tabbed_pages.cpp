/*
 * Makes a tab and a hidden page for each label and enters the pair in one SubPanelsSwitch on the
 * column; a click on a tab passes its index there.
 */
#include "scenes/kit/tabbed_pages.h"

#include "shell/panel_widgets.h"

namespace kestrava {

std::vector<Panel> addTabbedPages(Panel column, const std::vector<std::string>& labels) {
    const Ref<SubPanelsSwitch> switcher = column.add<SubPanelsSwitch>();
    std::vector<Panel> pages;
    for (const Panel& tab : column.tabs(labels)) {
        // Only the earlier pages are in the list yet, so its size is this tab's index.
        const int index = static_cast<int>(pages.size());
        const Panel page = column.column().named(labels[pages.size()] + " page").fillHeight().hidden();
        switcher->allSubPanels.push_back({{page}, tab.child("Highlight")});
        tab.onClick(switcher, [switcher, index] { switcher->SwitchPanel(index); });
        pages.push_back(page);
    }
    return pages;
}

} // namespace kestrava
