// StatView: one stat of an item, as a line of a card or of the item window.
#pragma once

#include "platform/core/math.h"
#include "player/item.h"

namespace kestrava {

class Text;

class StatView : public Component {
public:
    void Generate(const ItemStat& stat, bool isPrimary);

    Ref<Text> title;
    Ref<Text> value;
    Color primaryColor{1};
    Color secondaryColor{1};
};

} // namespace kestrava
