// ItemWindowController: the popup with an item's picture and all its stats.
#pragma once

#include "player/item.h"

namespace kestrava {

class Image;
class StatView;
class Text;

class ItemWindowController : public Component {
public:
    void Show(const ItemPtr& item);
    void Hide();
    void Clear();

    Ref<Image> itemPreview;
    Ref<Text> title;
    Ref<Text> secondaryTMP; // the heading of the secondary stats
    Ref<SceneObject> primaryStatsGroup;
    Ref<SceneObject> secondaryStatsGroup;
    Ref<StatView> statTemplate;

private:
    void addLines(const std::vector<ItemStat>& stats, bool primary);

    ItemPtr shownItem;
    std::vector<Ref<StatView>> _currentStats;
};

} // namespace kestrava
