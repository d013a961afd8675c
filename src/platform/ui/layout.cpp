/*
 * Sizes and places a tree of Rects from the root downward. Each step settles a Rect's own extent,
 * lets an enabled Layout arrange the children within it, then descends into them. Layouts also
 * answer the opposite question, how much room their content needs, which a parent asks before it
 * hands out space. Widths are settled before heights throughout, because a height may depend on
 * the width. Inside the layouts, corners and alignments are measured from the top left, and
 * place() turns them into positions with y up.
 */
#include "platform/ui/layout.h"

namespace kestrava {
namespace {

float neededWidthOf(const Rect& rect) {
    const Ref<Measurable> content = rect.sizing[0] == Sizing::Fixed ? nullptr : rect.object().get<Measurable>();
    // The Rect's own size is the least it gets, and content can just enlarge it.
    return std::max(rect.size.x, content ? content->neededWidth() : 0);
}

float neededHeightOf(const Rect& rect, float width) {
    const Ref<Measurable> content = rect.sizing[1] == Sizing::Fixed ? nullptr : rect.object().get<Measurable>();
    return std::max(rect.size.y, content ? content->neededHeight(width) : 0);
}

void layOutTree(Rect& rect, vec2 parentExtent, bool placedByParent) {
    // For an arranged member place() has already set laidOut, and measuring again would overwrite
    // the space it was given.
    if (!placedByParent) {
        if (rect.sizing[0] == Sizing::Fit) rect.laidOut[0] = neededWidthOf(rect);
        // extentIn() comes after the width was stored above, so the height is measured for the
        // final width.
        if (rect.sizing[1] == Sizing::Fit) rect.laidOut[1] = neededHeightOf(rect, rect.extentIn(parentExtent).x);
    }
    if (rect.object().childCount() == 0) return;

    const vec2 extent = rect.extentIn(parentExtent);
    const Ref<Layout> layout = rect.object().get<Layout>();
    const bool arranges = layout && layout->enabled();
    if (arranges) layout->arrange(extent);
    for (const auto& child : rect.object().childObjects())
        if (const Ref<Rect> member = child->active() ? child->get<Rect>() : nullptr)
            layOutTree(*member, extent, arranges && !member->ignoresLayout);
}

// The alignment as measured from the top.
vec2 downward(vec2 alignment) {
    return {alignment.x, 1 - alignment.y};
}

} // namespace

void layOutNow(const SceneObject& object) {
    // Climbs to the outermost Rect, since a change further down can alter the sizes of those
    // around it.
    if (const Ref<SceneObject> parent = object.parent(); parent && parent->get<Rect>()) return layOutNow(*parent);
    if (const Ref<Rect> root = object.get<Rect>()) layOutTree(*root, canvasSize(), false);
}

std::vector<Rect*> Layout::members() const {
    std::vector<Rect*> rects;
    rects.reserve(object().childObjects().size());
    for (const auto& child : object().childObjects())
        if (Rect* rect = child->active() ? child->get<Rect>().get() : nullptr; rect && !rect->ignoresLayout)
            rects.push_back(rect);
    return rects;
}

// Anchored at the centre, a member that is later moved to another parent is centred there by a position of zero.
void Layout::place(Rect& member, vec2 corner, vec2 size, vec2 extent) {
    member.anchorMin = member.anchorMax = Anchor::center;
    member.laidOut = {size.x, size.y};
    // In an extent of 200 by 100, a member of 40 by 20 at corner (0, 0) with a central pivot gets
    // (20 - 100, 10 - 50), flipped to (-80, 40).
    member.position = (corner + size * downward(member.pivot) - extent / 2.0f) * vec2(1, -1);
}

float LineLayout::neededWidth() const {
    const auto rects = members();
    return total(rects, neededSizes(rects, std::nullopt), 0);
}

float LineLayout::neededHeight(float width) const {
    const auto rects = members();
    return total(rects, neededSizes(rects, width), 1);
}

void LineLayout::arrange(vec2 extent) {
    const auto rects = members();
    std::vector<vec2> sizes = neededSizes(rects, extent.x);
    // neededSizes() has shared out the widths. Heights are shared here, where the full height is
    // known.
    shareOut(rects, sizes, 1, extent.y);

    const int along = mainAxis();
    const vec2 room = extent - padding.total();
    // Starts one spacing short because the loop adds one for every member: three of 50 with a
    // spacing of 10 use 170, not 180.
    float used = -spacing;
    for (const vec2& size : sizes) used += size[along] + spacing;
    // What is left over goes before the first member in proportion to the alignment: 30 spare
    // units, centred, start the line at 15.
    float cursor = (room[along] - used) * downward(alignment)[along];
    for (std::size_t index = 0; index < rects.size(); ++index) {
        vec2 corner = (room - sizes[index]) * downward(alignment);
        corner[along] = cursor;
        cursor += sizes[index][along] + spacing;
        place(*rects[index], corner + vec2(padding.left, padding.top), sizes[index], extent);
    }
}

// Heights depend on widths, as text wraps; without a width for the whole they are left at zero.
std::vector<vec2> LineLayout::neededSizes(const std::vector<Rect*>& rects, std::optional<float> width) const {
    std::vector<vec2> sizes(rects.size());
    // With a width given, shareOut() sets the Fill members' widths, so measuring them would be
    // wasted.
    for (std::size_t index = 0; index < rects.size(); ++index)
        if (!width || rects[index]->sizing[0] != Sizing::Fill) sizes[index].x = neededWidthOf(*rects[index]);
    if (!width) return sizes;
    // Must come before the heights are measured, which use these widths.
    shareOut(rects, sizes, 0, *width);
    for (std::size_t index = 0; index < rects.size(); ++index)
        sizes[index].y = neededHeightOf(*rects[index], sizes[index].x);
    return sizes;
}

// The least length at which shareOut() gives every member what it needs.
float LineLayout::total(const std::vector<Rect*>& rects, const std::vector<vec2>& sizes, int axis) const {
    float length = 0;
    float shares = 0;
    float lengthOfShare = 0;
    for (std::size_t index = 0; index < rects.size(); ++index) {
        const float own = sizes[index][axis];
        if (axis != mainAxis()) {
            length = std::max(length, own);
        } else if (rects[index]->sizing[axis] == Sizing::Fill) {
            shares += rects[index]->share;
            // Shares must keep their ratio, so the neediest share sets the scale. Needs of 50 at
            // share 1 and 60 at share 2 come to 50 and 30 a share, so the two take 3 * 50 = 150
            // together. The share is a divisor here and has to be above zero.
            lengthOfShare = std::max(lengthOfShare, own / rects[index]->share);
        } else {
            length += own;
        }
        if (axis == mainAxis() && index > 0) length += spacing;
    }
    return length + shares * lengthOfShare + padding.total()[axis];
}

void LineLayout::shareOut(const std::vector<Rect*>& rects, std::vector<vec2>& sizes, int axis, float length) const {
    const float room = length - padding.total()[axis];
    // One spacing extra, as the loop takes one off for each member though there is one gap fewer.
    // In 300 with a spacing of 10, a fixed 70 and two Fill members leave 310 - 80 - 10 - 10 = 210,
    // which shares of 1 and 2 split into 70 and 140.
    float spare = room + spacing;
    float shares = 0;
    for (std::size_t index = 0; index < rects.size(); ++index) {
        const bool fills = rects[index]->sizing[axis] == Sizing::Fill;
        shares += fills ? rects[index]->share : 0;
        spare -= spacing + (fills ? 0 : sizes[index][axis]);
    }
    for (std::size_t index = 0; index < rects.size(); ++index)
        if (rects[index]->sizing[axis] == Sizing::Fill)
            sizes[index][axis] = std::max(axis == mainAxis() ? spare * rects[index]->share / shares : room, 0.0f);
}

float GridLayout::neededWidth() const {
    // Without a fixed number of columns, one column is the least the grid can do with.
    return blockSize(std::max(columns, 1)).x + padding.total().x;
}

float GridLayout::neededHeight(float width) const {
    return blockSize(columnsIn(width)).y + padding.total().y;
}

void GridLayout::arrange(vec2 extent) {
    const int columnCount = columnsIn(extent.x);
    // The block is aligned as a whole, so a short last row still starts at the left.
    const vec2 start =
        vec2(padding.left, padding.top) + (extent - padding.total() - blockSize(columnCount)) * downward(alignment);
    int index = 0;
    for (Rect* member : members()) {
        member->size = cellSize;
        // Fills row by row: with three columns, member 4 lands in column 1 of row 1, counted from
        // zero.
        place(*member, start + vec2(index % columnCount, index / columnCount) * (cellSize + spacing), cellSize, extent);
        ++index;
    }
}

int GridLayout::columnsIn(float width) const {
    if (columns > 0) return columns;
    // The last cell needs no spacing after it, so one is added to the room: 320 with cells of 100
    // and a spacing of 10 gives 330.01 / 110, three columns. The 0.01 keeps rounding from losing a
    // column that just fits, and the floor of 1 keeps blockSize() from dividing by zero.
    return std::max(1, static_cast<int>((width - padding.total().x + spacing + 0.01f) / (cellSize.x + spacing)));
}

vec2 GridLayout::blockSize(int columnCount) const {
    // Rounds up, so seven members in three columns need three rows.
    const int rows = (static_cast<int>(members().size()) + columnCount - 1) / columnCount;
    // Without members the height would come to minus one spacing, so it is held at zero.
    return glm::max(vec2(columnCount, rows) * (cellSize + spacing) - spacing, 0.0f);
}

} // namespace kestrava
