/*
 * Feeds pointer and key events to the input system and reads back what a game would see in each
 * frame. Events are queued and handed out over one or more steps, so the tests step between their
 * looks at the shared state.
 */
#include "platform/input/input.h"

#include "platform/input/device.h"
#include "support/pointer_test.h"

namespace kestrava {
namespace {

using InputTest = PointerTest;

TEST_F(InputTest, AClickBetweenTwoSlowFramesIsSeenAsAPressAndThenARelease) {
    // Three events wait for one step. The press takes the first frame and the release the second,
    // still at (10, 10); the move is left for the third, where 500 - 10 gives a movement of 490.
    Input::post(PointerInput{PointerInput::Action::Press, {10, 10}});
    Input::post(PointerInput{PointerInput::Action::Release, {10, 10}});
    Input::post(PointerInput{PointerInput::Action::Move, {500, 500}});
    step();
    EXPECT_TRUE(Input::pointer().pressed && Input::pointer().down);
    step();
    EXPECT_TRUE(Input::pointer().released && !Input::pointer().down);
    EXPECT_EQ(Input::pointer().position, vec2(10, 10));
    step();
    EXPECT_FALSE(Input::pointer().released);
    EXPECT_EQ(Input::pointer().movement, vec2(490, 490));
}

TEST_F(InputTest, ASecondFingerNeverBecomesThePointer) {
    press({100, 100}, 7);
    press({900, 900}, 8);
    EXPECT_EQ(Input::touches().size(), 2u);
    EXPECT_FALSE(Input::pointer().pressed);

    // The first finger remains the pointer until it lifts. The second neither takes over then nor
    // moves the pointer when it lifts elsewhere.
    release({100, 100}, 7);
    EXPECT_TRUE(Input::pointer().released);
    release({800, 800}, 8);
    EXPECT_FALSE(Input::pointer().released);
    EXPECT_EQ(Input::pointer().position, vec2(100, 100));
    step();
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, TapsCountAsDoubleOnlyWhenCloseInTimeAndPlace) {
    tap({100, 100}, 1);
    // Ten units aside still counts as the same place, 300 do not. The last tap returns to the same
    // place, but half a second too late.
    tap({110, 100}, 2);
    EXPECT_EQ(Input::pointer().tapCount, 2);
    tap({400, 100}, 3);
    EXPECT_EQ(Input::pointer().tapCount, 1);
    stepSeconds(0.5f);
    tap({400, 100}, 4);
    EXPECT_EQ(Input::pointer().tapCount, 1);
}

TEST_F(InputTest, AQuickShortcutIsSeenWhole) {
    // Both keys go down and up before any frame. Control must still be held in the frame that
    // shows C pressed, or the shortcut would be lost.
    for (const KeyInput key : {KeyInput{Key::LeftControl}, {Key::C}, {Key::C, false}, {Key::LeftControl, false}})
        Input::post(key);
    ASSERT_TRUE(stepUntil([] { return Input::keyPressed(Key::C); }, 0.1f));
    EXPECT_TRUE(Input::controlHeld());
    step();
    EXPECT_FALSE(Input::controlHeld() || Input::keyHeld(Key::C));
}

TEST_F(InputTest, TypingDoesNotSteer) {
    send(KeyInput{Key::A});
    send(KeyInput{Key::Up});
    EXPECT_EQ(Input::keyAxes(), vec2(-1, 1));
    device().setTyping(true);
    // The keys are still down; their axes just read as zero while text is being typed.
    EXPECT_EQ(Input::keyAxes(), vec2(0));
    device().setTyping(false);
}

} // namespace
} // namespace kestrava
