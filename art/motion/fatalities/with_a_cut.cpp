// The fatalities that sever something. Each victim also falls by itself, for when the blood is switched off.
#include "motion/fatalities/duel.h"
#include "motion/humanoid.h"

namespace art::motion {

using namespace footing;

// A parry and a cut to the belly bring the victim to his knees; the samurai takes him by the hair, and shows the head.
void takeTheHead(Duel& duel) {
    Act &attacker = duel.attacker, &victim = duel.victim;
    cut(victim, duel.clash(0), {.windUp = 0.5f, .bite = 0.5f, .blocked = true});
    victim.at(1.5f).advance(-0.2f).stand(ready).torso(-16, 14).both(arm::overhead);
    doubleOver(victim, 1.667f);
    dropToKnees(victim, 2.0f);
    victim.at(2.8f).torso(22).head(22);
    victim.at(3.05f).torso(0).head(0).left({-0.3f, -0.42f, 0.2f});
    victim.at(3.3f);
    victim.at(3.45f).torso(-12, 12).left({-0.42f, -0.3f, 0.25f});
    victim.at(3.62f).torso(6, -8).left({-0.34f, -0.36f, 0.3f});
    victim.at(4.4f).torso(-8, 6, 8).left(arm::leftLimp);
    victim.at(5.3f).torso(12, 0, -4);
    fallForward(victim, 5.31f);

    parry(attacker, duel.clash(0), false);
    cut(attacker, duel.wound(0), {.tilt = 76, .facing = -12, .windUp = 0.3f});
    attacker.at(1.98f).torso(14, -36);
    attacker.at(2.2f).advance(-0.15f, 0.15f).height(0.86f).torso(4, -20).both({{-0.1f, -0.15f, 0.3f}, -30, 76, 0, -70});
    attacker.at(2.45f)
        .face(-25)
        .advance(0.1f, 0.25f)
        .stand(ready)
        .torso(4)
        .right({{0.2f, -0.1f, 0.3f}, 92})
        .left(arm::leftLimp);

    // The left hand keeps its turn in the arena, so that the head hangs upright from it.
    const Target neck = duel.wound(1);
    const vec3 crown = victim.frameAt(neck.time, humanoid::Head) * vec3(0, 0.26f, 0);
    constexpr float facing = -62;
    Act trial = attacker;
    trial.at(neck.time).face(facing).stand(wide.mirrored()).height(0.85f).torso(14, 16);
    trial.last().right({{0.33f, -0.32f, 0.22f}, 0, 90, -32}).leftHolding({{}, 0, 0, -facing});
    trial.meet(neck.point, 0.5f);
    trial.touch(crown);
    const auto holdHead = [&](float time, float twist, const Hand& sword) {
        attacker.at(time) = trial.last();
        attacker.last().torso(14, twist).right(sword);
        attacker.touch(crown);
    };
    holdHead(2.8f, 34, {{0.52f, -0.05f, -0.08f}, 105, 70});
    holdHead(neck.time - 0.16f, 46, {{0.5f, 0, -0.22f}, 135, 80});
    holdHead(neck.time, 16, trial.last().rightHand);
    holdHead(neck.time + 0.12f, -6, {{-0.05f, -0.36f, 0.34f}, -62, 90, -32});
    attacker.at(3.68f).advance(-0.12f).right({{0.05f, -0.42f, 0.28f}, -75, 30, -20}).leftHand.position.y += 0.15f;
    attacker.at(3.95f)
        .advance(-0.2f)
        .stand(planted)
        .torso(0, 10)
        .left({-0.36f, 0.12f, 0.46f})
        .right({{0.3f, -0.5f, 0.2f}, -30, 20, 10});
    // Out at his side, so that no camera takes the head for his own before he lifts it.
    attacker.at(4.7f).head(0, -25).leftHand = {{-0.52f, -0.12f, 0.3f}, 0, 0, 20};
    attacker.at(5.1f);
    attacker.at(5.9f).face(-80).stand(planted).torso(-6, 0, 5).head(-8, -14).leftHand = {
        {-0.64f, 0.36f, 0.22f}, 0, 0, 150};
    flickBlade(attacker, 7.1f);
    attacker.at(8).torso(-4, 10, 4);
}

// Thigh, chest, a thrust to the belly, and a whole turn into a level cut.
void halveAtTheWaist(Duel& duel) {
    Act &attacker = duel.attacker, &victim = duel.victim;
    victim.at(0.7f).advance(0.1f).stand(ready.mirrored()).torso(2, 28).both({{0.24f, -0.04f, 0.24f}, 100, 10});
    victim.at(1.3f).torso(0, 34);
    victim.at(1.46f).height(0.7f).torso(36, 0, -22).head(-18).right(arm::flung).left({-0.2f, -0.55f, 0.2f});
    victim.at(1.9f).height(0.74f).torso(42, 0, -12).head(18).right(arm::limp);
    victim.at(2.55f).stand(ready).torso(-6, 16).head(0).right({{0.3f, 0.35f, 0.1f}, 130, 15}).left(arm::leftLimp);
    recoil(victim, 2.73f, -1);
    victim.at(3.35f).advance(-0.35f).stand(reeling).torso(26, -14).head(20).right(arm::limp).left(arm::onChest);
    victim.at(4.08f).stand(planted).torso(0, 8, 8).head(-4);
    doubleOver(victim, 4.08f);
    victim.at(4.55f).torso(40).head(20).left({-0.05f, -0.3f, 0.3f});
    victim.at(4.78f).advance(0.12f).torso(22).head(-20).left(arm::onBelly);
    victim.at(5.4f)
        .height(0.94f)
        .torso(-6, 0, -6)
        .head(-10)
        .right({{0.5f, -0.1f, 0.15f}, 60, 10, 60})
        .left(arm::onChest);
    victim.at(5.58f);
    victim.at(5.75f).torso(-14, 30, 8).head(-26, 15).right(arm::flung).left(arm::leftFlung);
    // Where the body is not cut in two it is flung back, away from the blade and the monk's feet.
    fallBackward(victim, 5.9f);

    cut(attacker, duel.wound(0), {.tilt = 58, .footing = crouched, .windUp = 0.6f, .lean = 24});
    attacker.at(1.75f).torso(20, -50);
    cut(attacker, duel.wound(1), {.tilt = -35});
    attacker.at(3.2f).torso(20, 24);
    thrust(attacker, duel.wound(2), {.windUp = 0.4f});
    holdIn(attacker, duel.wound(2, 4.55f));
    withdraw(attacker, 4.8f);
    constexpr Hand whirling{{0.36f, -0.05f, 0.3f}, 105, 78};
    attacker.at(5.02f).face(-110).stand(planted).torso(4, 20).both(whirling);
    attacker.at(5.22f).face(-220).advance(-0.1f).stand(planted).torso(4, 35);
    attacker.at(5.4f).face(-310).stand(wide).torso(6, 45);
    // The level cut goes on through the waist, which parts as the blade leaves it.
    cut(attacker, duel.wound(3),
        {.tilt = 84, .facing = -360, .footing = wide, .windUp = 0.17f, .lean = 10, .through = duel.wound(3, 5.75f)});
    attacker.at(6.05f).height(0.72f).torso(14, -58);
    attacker.at(6.9f).torso(12, -52);
    attacker.at(7.7f).advance(-0.25f).adopt(style("naginata").idle);
    attacker.at(8.4f).torso(16).head(22);
}

// The great sword beats the guard down, cuts twice, and after a kick splits the victim from armpit to waist.
void cleave(Duel& duel) {
    Act &attacker = duel.attacker, &victim = duel.victim;
    victim.at(0.8f).torso(0);
    parry(victim, duel.clash(0), false);
    victim.at(1.45f).height(0.68f).torso(26).right(arm::limp).left(arm::leftLimp);
    victim.at(2).height(0.88f).torso(0, 14).head(-10);
    recoil(victim, 2, 1);
    victim.at(2.6f).advance(-0.2f).stand(reeling).torso(28, 28, 12).head(15).right(arm::limp).left(arm::onChest);
    recoil(victim, 2.73f, -1);
    victim.at(3.3f)
        .advance(-0.15f)
        .stand(reeling.mirrored())
        .torso(8, -28, -12)
        .head(-10)
        .right(arm::limp)
        .left(arm::leftLimp);
    victim.at(4.14f).stand(planted).height(0.86f).torso(20).head(16);
    victim.at(4.3f)
        .advance(-0.35f)
        .stand(reeling)
        .torso(50)
        .head(20)
        .left(arm::leftReaching)
        .right({{0.4f, -0.15f, 0.4f}, 30, 0, 60});
    victim.at(4.7f).advance(-0.3f).stand(reeling.mirrored()).torso(14).head(0);
    victim.at(5.2f).stand(planted).torso(-12).head(-22).right(arm::flung).left({-0.4f, 0.3f, 0.25f});
    recoil(victim, 5.2f, 1);
    fallBackward(victim, 5.55f);

    cut(attacker, duel.clash(0), {.windUp = 0.55f, .blocked = true});
    cut(attacker, duel.wound(0), {.tilt = 48, .windUp = 0.33f});
    cut(attacker, duel.wound(1), {.tilt = -120, .footing = lunge.mirrored(), .windUp = 0.3f, .lean = 8});
    attacker.at(3.2f).torso(0, 40);
    attacker.at(3.55f).stand(ready).torso(2, 22).both(duel.stance.rightHand);
    kick(attacker, duel.wound(2));
    // The great blade is drawn down through the body, which parts behind it.
    cut(attacker, duel.wound(3, 5.2f),
        {.tilt = 58, .footing = crouched, .windUp = 0.36f, .lean = 14, .through = duel.wound(3, 5.4f)});
    attacker.at(5.7f).height(0.58f).torso(30, -46);
    attacker.at(6.5f).torso(26, -42);
    attacker.at(7).stand(planted).torso(4).right({{0.3f, -0.2f, 0.4f}, 60, 10}).left(arm::leftLimp);
    attacker.at(7.5f).adopt(style("nodachi").idle).head(10);
}

// She slides in under the sword and takes the leading leg, slashes the face, and ends it with the point.
void takeTheLeg(Duel& duel) {
    Act &attacker = duel.attacker, &victim = duel.victim;
    constexpr Footing striding{0.82f, 0, {{0.16f, 0, 0.62f}, 5}, {{-0.17f, 0, -0.36f}, -25, 15}};
    victim.at(0.5f).advance(0.15f).stand(striding).torso(-8).both(arm::overhead);
    victim.at(0.65f);
    victim.at(0.85f)
        .advance(0.08f, 0.08f)
        .height(0.78f)
        .tumble(6, 12)
        .torso(-22, 14, 16)
        .head(-30)
        .right(arm::flung)
        .left(arm::leftFlung);
    victim.at(1.2f).stand(kneeling).torso(50, 0, 14).head(10).right(arm::limp).left({-0.1f, -0.55f, 0.2f});
    victim.at(1.8f).torso(6).head(-18).left({-0.4f, -0.2f, 0.3f});
    victim.at(1.9f);
    victim.at(2.02f).torso(-20, 50, 22).head(-20, 65).left(arm::leftFlung);
    victim.at(2.45f).torso(20, 26, 12).head(18, 20).left(arm::onFace);
    victim.at(3.05f).torso(2).head(-8).left({-0.32f, -0.35f, 0.25f});
    victim.at(3.16f).torso(-14).head(-20).left({-0.5f, -0.2f, 0.15f});
    victim.at(3.9f).torso(-10).left(arm::leftLimp);
    victim.at(4.5f);
    victim.at(4.75f).torso(16).head(24);
    // Turned aside as it goes down, so that it falls across the ground between them, clear of her.
    victim.at(5.3f).advance(0.05f).face(70).torso(28, 0, 8).head(32);
    fallForward(victim, 5.3f);

    cut(attacker, duel.wound(0),
        {.tilt = -88, .facing = 22, .footing = deep, .windUp = 0.3f, .lean = 32, .oneHanded = true});
    attacker.at(1.05f).torso(26, 50);
    cut(attacker, duel.wound(1), {.tilt = 80, .facing = 10, .footing = wide, .windUp = 0.36f, .oneHanded = true});
    attacker.at(2.25f).torso(10, -50);
    thrust(attacker, duel.wound(2), {.tilt = 90, .facing = 8, .windUp = 0.36f, .lean = 10});
    holdIn(attacker, duel.wound(2, 3.9f));
    holdIn(attacker, duel.wound(2, 4.5f));
    withdraw(attacker, 4.75f);
    attacker.at(5.3f).face(-60).advance(0.25f, -0.35f).stand(upright).torso(0).head(8, 40).left({-0.06f, -0.36f, 0.2f});
    attacker.at(5.75f).face(-125).advance(0.3f).stand(ready).head(0);
    flickBlade(attacker, 6.45f);
    attacker.at(7.3f).adopt(style("kimono").idle).head(14, 25);
}

} // namespace art::motion
