/*
 * Draws interface elements without a window and checks single pixels of the result. Each test
 * places boxes on a canvas that starts out black, runs one frame, reads the whole picture back and
 * compares colours at chosen points. Points count from the bottom left, as positions on the canvas
 * do, while the picture's rows start at the top.
 */
#include "platform/app/display.h"
#include "platform/render/camera.h"
#include "platform/render/windowless_context.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/pointer_test.h"

#include <algorithm>

namespace kestrava {
namespace {

constexpr glm::ivec3 black{0}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

class CanvasPainterTest : public PointerTest {
protected:
    // Added first, so it lies behind what a test adds and gives each uncovered pixel a known
    // colour.
    CanvasPainterTest() { paint(addBox(canvas, {}, {1920, 1080}), black); }

    static Ref<SceneObject> paint(Ref<SceneObject> box, glm::ivec3 color) {
        const auto image = box->add<Image>();
        image->solid = true;
        image->color = Color(vec3(color) / 255.0f, 1);
        return box;
    }

    // Its top half is red and its bottom half blue.
    static Sprite flag(float border = 0) {
        Texture texture{.width = 16, .height = 16, .border = vec4(0, border, 0, 0)};
        // Rows are stored from the top, so the first 128 pixels are the upper 8 of 16 rows.
        for (int pixel = 0; pixel < 256; ++pixel) {
            const glm::u8vec3 color = pixel < 128 ? red : blue;
            texture.pixels.insert(texture.pixels.end(), {color.r, color.g, color.b, 255});
        }
        return std::make_shared<Texture>(texture);
    }

    void draw() {
        // The step comes first so that changes made by the test are in the scene when it is drawn.
        step();
        display.draw();
        picture = Renderer::readPixels({1920, 1080});
    }

    glm::ivec3 at(int x, int y) const {
        // Turns the row over: y = 0 is the last of the 1080 stored rows. Four bytes make a pixel,
        // and the alpha is left out of the answer.
        const std::uint8_t* pixel = &picture.pixels[static_cast<std::size_t>((1079 - y) * 1920 + x) * 4];
        return {pixel[0], pixel[1], pixel[2]};
    }

