/*
 * Checks which object a pointer reaches and which events it hears, for taps, drags, joysticks,
 * scrolling lists and the world behind the interface. Input is sent as presses, moves and
 * releases; those with a number come from that finger and the others from the mouse. Small
 * listeners record what arrives, and buttons share one click counter. The hard cases are those
 * where several readings compete: a tap or a drag, a card or its list, one finger or another.
 */
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "platform/ui/joystick.h"
#include "platform/ui/scroll_view.h"
#include "support/pointer_test.h"

namespace kestrava {
namespace {

struct Recorder : Component, PointerListener {
    // Holds one word per event in the order heard, so a test can compare the whole sequence at
    // once.
    std::string heard;

    void onPointerEnter() override { heard += "enter "; }
    void onPointerExit() override { heard += "exit "; }
    void onPointerDown(const PointerEvent&) override { heard += "down "; }
    void onPointerUp(const PointerEvent&) override { heard += "up "; }
    void onClick(const PointerEvent&) override { heard += "click "; }
};

struct Card : Component, DragListener {
    int begun = 0;
    int ended = 0;

    void onDragBegin(const PointerEvent&) override { ++begun; }
    // The card follows the pointer, so on release it lies between the pointer and whatever is to
    // receive it.
    void onDrag(const PointerEvent& event) override { object().get<Rect>()->setScreenPosition(event.position); }
    void onDragEnd(const PointerEvent&) override { ++ended; }
};

struct Slot : Component, DropListener {
    Ref<SceneObject> received;
    // True if the drop arrived before the card heard that its drag had ended.
    bool beforeTheEnd = false;

    void onDrop(const PointerEvent& event) override {
        received = event.dragged;
        beforeTheEnd = received->get<Card>()->ended == 0;
    }
};

class PointerRouterTest : public PointerTest {
protected:
    Ref<Button> countClicks(Ref<SceneObject> object) {
        const Ref<Button> button = object->add<Button>();
        button->clicked.add([this] { ++clicks; });
        // Lets a frame pass so that the new button is in place before input arrives.
        step();
        return button;
    }

    // A window of 400 by 400 at the origin on content 1200 high; the card lies in the window's middle.
    void buildList() {
        const auto window = addBox(canvas, {}, {400, 400});
        window->get<Rect>()->clips = true;
        list = window->add<ScrollView>();
        list->content = addBox(window, {}, {400, 1200})->get<Rect>();
        // Pinned at the top, the content spans -800 to 400, which puts the card, 900 above its
        // bottom, at 100 to 300.
        list->content->pin(Anchor::topLeft);
        card = addBox(list->content->object(), {0, 900}, {400, 200})->add<Card>();
        countClicks(card->object());
    }

