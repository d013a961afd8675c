/*
 * Writes a victim's reactions to blows as timed keys on an Act. A new key starts as a copy of the
 * last one, so a reaction changes only what moves and builds on the pose it finds. The reactions
 * hold that pose first; the falls then finish in one of the landings, which hold nothing
 * themselves.
 */
#include "motion/fatalities/throes.h"

namespace art::motion {

namespace {

// Without this key the body would drift into the reaction from whenever its last key was. Nothing
// is added if that key is within 0.01 s or later, as when recoil follows a key at its own `time`.
void holdUntil(Act& act, float time) {
    if (time > act.lastTime() + 0.01f) act.at(time);
}

} // namespace

Attitude onGuard() {
    return Attitude().stand(footing::ready).torso(6, -6).both(arm::guard);
}

void recoil(Act& act, float time, float push) {
    holdUntil(act, time);
    // `push` mirrors the sideways step, twist and lean: 1 twists the torso by 30 degrees, -1 by
    // -30.
    Attitude& key = act.at(time + 0.14f).advance(-0.1f, 0.06f * push).torso(-20, 30 * push, 14 * push);
    key.head(-22, 28 * push).right(arm::flung).left(arm::leftFlung);
}

void doubleOver(Act& act, float time) {
    holdUntil(act, time);
    Attitude& key = act.at(time + 0.14f).advance(-0.1f).torso(48).head(-14).left(arm::onBelly);
    // Lowered from the current height, so it works from a crouch too.
    key.right({{0.5f, -0.25f, 0.2f}, 30, 0, 65}).height(key.hips.y - 0.04f);
}

void dropToKnees(Act& act, float time) {
    holdUntil(act, time);
    act.at(time + 0.38f).advance(0.14f).stand(footing::kneeling).torso(12).head(-8).right(arm::limp);
    act.at(time + 0.55f).advance(-0.06f).torso(34).head(22);
}

void fallForward(Act& act, float time) {
    holdUntil(act, time);
    act.at(time + 0.38f).advance(0.2f).height(0.47f).tumble(30, 4).torso(20).head(-6).left({-0.34f, -0.45f, 0.15f});
    landOnFace(act, time + 0.6f, 0.3f);
}

void fallBackward(Act& act, float time) {
    holdUntil(act, time);
    act.at(time + 0.36f).advance(-0.28f).height(0.66f).tumble(-20, 5).torso(8).head(-14).left({-0.36f, -0.2f, 0.42f});
    act.at(time + 0.6f)
        .advance(-0.3f)
        .stand(footing::seated)
        .torso(12)
        .head(16)
        .right({{0.5f, -0.2f, 0.3f}, 10, 0, 70});
    landOnBack(act, time + 0.8f, -0.06f);
}

void landOnFace(Act& act, float time, float ahead) {
    Attitude& down = act.at(time).advance(ahead).stand(footing::prone).torso(0).head(-10, 35);
    down.right({{0.55f, 0.05f, 0.12f}, 55, 0, 90}).left({-0.42f, -0.4f, 0.1f});
    Attitude& bounce = act.at(time + 0.13f).advance(0.04f).torso(-12).head(-18, 50);
    bounce.leftFoot.position.y = 0.2f;
    act.at(time + 0.32f).advance(0.02f).stand(footing::prone).torso(2, 0, 8).head(0, 68).left({-0.42f, -0.46f, 0.15f});
    act.at(time + 0.5f).head(2, 72);
}

void landOnBack(Act& act, float time, float ahead) {
    Attitude& down = act.at(time).advance(ahead).stand(footing::supine).torso(0).head(8);
    down.right({{0.62f, -0.05f, 0.1f}, -20, 0, 85}).left({-0.55f, 0.05f, 0.2f});
    // The foot stays up through the bounce, until taking the `supine` footing again puts it down.
    down.rightFoot.position.y = 0.25f;
    act.at(time + 0.14f)
        .advance(-0.03f)
        .torso(12)
        .head(14)
        .right({{0.7f, -0.12f, -0.1f}, -35, 0, 90})
        .left({-0.68f, 0.1f, -0.1f});
    act.at(time + 0.34f).stand(footing::supine).torso(0, 0, -8).head(-4, 15);
    act.at(time + 0.6f).head(-4, 48);
}

} // namespace art::motion
