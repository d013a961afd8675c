/*
 * Turns a target's time and place into keys on an attacker's act. Cuts and thrusts each describe a
 * drawn-back pose and a contact pose, then share one step that solves the contact on a trial copy
 * and adds the wind-up before it, as keys go in by time. The follow-through carries on from the
 * solved pose, and moves such as holding in or withdrawing edit what the last blow left.
 */
#include "motion/fatalities/blows.h"

#include <cmath>

namespace art::motion {

namespace {

constexpr float strikeTime = 0.17f;
constexpr float followTime = 0.15f;

bool isPolearm(const Act& act) {
    return act.weapon.butt > 0.5f;
}

float thrustDepth(const Act& act) {
    // Depth grows with reach up to 0.2: a tip at 0.5 gives 0.15, one at 0.8 is capped.
    return std::min(0.2f, 0.3f * act.weapon.tip);
}

// The hands on their arc about the shoulders, `angle` degrees before the middle of a cut.
Hand onArc(float tilt, float angle, float radius, float swing) {
    const float sideways = std::abs(std::sin(glm::radians(tilt)));
    return {turned(0, 0, tilt) * turned(0, -angle) * forward * radius - upward * (0.14f * sideways), swing, tilt};
}

Attitude& wield(Attitude& key, const Hand& hand, const Stroke& stroke, vec3 freeHand) {
    return stroke.oneHanded ? key.right(hand).left(freeHand) : key.both(hand);
}

// Adds the keys that lead up to `contact`, and then that.
void strike(Act& act, const Target& target, const Stroke& stroke, Attitude drawnBack, const Attitude& contact,
            float along) {
    // The wind-up depends on where the solved contact puts the hips, yet its keys come first in
    // time, so the contact is solved on a copy.
    Act trial = act;
    trial.at(target.time) = contact;
    trial.meet(target.point, along);

    // Wind up a short step away, unless the fighter already stands about there.
    Attitude ready = trial.last();
    ready.advance(-0.3f);
    const vec2 offset{ready.hips.x - drawnBack.hips.x, ready.hips.z - drawnBack.hips.z};
    // The wind-up is placed anew if the fighter is too far off, turned over 25 degrees away or too
    // low; otherwise he keeps his footing.
    if (glm::length(offset) > 0.3f || std::abs(drawnBack.yaw - stroke.facing) > 25 || drawnBack.hips.y < 0.6f)
        drawnBack.to(ready.hips.x, ready.hips.z).face(stroke.facing).stand(footing::ready);
    drawnBack.height(std::min(0.9f, contact.hips.y + 0.13f));

    // With contact at 3 s and a wind-up of 0.5, the poses come at 2.5, 2.83 and 3. Either of the
    // first two is dropped if the act's last key is too close, which lets blows follow each other
    // quickly.
    const float poised = target.time - stroke.windUp;
    if (poised > act.lastTime() + 0.1f) act.at(poised) = drawnBack;
    drawnBack.rightHand.swing *= 1.08f;
    drawnBack.twist *= 1.15f;
    drawnBack.lean -= 4;
    if (target.time - strikeTime > act.lastTime() + 0.03f) act.at(target.time - strikeTime) = drawnBack;
    act.at(target.time) = trial.last();
}

} // namespace

void cut(Act& act, const Target& target, const Stroke& stroke) {
    // At tilt 0 these are 0 and 1, so drawing back does not twist the body; at -135 both are about
    // -0.71, which reverses the twist.
    const float fromRight = std::sin(glm::radians(stroke.tilt));
    const float fromAbove = std::cos(glm::radians(stroke.tilt));

    // A sword is drawn back over the shoulder; a polearm is raised, so that the butt does not lead the blow.
    Attitude drawnBack = act.last();
    wield(drawnBack, onArc(stroke.tilt, 62, 0.46f, isPolearm(act) ? 96 : 138), stroke, {-0.3f, -0.25f, 0.25f});
    drawnBack.torso(stroke.lean * 0.4f - 8 * fromAbove, 42 * fromRight, 5 * fromRight).head(0);

    Attitude contact = act.last();
    Hand hand = onArc(stroke.tilt, -8, 0.53f, 12);
    if (isPolearm(act)) { // the shaft passes the left hip
        hand.position += vec3(-0.17f, -0.12f, 0);
        hand.aim = 12;
    }
    wield(contact, hand, stroke, {-0.42f, -0.35f, -0.05f}).face(stroke.facing).stand(stroke.footing);
    contact.torso(stroke.lean, isPolearm(act) ? -25 : -6 * fromRight).head(0);
    strike(act, target, stroke, drawnBack, contact, stroke.bite > 0 ? stroke.bite : act.weapon.bite);

    if (stroke.through) { // on along the arc, the blade sunk to its middle
        Attitude& drawing = act.at(stroke.through->time);
        wield(drawing, onArc(stroke.tilt, -22, 0.53f, isPolearm(act) ? -12 : -6), stroke, {-0.45f, -0.3f, -0.1f});
        act.meet(stroke.through->point, (act.weapon.guard + act.weapon.tip) / 2);
    }
    // Copied before the next key is added; half the dip the hand ended the blow with goes into the
    // follow-through.
    const Hand reached = act.last().rightHand;
    Attitude& after = act.at((stroke.through ? stroke.through->time : target.time) + followTime);
    if (stroke.blocked) {
        after.rightHand.swing += 14;
        after.lean -= 5;
        return;
    }
    Hand through = isPolearm(act) ? onArc(stroke.tilt, -24, 0.52f, -40)
                                  : onArc(stroke.tilt, -52, 0.52f, -40 - 38 * std::abs(fromRight));
    through.dip = reached.dip / 2;
    wield(after, through, stroke, {-0.5f, -0.25f, -0.2f}).advance(0.07f).height(after.hips.y - 0.04f);
    after.torso(stroke.lean + 12 * fromAbove, -44 * fromRight, -5 * fromRight);
}

void thrust(Act& act, const Target& target, const Stroke& stroke) {
    const float side = isPolearm(act) ? -1 : 1;
    Attitude drawnBack = act.last();
    wield(drawnBack, {{0.27f * side, -0.32f, isPolearm(act) ? 0.2f : 0.02f}, 8, stroke.tilt, -6 * side}, stroke,
          {-0.2f, -0.12f, 0.42f});
    drawnBack.torso(stroke.lean * 0.3f, 42 * side).head(0);

    Attitude contact = act.last();
    wield(contact, {{0.14f * side, -0.24f, 0.46f}, 4, stroke.tilt, -7 * side}, stroke, {-0.38f, -0.36f, -0.05f});
    contact.face(stroke.facing)
        .stand(stroke.footing)
        .torso(stroke.lean, stroke.oneHanded || isPolearm(act) ? -28 : 0)
        .head(0);
    strike(act, target, stroke, drawnBack, contact, act.weapon.tip - 0.06f);

    Attitude& driven = act.at(target.time + followTime).advance(thrustDepth(act));
    driven.lean += 3;
}

void holdIn(Act& act, const Target& wound) {
    const Attitude before = act.last();
    Attitude& key = act.at(wound.time);
    // With the tip at 0.8 the depth is 0.2, so the wound moves from 0.74 along the weapon to 0.48,
    // slightly deeper than the drive alone.
    act.meet(wound.point, act.weapon.tip - 0.06f - 1.3f * thrustDepth(act));
    // After a small correction both feet go back to where they were, so they do not slide; beyond
    // 0.35 the new footing stands, as a step.
    if (glm::distance(key.rightFoot.position, before.rightFoot.position) > 0.35f) return;
    key.rightFoot = before.rightFoot;
    key.leftFoot = before.leftFoot;
}

void withdraw(Act& act, float time) {
    Attitude& key = act.at(time).advance(-0.42f).stand(footing::ready).torso(0, isPolearm(act) ? -40 : 34);
    key.rightHand.position = {isPolearm(act) ? -0.25f : 0.3f, key.rightHand.position.y - 0.05f, 0.12f};
}

void parry(Act& act, const Target& clash, bool oneHanded) {
    // The blade is in place 0.06 s early, and the bare key at the clash holds it there; without
    // that key the recoil would begin before the blow lands.
    Attitude& key =
        act.at(clash.time - 0.06f).stand(footing::ready).torso(-2, -8).right({{0.3f, 0.1f, 0.4f}, 24, 0, -68});
    key.twoHanded = !oneHanded;
    act.meet(clash.point, 0.42f);
    act.at(clash.time);
    Attitude& jarred = act.at(clash.time + 0.12f).torso(-7, -4);
    jarred.hips.y -= 0.05f;
}

void kick(Act& act, const Target& target) {
    const vec3 point = act.inOwnSpace(target.point);
    // The hips start 1.02 short of the target; steps of 0.15 and 0.13 leave 0.74 at contact.
    Attitude& chambered =
        act.at(target.time - 0.38f).to(point.x - 0.1f, point.z - 1.02f).stand(footing::ready.mirrored());
    // Copied because stand() in the last key resets both feet, while the supporting foot must stay
    // where it stood.
    const Foot standing = chambered.leftFoot;
    act.at(target.time - 0.14f).advance(0.15f).height(0.95f).torso(4).rightFoot = {point + vec3(0, -0.5f, -0.62f), 0,
                                                                                   -10};
    act.at(target.time).advance(0.13f).tumble(-22).torso(2).head(18).rightFoot = {point + vec3(0, -0.12f, 0.02f), 0,
                                                                                  -80};
    act.at(target.time + 0.08f).advance(0.05f).rightFoot.position.z += 0.06f;
    act.at(target.time + 0.36f).advance(0.2f).stand(footing::ready).torso(8).head(0).leftFoot = standing;
}

void flickBlade(Act& act, float time) {
    // This bare key pins the current pose, so the wind-up takes 0.39 s however long ago the
    // previous key was.
    act.at(time - 0.55f);
    act.at(time - 0.16f).torso(2, -16).right({{0.08f, 0.02f, 0.38f}, 105, -40});
    act.at(time).torso(5, 14).right({{0.52f, -0.42f, 0.2f}, -32, -40, 30});
}

} // namespace art::motion
