/*
 * Checks where layouts put their members, by comparing whole screen rectangles after a step. Sizes
 * can be fixed, fill what is spare or fit the content, and layouts nest, so a change deep inside
 * has to reach the outermost box within the same step. Expected numbers follow from the canvas of
 * 1920 by 1080 that the pointer fixture provides.
 */
#include "platform/ui/layout.h"

#include "platform/ui/text.h"
#include "support/pointer_test.h"

namespace kestrava {
namespace {

using Direction = LineLayout::Direction;

class LayoutTest : public PointerTest {
protected:
    // Left, bottom, width and height on the screen.
    static glm::ivec4 placeOf(Ref<SceneObject> object) {
        const Area area = object->get<Rect>()->screenArea();
        // Rounded so that small float errors in the scaling do not matter.
        return glm::round(vec4(area.min, area.size()));
    }

    static Ref<SceneObject> addSized(Ref<SceneObject> parent, Sizing width, Sizing height, vec2 size = {}) {
        const auto box = addBox(parent, {}, size);
        box->get<Rect>()->sizing = {width, height};
        return box;
    }
};

TEST_F(LayoutTest, TheCanvasGrowsAlongTheLongerSideOfAnyWindow) {
    const auto corner = addBox(canvas, {}, {300, 150});
    // The scale is the smaller of width / 1920 and height / 1080. For 1280 by 720 it is 2/3, so
    // the box becomes 200 by 100 with a margin of 20, and its left edge is 1280 - 20 - 200 = 1060.
    corner->get<Rect>()->pin(Anchor::topRight, {-30, -30});
    const std::pair<vec2, glm::ivec4> cases[]{
        {{1280, 720}, {1060, 600, 200, 100}}, {{2400, 1080}, {2070, 900, 300, 150}}, {{640, 640}, {530, 580, 100, 50}}};
    for (const auto& [window, expected] : cases) {
        setScreenSize(window);
        EXPECT_EQ(placeOf(corner), expected);
    }
}

TEST_F(LayoutTest, ARowSharesWhatIsSpareAndSkipsHiddenAndFreeChildren) {
    const auto row = addBox(canvas, {}, {1000, 200});
    const auto layout = row->add<LineLayout>(Direction::Row);
    layout->padding = 20;
    layout->spacing = 30;
    const auto fixed = addBox(row, {}, {300, 50});
    addBox(row, {}, {500, 50})->setActive(false);
    const auto free = addBox(row, {7, 7}, {500, 50});
    free->get<Rect>()->ignoresLayout = true;
    const auto single = addSized(row, Sizing::Fill, Sizing::Fill);
    const auto twice = addSized(row, Sizing::Fill, Sizing::Fixed, {0, 60});
    // Padding, two gaps and the fixed box leave 1000 - 40 - 60 - 300 = 600. One share is 200 and
    // two are 400. The hidden and the free child take neither room nor a gap.
    twice->get<Rect>()->share = 2;
    step();
    // Members start at the top: 200 less the padding of 20 and the height of 50 is 130.
    EXPECT_EQ(placeOf(fixed), glm::ivec4(20, 130, 300, 50));
    EXPECT_EQ(placeOf(single), glm::ivec4(350, 20, 200, 160));
    EXPECT_EQ(placeOf(twice), glm::ivec4(580, 120, 400, 60));
    EXPECT_EQ(placeOf(free), glm::ivec4(7, 7, 500, 50));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsWrappedTextWithinOneFrame) {
    const auto column = addSized(canvas, Sizing::Fixed, Sizing::Fit, {300, 0});
    column->add<LineLayout>(Direction::Column);
    const auto row = addSized(column, Sizing::Fill, Sizing::Fit);
    row->add<LineLayout>(Direction::Row);
    const auto text = addSized(row, Sizing::Fill, Sizing::Fit)->add<Text>("Fall down seven times, stand up eight");
    step();
    // Two lines of 40 each. The text's height depends on the width handed down to it, and then
    // sets the height of the row and the column.
    EXPECT_EQ(placeOf(column).w, 80);
    text->text = "Stand";
    step();
    EXPECT_EQ(placeOf(column).w, 40);
}

TEST_F(LayoutTest, AGridWrapsAndLeavesItsCellsAloneWhileSwitchedOff) {
    const auto holder = addSized(canvas, Sizing::Fixed, Sizing::Fit, {330, 0});
    const auto grid = holder->add<GridLayout>(vec2(100, 50));
    grid->spacing = 10;
    // Made without a size, since the grid gives each cell its own.
    for (int cell = 0; cell < 4; ++cell) addBox(holder, {}, {});
    step();
    // Three cells and two gaps take 320 of the 330, so the fourth wraps. Two rows are 110 high,
    // which puts the bottom of the upper one at 60.
    EXPECT_EQ(placeOf(holder->child(2)), glm::ivec4(220, 60, 100, 50));
    EXPECT_EQ(placeOf(holder->child(3)), glm::ivec4(0, 0, 100, 50));

    grid->setEnabled(false);
    holder->child(3)->get<Rect>()->position.y += 30;
    step();
    // The shift lasts only while the grid is off; switched on again, it puts the cell back.
    EXPECT_EQ(placeOf(holder->child(3)).y, 30);
    grid->setEnabled(true);
    step();
    EXPECT_EQ(placeOf(holder->child(3)).y, 0);
}

TEST_F(LayoutTest, AMemberKeepsItsPlaceAndSizeWhenLiftedOutOfItsList) {
    const auto column = addBox(canvas, {100, 100}, {400, 400});
    column->add<LineLayout>(Direction::Column);
    const auto member = addSized(column, Sizing::Fill, Sizing::Fixed, {0, 80});
    step();
    member->get<Rect>()->moveInto(canvas);
    step();
    // The column's top is at 500, so the member's bottom is at 420. The width of 400 came from the
    // column and must not become that of the canvas.
    EXPECT_EQ(placeOf(member), glm::ivec4(100, 420, 400, 80));
}

} // namespace
} // namespace kestrava