    int clicks = 0;
    Ref<ScrollView> list;
    Ref<Card> card;
};

TEST_F(PointerRouterTest, TheTopmostCatcherIsHitWithinItsClipAndTurn) {
    const auto catcher = [](Ref<SceneObject> box) {
        box->add<Image>()->catchesPointer = true;
        return box;
    };
    const auto lower = catcher(addBox(canvas, {0, 0}, {1000, 1000}));
    const auto upper = catcher(addBox(canvas, {100, 100}, {100, 100}));
    addBox(canvas, {0, 0}, {1000, 1000}, "Decoration")->add<Image>();
    const auto window = addBox(canvas, {300, 300}, {100, 100});
    window->get<Rect>()->clips = true;
    // Reaches from 350 to 550 but shows only up to 400, so (375, 375) hits it and (450, 450) falls
    // through to the lower box.
    const auto clipped = catcher(addBox(window, {50, 50}, {200, 200}));
    const auto turned = catcher(addBox(canvas, {700, 100}, {200, 20}));
    // Turned about its lower left corner it covers x from 680 to 700 and y from 100 to 300: (690,
    // 250) is inside, and (850, 110), inside before the turn, is not.
    turned->get<Rect>()->rotation = 90;
    const auto ghost = addBox(canvas, {100, 600}, {100, 100});
    // The group also switches off the catcher inside it.
    ghost->add<Group>()->catchesPointer = false;
    catcher(addBox(ghost, {}, {100, 100}));
    catcher(addBox(canvas, {100, 100}, {50, 50}))->setActive(false);
    const auto raised = catcher(addBox(window, {500, 500}, {50, 50}));
    // A canvas of its own lifts the box out of the window's clip and above the box added after it,
    // so it is hit at (820, 820), far outside the window.
    raised->add<Canvas>(5);
    catcher(addBox(canvas, {790, 790}, {100, 100}));
    step();

    const std::pair<vec2, Ref<SceneObject>> cases[]{{{120, 120}, upper}, {{50, 50}, lower},    {{375, 375}, clipped},
                                                    {{450, 450}, lower}, {{690, 250}, turned}, {{850, 110}, lower},
                                                    {{150, 650}, lower}, {{820, 820}, raised}, {{1500, 500}, {}}};
    for (const auto& [pixel, expected] : cases)
        EXPECT_TRUE(interfaceAt(pixel) == expected) << pixel.x << ", " << pixel.y;
}

TEST_F(PointerRouterTest, AClickNeedsPressAndReleaseOnTheSameObject) {
    const auto box = addBox(canvas, {100, 100}, {200, 200});
    // The picture is what gets hit; the events go to the listener on its parent.
    addBox(box, {}, {200, 200}, "Picture")->add<Image>()->catchesPointer = true;
    const auto recorder = box->add<Recorder>();
    tap({150, 150});
    EXPECT_EQ(std::exchange(recorder->heard, {}), "enter down up click ");
    drag({150, 150}, {900, 900});
    // No new enter, as the pointer has rested on the box since the tap. Exchanging the text
    // empties it for the next gesture.
    EXPECT_EQ(std::exchange(recorder->heard, {}), "down exit up ");
    drag({900, 900}, {150, 150});
    // The press fell on nothing, so the release over the box is neither an up nor a click.
    EXPECT_EQ(recorder->heard, "enter ");
}

TEST_F(PointerRouterTest, ADisabledButtonSwallowsTheTap) {
    const auto behind = addBox(canvas, {}, {500, 500})->add<Recorder>();
    const auto holder = addBox(canvas, {}, {200, 200});
    const auto group = holder->add<Group>();
    const auto button = countClicks(addBox(holder, {}, {200, 200}));
    button->interactable = false;
    tap({100, 100});
    button->interactable = true;
    // Now the button itself is enabled and only the group around it blocks it.
    group->interactable = false;
    tap({100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind->heard, "");
    group->interactable = true;
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, ASecondFingerNeitherBreaksNorRepeatsATap) {
    countClicks(addBox(canvas, {}, {200, 200}));
    press({100, 100}, 1);
    drag({900, 900}, {500, 500}, 2);
    tap({150, 150}, 3);
    // The first finger still holds the button, so the tap of the third does not count; the first
    // one's release then gives the only click.
    EXPECT_EQ(clicks, 0);
    release({100, 100}, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, TwoJoysticksWorkAtOnceAndLetGo) {
    const auto left = addBox(canvas, {}, {200, 200})->add<Joystick>();
    const auto right = addBox(canvas, {1000, 0}, {200, 200})->add<Joystick>();
    right->axes = {0, 1};
    press({100, 100}, 1);
    press({1100, 100}, 2);
    // Far beyond the stick's edge, so the value is held at 1.
    move({700, 100}, 1);
    move({1190, 70}, 2);
    EXPECT_EQ(left->value(), vec2(1, 0));
    // The finger is 90 right and 30 below the centre, and 30 counts as half of the full throw. The
    // sideways part must be dropped before the length is limited, or the result would be about
    // -0.32.
    EXPECT_NEAR(right->vertical(), -0.5f, 0.001f);
    EXPECT_EQ(right->horizontal(), 0);

    release({700, 100}, 1);
    // The finger is still down here; its next move must not wake the stick again.
    right->release();
    move({1190, 20}, 2);
    EXPECT_EQ(left->value(), vec2(0));
    EXPECT_EQ(right->value(), vec2(0));
}

TEST_F(PointerRouterTest, TheWorldHearsOnlyWhatTheInterfaceLetsThrough) {
    const auto piece = make<Recorder>();
    Interface::setWorldPicker([piece](vec2) { return Ref(piece->object()); });
    countClicks(addBox(canvas, {}, {200, 200}));
    tap({100, 100});
    EXPECT_EQ(piece->heard, "");
    tap({500, 500});
    EXPECT_EQ(piece->heard, "enter down up click ");
    // The picker is shared by the whole interface and would otherwise outlive this test.
    Interface::setWorldPicker({});
}

TEST_F(PointerRouterTest, ADraggedCardDropsOnWhatLiesUnderItAndIsNotClicked) {
    const auto slot = addBox(canvas, {800, 100}, {200, 200})->add<Slot>();
    card = addBox(canvas, {100, 100}, {200, 200})->add<Card>();
    countClicks(card->object());
    // A move of 5 stays a tap, and it gives the one click counted at the end; the real drag adds
    // none.
    drag({150, 150}, {155, 150});
    EXPECT_EQ(card->begun, 0) << "a shaky tap is still a tap";
    drag({150, 150}, {900, 200});
    // The card covers the slot at the moment of release, so the search for a receiver has to look
    // past the dragged card.
    EXPECT_EQ(slot->received.get(), &card->object());
    EXPECT_TRUE(slot->beforeTheEnd);
    EXPECT_EQ(card->ended, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, ACardHiddenInMidDragEndsItsDragAndOneDestroyedIsForgotten) {
    const auto slot = addBox(canvas, {800, 100}, {200, 200})->add<Slot>();
    for (const bool destroyed : {false, true}) {
        card = addBox(canvas, {100, 100}, {200, 200})->add<Card>();
        press({150, 150});
        move({400, 150});
        destroyed ? card->object().destroyNow() : card->object().setActive(false);
        release({900, 200});
        // A destroyed card is not asked for its count; the left side decides first.
        EXPECT_TRUE(destroyed || card->ended == 1);
        EXPECT_FALSE(slot->received);
    }
}

TEST_F(PointerRouterTest, AFingerAlongAListScrollsItAndItCoasts) {
    buildList();
    drag({200, 200}, {200, 280}, 1);
    // The finger moved along the list, so the list takes the gesture and the card hears neither a
    // drag nor a click.
    EXPECT_EQ(card->begun + clicks, 0);
    const float atRelease = list->offset().y;
    // The content follows the finger for its 80 units, and what goes beyond that is coasting.
    EXPECT_GE(atRelease, 80);
    step(5);
    EXPECT_GT(list->offset().y, atRelease);

    // A tap on the moving list stops it, and the second that follows must not move it on.
    tap({200, 380}, 2);
    const float caught = list->offset().y;
    stepSeconds(1);
    EXPECT_EQ(list->offset().y, caught);
    EXPECT_EQ(clicks, 0) << "catching a moving list chooses nothing";
}

TEST_F(PointerRouterTest, ACardLeavesAListSidewaysAfterALongPressOrByMouse) {
    buildList();
    const auto rect = card->object().get<Rect>();
    const vec2 home = rect->position;
    // Across the list's direction, so the card takes the gesture at once.
    drag({200, 200}, {600, 220}, 1);
    // Each drag carries the card away, so it goes back to where the next press expects it.
    rect->position = home;
    // Without a finger's number this is the mouse, which drags the card even along the list.
    drag({200, 200}, {200, 350});
    rect->position = home;
    press({200, 200}, 1);
    // Holding still first hands the gesture to the card, so the move along the list no longer
    // scrolls.
    stepSeconds(0.5f);
    move({200, 300}, 1);
    EXPECT_EQ(card->begun, 3);
    EXPECT_EQ(list->offset().y, 0);
}

TEST_F(PointerRouterTest, TheWheelScrollsNoFurtherThanTheContentEvenAfterItShrinks) {
    buildList();
    // The wheel goes to what lies under the pointer, so it has to be over the list first.
    move({200, 200});
    send(WheelInput{{0, -100}});
    // The furthest offset is the content less the window, 1200 - 400; after the shrink it is 500 -
    // 400, and the list has to come back to it without further input.
    EXPECT_EQ(list->offset().y, 800);
    list->content->size.y = 500;
    step();
    EXPECT_EQ(list->offset().y, 100);
}

} // namespace
} // namespace kestrava
