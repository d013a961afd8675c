/*
 * Writes one item stat as a name and a value, both in the colour of its primary or secondary rank.
 */
#include "screens/stat_view.h"

#include "platform/ui/text.h"

#include <fmt/core.h>

namespace kestrava {

void StatView::Generate(const ItemStat& stat, bool isPrimary) {
    title->text = memberName(stat.stat);
    value->text = fmt::format("{}", stat.value);
    title->color = value->color = isPrimary ? primaryColor : secondaryColor;
}

} // namespace kestrava
