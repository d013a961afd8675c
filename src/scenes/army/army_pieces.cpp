/*
 * Small building blocks for the army screens. Most return the panel they made, so that the caller
 * can go on styling it. Tabs take two calls: addTabs makes the buttons, then setPages gives them
 * their objects once those exist.
 */
#include "scenes/army/army_pieces.h"

#include "screens/notices.h"
#include "shell/panel_widgets.h"

namespace kestrava {

Panel addCentredFrame(Panel screen) {
    return screen.box("Frame").stretch().width(1920);
}

Panel addPortrait(Panel parent, float size) {
    const Panel portrait = parent.picture(vec2(size)).named("Portrait");
    portrait.image("frame_gold").stretch(-6);
    return portrait;
}

Panel addPassingNotice(Panel screen, std::string words, const std::string& icon) {
    const Panel ribbon = screen.card(Tone::Paper).named("Notice").at(Anchor::top, {0, -22}).fitWidth(760).height(120);
    ribbon.padding({44, 0}).align(Anchor::center).hidden();
    ribbon.icon(icon, 56).color(Theme::vermilion);
    ribbon.text(std::move(words)).font(Font::Bold);
    ribbon.add<Group>()->catchesPointer = false;
    ribbon.add<PassingNotice>();
    return ribbon;
}

// The component that watches for entries sits on the list's content, not on the note, which starts
// hidden.
Panel addEmptyNote(Panel list, std::string words) {
    const Panel note = list.note(std::move(words)).named("Empty").align(Anchor::center).fitHeight(160).hidden();
    list.content()->add<EmptyListNote>(note);
    return note;
}

Panel addTabs(Panel parent, const std::vector<std::string>& labels) {
    const Panel bar = parent.row(8).named("Tabs");
    const Ref<SubPanelsSwitch> pages = bar.add<SubPanelsSwitch>();
    for (const std::string& label : labels) {
        // Taken before the entry is appended, so it is the position this tab will have: 0 for the
        // first label, 1 for the second. The click handler captures it by value.
        const int index = static_cast<int>(pages->allSubPanels.size());
        const Panel tab = bar.tab(label).fitWidth().fillWidth().padding({14, 0}).textSize(31);
        tab.onClick(pages, [pages, index] { pages->SwitchPanel(index); });
        pages->allSubPanels.push_back({.buttonHighlight = tab.child("Highlight")});
    }
    return bar;
}

// Pages go in the order of the labels. More pages than tabs throw from at(); with fewer, the
// remaining tabs have no objects. All pages start inactive, and showing one is left to the switch.
void setPages(Panel tabs, const std::vector<std::vector<Ref<SceneObject>>>& pages) {
    for (std::size_t index = 0; index < pages.size(); ++index) {
        tabs.get<SubPanelsSwitch>()->allSubPanels.at(index).panels = pages[index];
        for (const Ref<SceneObject>& page : pages[index]) page->setActive(false);
    }
}

} // namespace kestrava
