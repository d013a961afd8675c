// The fatalities on foot that leave the victim whole.
#include "motion/fatalities/duel.h"
#include "motion/humanoid.h"

namespace art::motion {

using namespace footing;

namespace {

void returnToStance(Duel& duel, float time) {
    // Replaces the whole key, place and facing included, so no step or turn made before carries
    // over.
    duel.attacker.at(time) = duel.stance;
}

} // namespace

// One great cut from above, before the victim's guard is up.
void cutDown(Duel& duel) {
    // The victim's keys come first here and below: a wound lies on one of his joints, so its point
    // in the arena depends on how he stands at that moment.
    Act &attacker = duel.attacker, &victim = duel.victim;
    // His only key before the recoil, so he is still bringing his hands up when the blow takes
    // him.
    victim.at(1.62f).torso(-6, 26).both({{0.3f, -0.05f, 0.25f}, 95, 20}).head(-8);
    recoil(victim, 1.62f, 1);
    victim.at(2.15f).advance(-0.35f).stand(reeling).torso(28, 14).head(25).left(arm::onChest).right(arm::limp);
    victim.at(2.55f).advance(-0.05f).torso(-12, -8, -8).head(-24);
    // Starts on the key just set, so no hold is added; he lands at 2.55 + 0.8 = 3.35 s, before the
    // attacker is back in stance at 3.6 s.
    fallBackward(victim, 2.55f);

    // With the last hand's breadth of the blade, which opens the chest rather than sinking into it.
    cut(attacker, duel.wound(0), {.tilt = 24, .windUp = 0.3f, .bite = attacker.weapon.tip - 0.07f});
    attacker.at(2.2f).torso(22, -14);
    attacker.at(2.45f)
        .advance(-0.15f)
        .height(0.86f)
        .torso(8)
        .left({-0.22f, -0.42f, 0.16f})
        .right({{0.15f, -0.35f, 0.4f}, 10});
    flickBlade(attacker, 3.02f);
    returnToStance(duel, 3.6f);
}

// The victim charges; the attacker slips aside and lets him run onto the edge.
void sidestepAndCut(Duel& duel) {
    Act &attacker = duel.attacker, &victim = duel.victim;
    victim.at(1.3f).advance(0.15f).stand(ready.mirrored()).torso(-8).both(arm::overhead);
    victim.at(1.74f).advance(0.75f).stand(lunge).height(0.85f).torso(6);
    victim.at(1.79f).advance(0.06f).both({{0.08f, 0.3f, 0.36f}, 105});
    victim.at(1.98f)
        .advance(0.22f, 0.08f)
        .torso(56, 16)
        .head(-16)
        .right({{0.35f, -0.4f, 0.35f}, -10, 0, 25})
        .left(arm::onBelly);
    victim.at(2.45f).face(18).advance(0.45f, 0.1f).stand(ready.mirrored()).torso(42, 0, 12).head(20).right(arm::limp);
    // The hold from 2.45 to 2.6 s is a last moment on his feet; the drop takes until 3.15 s and he
    // stays on his knees until 3.4 s.
    dropToKnees(victim, 2.6f);
    fallForward(victim, 3.4f);

    cut(attacker, duel.wound(0), {.tilt = -88, .facing = -32, .footing = crouched, .windUp = 0.2f, .lean = 20});
    attacker.at(2.15f).advance(0.05f, 0.2f).stand(wide).torso(14, 48).both({{0.45f, -0.2f, 0.22f}, -92, -88});
    attacker.at(3.1f).torso(10, 40).head(4, -30);
    returnToStance(duel, 3.9f);
}

// The knife goes in under the raised sword, and is twisted.
void stabUnderTheGuard(Duel& duel) {
    Act &attacker = duel.attacker, &victim = duel.victim;
    victim.at(0.6f).torso(-12).both(arm::overhead);
    victim.at(0.9f).advance(0.12f).torso(-2);
    doubleOver(victim, 0.9f);
    victim.at(1.4f).torso(36).head(10).left({-0.25f, -0.15f, 0.35f});
    victim.at(1.52f).height(0.94f).torso(16).head(-30).right(arm::limp);
    victim.at(1.75f).torso(22);
    victim.at(2.1f).advance(-0.35f).stand(reeling).torso(40).head(24).left(arm::onBelly);
    dropToKnees(victim, 2.2f);
    // The body lands at 2.85 + 0.6 = 3.45 s; the attacker's last step back ends at 3.3 s and has
    // to stay ahead of it.
    fallForward(victim, 2.85f);

    thrust(attacker, duel.wound(0), {.facing = -14, .windUp = 0.3f, .lean = 14, .oneHanded = true});
    // The wound is asked for again at each later time, because the body moves on while the knife
    // is in it.
    holdIn(attacker, duel.wound(0, 1.38f));
    attacker.touch(duel.victim.frameAt(1.38f, humanoid::RightShoulder).position);
    // The twist goes from here to 90, 80 degrees between 1.38 and 1.54 s. last() is the key holdIn
    // has just added, so the tilt is set after the call.
    attacker.last().rightHand.tilt = 10;
    holdIn(attacker, duel.wound(0, 1.54f));
    attacker.last().rightHand.tilt = 90;
    attacker.at(1.75f);
    withdraw(attacker, 2.05f);
    // The free hand shoves forward as the knife comes out, matched by the victim's stagger back at
    // 2.1 s.
    attacker.last().left({-0.15f, -0.05f, 0.55f});
    returnToStance(duel, 2.85f);
    // Out of the way of the fall: a taller victim would come down on the attacker's feet.
    attacker.at(3.3f).advance(-0.35f).adopt(duel.stance);
}

// A roll past the victim's cut, a slash at the flank, two stabs in the back, and the throat.
void strikeFromBehind(Duel& duel) {
    Act &attacker = duel.attacker, &victim = duel.victim;
    victim.at(0.55f).torso(-12).both(arm::overhead);
    victim.at(0.85f).advance(0.08f);
    victim.at(1.08f).advance(0.3f).stand(lunge).torso(36).both({{0.05f, -0.42f, 0.4f}, -22});
    victim.at(1.4f).height(0.82f).torso(22).head(8, -35);
    victim.at(1.53f).torso(6, -28, -30).head(-15, -30).right(arm::limp).left({-0.2f, -0.36f, 0.1f});
    victim.at(1.92f).stand(planted).torso(12, -30, -8).head(0, -60);
    // Arched by the first stab, and again at 2.43 s by the second, each time with a small step
    // forward, away from the point.
    victim.at(2.02f).advance(0.07f).torso(-30, 8).head(-28).right(arm::flung).left(arm::leftFlung);
    victim.at(2.329f).torso(-6).head(-5).right(arm::limp).left({-0.4f, -0.4f, 0.1f});
    victim.at(2.43f).advance(0.06f).torso(-34, -16).head(-32).left(arm::leftFlung);
    victim.at(2.824f).height(0.84f).torso(-20).head(-34).left({-0.3f, -0.1f, 0.3f});
    victim.at(2.96f).torso(-12, 22).head(-20, 35);
    victim.at(3.4f).advance(0.3f).stand(ready).torso(16).head(-8).left(arm::onThroat);
    dropToKnees(victim, 3.7f);
    victim.at(4.6f).torso(14).head(-15).left(arm::leftReaching);
    fallForward(victim, 4.7f);

    // Wide of the victim's skirts, which swing out as he lunges.
    attacker.at(0.58f).face(46).advance(0.15f).height(0.6f).torso(48).right({{0.42f, -0.15f, 0.25f}, 10, 0, 70});
    attacker.roll(1.06f, 1.3f);
    attacker.last().right({{0.2f, -0.1f, 0.4f}, 50, -40});
    // The facings run on through -160 and -175 to -180, so that the attacker comes round behind
    // the victim by steps instead of in one spin.
    cut(attacker, duel.wound(0),
        {.tilt = -85, .facing = -70, .footing = crouched, .windUp = 0.17f, .lean = 22, .oneHanded = true});
    thrust(attacker, duel.wound(1), {.facing = -160, .footing = ready, .windUp = 0.17f, .oneHanded = true});
    thrust(attacker, duel.wound(2),
           {.tilt = 80, .facing = -175, .footing = ready, .windUp = 0.17f, .lean = 8, .oneHanded = true});

    const Target throat = duel.wound(3);
    attacker.at(2.62f).advance(-0.05f).torso(2, 20).right({{0.5f, 0, 0.2f}, 40, -30});
    attacker.at(throat.time - 0.06f)
        .face(-180)
        .stand(planted)
        .torso(4, -14)
        .head(0, -20)
        .right({{0.14f, 0, 0.56f}, 0, -90, -85});
    attacker.meet(throat.point, 0.16f);
    // Carried into the arena from the head's own frame at the moment of the cut, so that the hand
    // is on the head when the throat opens.
    attacker.touch(victim.frameAt(throat.time, humanoid::Head) * vec3(-0.1f, 0.14f, 0.04f));
    // Keeps the edge at the throat for 0.06 s, so that the draw across it starts at the wound's
    // time and not earlier.
    attacker.at(throat.time);
    attacker.at(throat.time + 0.16f).torso(0, 36).right({{0.72f, 0.02f, 0.1f}, 0, -90, 30});
    attacker.at(3.5f).advance(-0.45f).stand(wide).torso(14, 25).left({-0.25f, -0.3f, 0.25f});
    flickBlade(attacker, 4.5f);
    attacker.at(5.1f);
    attacker.at(5.7f)
        .stand(oneKnee)
        .torso(12)
        .head(14)
        .right({{0.5f, -0.4f, -0.1f}, -20, 0, 110})
        .left({-0.02f, -0.02f, 0.26f});
}

// The lord turns two cuts aside with one hand, runs his man through, and salutes the field.
void runThrough(Duel& duel) {
    Act &attacker = duel.attacker, &victim = duel.victim;
    constexpr Hand atHip{{-0.34f, -0.4f, 0.16f}, 25, 0, -65}; // holds a fan clear of the body
    victim.at(0.6f).height(0.85f).torso(14, 12);
    victim.at(1.2f).advance(0.35f).stand(ready).torso(6, 28).both({{0.24f, -0.04f, 0.24f}, 100, 10});
    // A clash is already a point of the arena, so the victim can strike at it while his own keys
    // are unfinished; a wound has to wait for them.
    cut(victim, duel.clash(0), {.tilt = 10, .bite = 0.5f, .blocked = true});
    victim.at(2.8f).advance(-0.45f).stand(reeling).torso(-14, 20).both({{0.25f, 0.1f, 0.25f}, 110, 20});
    cut(victim, duel.clash(1), {.tilt = -35, .windUp = 0.35f, .bite = 0.5f, .blocked = true});
    victim.at(3.95f).torso(26);
    victim.at(4.3f).advance(-0.55f).stand(reeling).torso(-26, 42).right(arm::flung).left(arm::leftFlung);
    victim.at(4.9f).stand(ready).torso(-12).both(arm::overhead);
    victim.at(5.3f).advance(0.3f).stand(ready.mirrored()).torso(-6);
    victim.at(5.44f).advance(-0.04f).torso(22).head(-24).right(arm::flung).left(arm::leftFlung);
    victim.at(6.2f).torso(20).head(34).right(arm::limp).left({-0.05f, -0.15f, 0.32f});
    victim.at(6.95f).height(0.85f).torso(16).head(-10).left(arm::leftReaching);
    // Pulled forward as the attacker withdraws the blade at 7.25 s; only then does he stagger
    // back.
    victim.at(7.2f).advance(0.1f).torso(40).head(10).left(arm::onChest);
    victim.at(7.8f).advance(-0.45f).stand(reeling).torso(-14, 12, 8).head(-25).left(arm::leftLimp);
    fallBackward(victim, 7.8f);

    // Changes the opening key itself, so that the fan is at the hip from the start and the keys
    // after it inherit that.
    attacker.last().leftHolding(atHip);
    attacker.at(0.5f);
    attacker.at(1.6f).advance(0.6f).stand(upright).right({{0.36f, -0.5f, 0.12f}, -30, 0, 35});
    attacker.at(1.95f);
    parry(attacker, duel.clash(0), true);
    attacker.at(2.7f).stand(planted).torso(-2, 18).right({{0.55f, -0.1f, 0.3f}, 40, 0, 40});
    attacker.at(3.25f).right({{0.4f, -0.35f, 0.25f}, 10, 0, 20});
    parry(attacker, duel.clash(1), true);
    attacker.at(3.98f);
    attacker.at(4.2f).stand(ready).torso(4, 26).right({{0.62f, 0.15f, 0.25f}, 55, 0, 55});
    thrust(attacker, duel.wound(0), {.tilt = 80, .windUp = 0.5f, .lean = 10, .oneHanded = true});
    // Two holds, at the times of the victim's own keys, keep the hand with the wound as he sags.
    holdIn(attacker, duel.wound(0, 6.2f));
    attacker.last().leftHolding(atHip);
    holdIn(attacker, duel.wound(0, 6.95f));
    withdraw(attacker, 7.25f);
    attacker.at(8.2f).stand(planted).torso(-2).head(12).right({{0.3f, -0.4f, 0.3f}, -5, 0, 10});
    // Waits until the body is still, at 7.8 + 1.4 = 9.2 s.
    flickBlade(attacker, 9.3f);
    attacker.at(9.9f);
    // The turn to 150 degrees is split in two, with the head leading by 20 on the first half.
    attacker.at(10.5f).face(75).stand(upright).torso(0).head(0, 20);
    attacker.at(11.1f).face(150).advance(0.3f).stand(planted).head(0).right({{0.3f, -0.25f, 0.35f}, 60});
    attacker.at(11.8f).torso(-7, -10, -4).head(-14).right({{0.32f, 0.58f, 0.16f}, 80, 8});
}

} // namespace art::motion