    // Declared before the display, so it exists first and is destroyed after it.
    WindowlessContext context{{1920, 1080}};
    Display display;
    Texture picture;
};

TEST_F(CanvasPainterTest, BatchingKeepsTheOrderAndClippingAndAlphaApply) {
    addBox(canvas, {}, {400, 400})->add<Image>(flag());
    paint(addBox(canvas, {100, 100}, {50, 50}), green);
    const auto window = addBox(canvas, {500, 0}, {100, 300});
    window->get<Rect>()->clips = true;
    addBox(window, {}, {400, 400})->add<Image>(flag());
    paint(addBox(canvas, {1000, 0}, {100, 100}), green)->add<Group>()->alpha = 0.5f;
    draw();
    // The green box was added between two flags and must lie over the first one, however the draws
    // are grouped.
    EXPECT_EQ(at(120, 120), green);
    EXPECT_EQ(at(50, 50), blue);
    // The flag keeps its 400 units behind a window 300 high, so blue reaches up to 200; squeezed
    // to 300 it would end at 150 and this point would be red.
    EXPECT_EQ(at(550, 170), blue) << "clipping crops a picture and does not squeeze it";
    EXPECT_EQ(at(550, 280), red);
    EXPECT_EQ(at(550, 320), black);
    // Half of 255 over black is 127.5.
    EXPECT_NEAR(at(1050, 50).g, 128, 1);
}

TEST_F(CanvasPainterTest, SlicesFillsAndProportionsShapeASprite) {
    addBox(canvas, {}, {400, 400})->add<Image>(flag(10));
    addBox(canvas, {500, 0}, {400, 400})->add<Image>(flag())->fill = 0.25f;
    addBox(canvas, {1000, 0}, {400, 100})->add<Image>(flag(), Image::Fit::Contain);
    draw();
    // The top 10 rows of the sprite, 8 red and 2 blue, keep their size and the blue rest is
    // stretched. Red therefore ends 8 below the top at 400, where an unsliced flag would stay red
    // down to 200.
    EXPECT_EQ(at(200, 396), red);
    EXPECT_EQ(at(200, 380), blue);
    // A quarter of 400 is 100, so the picture stops at x = 600.
    EXPECT_EQ(at(590, 50), blue);
    EXPECT_EQ(at(610, 50), black);
    // A square picture in a box of 400 by 100 becomes 100 by 100 in the middle, from x = 1150 to
    // 1250.
    EXPECT_EQ(at(1200, 20), blue);
    EXPECT_EQ(at(1140, 20), black);
}

TEST_F(CanvasPainterTest, AnImageShowsWhatACameraDrewInThisFrame) {
    const auto camera = make<Camera>();
    camera->backdrop = Backdrop::Plain;
    camera->target = makeRenderTarget(64, 64);
    addBox(canvas, {}, {400, 400})->add<Image>(camera->target);
    // The second colour is the real check: an image one frame late would still be red.
    for (const glm::ivec3& color : {red, green}) {
        camera->color = Color(vec3(color) / 255.0f, 1);
        draw();
        EXPECT_EQ(at(200, 200), color);
    }
}

// Far smaller than its picture, an image takes the mean colour of what shows of it, however odd the picture's sides.
TEST_F(CanvasPainterTest, APictureShownSmallMixesOnlyItsVisiblePixels) {
    const auto checkered = [](glm::ivec2 sides) {
        Texture texture{.width = sides.x, .height = sides.y};
        for (int pixel = 0; pixel < sides.x * sides.y; ++pixel) {
            const bool red = (pixel % sides.x + pixel / sides.x) % 2 == 0;
            texture.pixels.insert(texture.pixels.end(), {std::uint8_t(red ? 255 : 0), std::uint8_t(red ? 0 : 255), 0,
                                                         std::uint8_t(red ? 255 : 0)}); // else transparent green
        }
        return std::make_shared<Texture>(texture);
    };
    const std::vector<glm::ivec2> sides{{256, 256}, {255, 129}, {33, 1}, {1, 65}, {1000, 3}};
    for (std::size_t index = 0; index < sides.size(); ++index)
        addBox(canvas, {10 * static_cast<float>(index), 0}, {4, 4})->add<Image>(checkered(sides[index]));
    draw();
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const glm::ivec3 seen = at(10 * static_cast<int>(index) + 2, 2);
        // Half of the pixels are opaque red, which over black gives about 128. Odd sides shift
        // this a little: 33 by 1 has 17 red ones, or 131.
        EXPECT_NEAR(seen.r, 128, 12) << sides[index].x << "x" << sides[index].y;
        // Green would appear if the colour of fully transparent pixels leaked into the mean.
        EXPECT_LE(seen.g, 2) << sides[index].x << "x" << sides[index].y;
    }
}

TEST_F(CanvasPainterTest, TextLooksTheSameAfterTheGlyphSheetHasOverflowed) {
    const auto text = addBox(canvas, {}, {1920, 1080})->add<Text>("WAKIZASHI");
    text->size = 200;
    draw();
    const Texture first = picture;
    // The opaque alpha alone gives 1920 * 1080 bytes of 255, so the surplus proves that text was
    // drawn at all.
    ASSERT_GT(std::ranges::count(first.pixels, 255), 1920 * 1080 + 10'000) << "beyond the alpha channel";
    // The text's size is itself the counter: 20 large sizes, each drawn once, fill the glyph
    // sheet.
    for (text->size = 280; text->size < 300; ++text->size) draw();
    text->size = 200;
    draw();
    EXPECT_TRUE(picture.pixels == first.pixels);
}

} // namespace
} // namespace kestrava
