// Pieces that the army editor, the character panel and the inventory share.
#pragma once

#include "scenes/kit/panel.h"

namespace kestrava {

// The middle of a screen, which keeps its width in a wider window.
Panel addCentredFrame(Panel screen);
// A character's portrait in a gold frame.
Panel addPortrait(Panel parent, float size);
// A hidden ribbon over the title, which goes away by itself and takes no taps.
Panel addPassingNotice(Panel screen, std::string words, const std::string& icon);
// Words that stand in a scrolling list while it has no entries.
Panel addEmptyNote(Panel list, std::string words);
// A row of tabs, each showing its own objects. The first is chosen whenever the row appears.
Panel addTabs(Panel parent, const std::vector<std::string>& labels);
void setPages(Panel tabs, const std::vector<std::vector<Ref<SceneObject>>>& pages);

} // namespace kestrava
