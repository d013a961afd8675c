// Rows, columns and grids, which place their active children at the end of every frame. A layout that is switched off
// leaves them where they are.
#pragma once

#include "platform/ui/rect.h"

namespace kestrava {

// What a Rect that fits its content asks.
class Measurable {
public:
    virtual float neededWidth() const = 0;
    virtual float neededHeight(float width) const = 0;

protected:
    ~Measurable() = default;
};

class Layout : public Component, public Measurable {
public:
    Margins padding;
    float spacing = 0;
    vec2 alignment = Anchor::topLeft; // where the children gather when there is room to spare

    virtual void arrange(vec2 extent) = 0;

protected:
    std::vector<Rect*> members() const;
    // `corner` is the member's top left, measured right and down from that of the layout's rectangle.
    static void place(Rect& member, vec2 corner, vec2 size, vec2 extent);
};

// Children one after another: a row from the left, or a column from the top.
class LineLayout final : public Layout {
public:
    enum class Direction { Row, Column };

    explicit LineLayout(Direction direction) : direction(direction) {}

    Direction direction;

    float neededWidth() const override;
    float neededHeight(float width) const override;
    void arrange(vec2 extent) override;

private:
    int mainAxis() const { return direction == Direction::Row ? 0 : 1; }
    std::vector<vec2> neededSizes(const std::vector<Rect*>& rects, std::optional<float> width) const;
    float total(const std::vector<Rect*>& rects, const std::vector<vec2>& sizes, int axis) const;
    void shareOut(const std::vector<Rect*>& rects, std::vector<vec2>& sizes, int axis, float length) const;
};

// Cells of one size, filled row by row.
class GridLayout final : public Layout {
public:
    explicit GridLayout(vec2 cellSize, int columns = 0) : cellSize(cellSize), columns(columns) {}

    vec2 cellSize;
    int columns; // 0 for as many as fit

    float neededWidth() const override;
    float neededHeight(float width) const override;
    void arrange(vec2 extent) override;

private:
    int columnsIn(float width) const;
    vec2 blockSize(int columnCount) const;
};

// Lays out the whole tree that the object is in, for code that needs sizes before the frame ends.
void layOutNow(const SceneObject& object);

} // namespace kestrava
