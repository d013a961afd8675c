// The fatalities with a horse archer on either side.
#include "motion/fatalities/duel.h"
#include "motion/puppet.h"
#include "motion/rider.h"
#include "motion/weapons.h"

#include <cmath>

namespace art::motion {

using namespace footing;

namespace {

constexpr float flightTime = 0.2f;
constexpr float drawBegins = 0.12f; // after the arrow is nocked
constexpr float drawEnds = 0.72f;   // as a share of the time from nocking to loosing
constexpr Hand atQuiver{{0.34f, -0.44f, -0.16f}, 40};

// A standing horse: the saddle stays at its rest position whatever the time.
Frame stillSaddle(float) {
    return {horse::saddle};
}

// The bow arm stretched out `aim` degrees to the right of the horse's head, with the shoulders in line behind it.
Attitude& presentBow(Attitude& key, float aim, float dip, float extent) {
    const vec3 bow = turned(aim, dip) * vec3(0.1f, 0.07f, extent);
    // For a shot straight ahead, at aim 0, the torso twists to 72 while the head stays within 6
    // degrees of the target.
    return key.torso(4, aim + 72).head(dip * 0.6f, aim - 6).leftHolding({bow, 90, 6, aim, dip});
}

// Draws an arrow from the quiver at the start of the attacker's act and looses it to arrive at the first wound.
void shoot(Duel& duel) {
    Act& archer = duel.attacker;
    // The target comes from the victim's pose, so his act has to be complete before this is
    // called.
    const Target target = duel.wound(0);
    const float start = archer.entrance.pace.start();
    const float loosed = target.time - flightTime;
    // With a start at 0 and the arrow due at 3 s, it is loosed at 2.8 and nocked at 1.12; the draw
    // begins at 1.24 and is full at about 2.33. The keys stay in order only if loosing comes more
    // than about 0.28 s after the start, and less than 3.45 s after it because of the fixed return
    // to rest.
    const float nocked = std::lerp(start, loosed, 0.4f);
    duel.arrow = {nocked, loosed, target};

    const vec3 shoulders = mounted().hips + upward * 0.55f;
    // The target is brought into the space of the archer's entrance as it is at the moment of
    // loosing, since a moving archer is somewhere else by then than at the start.
    const vec3 line = glm::normalize(archer.entrance.placeAt(loosed).inverse() * target.point - shoulders);
    // Both angles come from the unit line to the target: equal x and z give an aim of 45, and a y
    // of -0.5, a target below the shoulders, gives a dip of 30.
    const float aim = glm::degrees(std::atan2(line.x, line.z));
    const float dip = -glm::degrees(std::asin(line.y));

    archer.at(std::lerp(start, nocked, 0.45f)).torso(6, 24).head(4, aim).right(atQuiver);
    // The arrow is nocked with the bow 12 degrees above the line of the shot and held closer in;
    // the draw then lowers and extends it.
    presentBow(archer.at(nocked), aim, dip - 12, 0.55f).bow(1, 0);
    // Holds the nocked pose for a moment, or the draw would start at once.
    archer.at(nocked + drawBegins);
    presentBow(archer.at(std::lerp(nocked, loosed, drawEnds)), aim, dip, 0.76f).bow(1, 1);
    archer.at(loosed).right({turned(aim) * vec3(0.12f, 0.12f, 0.05f), 60});
    archer.at(loosed + 0.14f).bow(0, 1).right({turned(aim) * vec3(0.2f, 0.12f, -0.55f), 80}).leftHand.swing = 78;
    archer.at(loosed + 0.7f).bow(0, 0);
    archer.at(start + 4.15f) = mounted();
}

// Struck at `time`, the rider slides off to his right and lands on his back 1.15 s later.
void fallFromSaddle(Act& rider, float time) {
    const Hand bowFlung{{-0.62f, 0.1f, 0.1f}, 90, -25, -70};
    rider.at(time + 0.15f).torso(-26, -14, 8).head(-28).right(arm::flung).leftHolding(bowFlung).bow(0, 0);
    Attitude& slipping =
        rider.at(time + 0.58f).to(0.32f, -0.12f).face(-25).height(1.42f).tumble(-32, 28).torso(-10, 0, 12);
    // The left foot stays higher than the right, 1.25 against 0.75, as that leg still has to come
    // over the horse.
    slipping.leftFoot = {{-0.3f, 1.25f, 0.35f}, -30, -30};
    slipping.rightFoot = {{0.42f, 0.75f, 0.3f}, 10};
    Attitude& falling =
        rider.at(time + 0.9f).to(0.95f, -0.3f).face(-55).height(0.9f).tumble(-82, 12).torso(16).head(15);
    falling.leftFoot = {{0.32f, 1.3f, 0.1f}, -60, -70};
    falling.rightFoot = {{0.55f, 0.95f, 0.3f}, -40, -60};
    landOnBack(rider, time + 1.15f, -0.45f);
    // Has to follow landOnBack, whose key it edits: the hand stays where the landing put it, and
    // only its angles change.
    rider.last().leftHand = {rider.last().leftHand.position, 90, 0, -90};
}

Keys<horse::Bearing> rearing() {
    Keys<horse::Bearing> keys({});
    // Keeps the horse at rest for the first half second; without this key it would start to rear
    // at 0.
    keys.at(0.5f);
    const auto rear = [&](float time, float pitch, float rightLift, float leftLift) {
        horse::Bearing& key = keys.at(time);
        // The offset follows the pitch, so the body rises and moves back as it tips up: a pitch of
        // -30 gives 0.126 up and 0.15 back. This assignment replaces the whole key, so the hooves
        // are set after it.
        key = {.offset = vec3(0, -0.0042f, 0.005f) * pitch,
               .pitch = pitch,
               .neck = 6,
               .turn = 14,
               .nod = 4,
               .tailLift = 55};
        key.hooves[horse::RightFore] = {{0, rightLift, 0.22f}, 85};
        key.hooves[horse::LeftFore] = {{0, leftLift, 0.1f}, 85};
    };
    rear(1.14f, -30, 0.8f, 0.6f);
    // The higher forehoof changes from right here to left in the next key, which makes the horse
    // paw the air. The rider is struck at this same 1.94 s in unhorse, so the two must move
    // together.
    rear(1.94f, -35, 0.95f, 0.68f);
    rear(2.25f, -37, 0.7f, 0.98f);
    keys.at(2.8f) = {.offset = {0, -0.07f, 0}, .pitch = 5, .neck = 26, .nod = -12, .tailLift = 35};
    keys.at(3.2f) = {.neck = -10, .turn = -18, .nod = -22, .tailLift = 15, .tailSwish = 25};
    keys.at(3.6f) = {.neck = 4, .turn = 10, .nod = 6, .tailSwish = -20};
    keys.at(5) = {.neck = 48, .turn = 34, .nod = -22};
    return keys;
}

// The attacker leaves the ground at 0.95 s and hangs in the slow motion, in which the blade comes round.
void leapAt(Act& attacker, const Target& wound, const Attitude& stance) {
    constexpr float tilt = 50;
    const auto airborne = [](Attitude& key, float height) -> Attitude& {
        // stand() puts the feet on the ground, so they are lifted afterwards by an amount tied to
        // the hips: at a height of 1.58 the right foot rises by 0.98 and the left by 0.86,
        // trailing behind.
        key.stand(ready).height(height);
        key.rightFoot.position += vec3(0, height - 0.6f, -0.05f);
        key.leftFoot.position += vec3(0, height - 0.72f, -0.25f);
        key.leftFoot.pitch = 60;
        return key;
    };
    const auto swing = [&](Attitude& key, const Hand& hand) -> Attitude& {
        return stance.twoHanded > 0 ? key.both(hand) : key.right(hand).left({-0.45f, -0.15f, 0.1f});
    };
    // The contact is solved on a copy first, because the take-off and the rise are placed relative
    // to where the hips are when the blade meets the wound.
    Act trial = attacker;
    swing(airborne(trial.at(wound.time).face(-15), 1.58f), {{0.02f, -0.08f, 0.52f}, 14, tilt}).torso(14, -8);
    trial.meet(wound.point, attacker.weapon.bite);
    const vec3 peak = trial.last().hips;

    // The take-off is 0.75 short of the peak but never less than 0.2 forward: a peak at z 1.5
    // gives 0.75, one at 0.8 gives 0.2.
    swing(attacker.at(0.9f).to(peak.x * 0.6f, std::max(0.2f, peak.z - 0.75f)).stand(crouched),
          {{0.3f, -0.1f, 0.25f}, 110, tilt})
        .torso(26, 25);
    swing(airborne(attacker.at(1.14f).to(peak.x, peak.z - 0.22f), 1.48f), {{0.28f, 0.24f, 0.16f}, 145, tilt})
        .torso(-10, 38);
    airborne(attacker.at(1.45f).advance(0.09f), 1.54f).torso(-8, 34).rightHand.swing = 132;
    // The keys around this one have fixed times, so the staging must put the wound between 1.45
    // and 2.15 s.
    attacker.at(wound.time) = trial.last();
    swing(airborne(attacker.at(2.15f).advance(0.03f, -0.08f), 1.42f), {{-0.26f, -0.34f, 0.3f}, -75, tilt})
        .torso(26, -40);
    attacker.at(2.55f).advance(-0.25f, -0.15f).stand(crouched).height(0.62f).torso(34, -36);
    attacker.at(3.4f).height(0.68f).torso(26, -30);
    attacker.at(4.1f).advance(-0.3f).stand(planted).torso(0).right({{0.25f, -0.35f, 0.35f}, 20}).left(arm::leftLimp);
    flickBlade(attacker, 4.9f);
}

} // namespace

// The victim runs, and takes the arrow between the shoulders; the horse thunders past.
void rideDown(Duel& duel) {
    Act& victim = duel.victim;
    // Replaces the guard that the act opens with, so the victim is already running in the first
    // key.
    victim.last() = runningAt(style("katana"), 0.1f);
    victim.at(2.5f)
        .advance(0.45f)
        .torso(-26)
        .head(-30)
        .right(arm::flung)
        .left(arm::leftFlung)
        .stand(lunge.mirrored())
        .height(0.88f);
    Attitude& diving = victim.at(3.4f).advance(0.8f).height(0.78f).tumble(42, 6).torso(-24);
    // The product keeps only the z of the hips, so the foot trails the body at a fixed height:
    // hips at z 1.2 put it at z 0.35. The hips must have been advanced before this.
    diving.rightFoot = {diving.hips * vec3(0, 0, 1) + vec3(0.16f, 0.3f, -0.85f), 0, 100};
    diving.leftFoot.pitch = 60;
    Attitude& landing = victim.at(4.12f).advance(0.55f).height(0.36f).tumble(72).torso(-16).left({-0.4f, 0.25f, 0.25f});
    landing.rightFoot = {landing.hips * vec3(0, 0, 1) + vec3(0.2f, 0.35f, -0.95f), 0, 120};
    landing.leftFoot = {landing.hips * vec3(0, 0, 1) + vec3(-0.2f, 0.1f, -1), 0, 110};
    landOnFace(victim, 4.26f, 0.3f);

    // Relies on the gallop being the last of the gaits. The function below keeps a reference to it
    // and is called later, when poses are worked out, so the gait must outlive this script.
    const horse::Gait& gallop = horse::gaits().back();
    duel.attacker.ride([&gallop](float time) {
        // The fraction is the phase within one stride: with a period of 0.5 s, 1.2 s is 2.4
        // strides in, a phase of 0.4.
        return horse::solve(gallop.bearingAt(glm::fract(time / gallop.period)))[horse::Saddle];
    });
    shoot(duel);
}

// The victim brandishes his weapon and comes on, into the arrow.
void shootTheChallenger(Duel& duel) {
    Act& victim = duel.victim;
    victim.at(1.7f)
        .stand(planted)
        .torso(-12, -14)
        .head(-12)
        .right({{0.36f, 0.5f, 0.15f}, 85, 10})
        .left({-0.4f, -0.35f, 0.15f});
    victim.at(2.1f).torso(2, -20).rightHand.position.y = 0.3f;
    victim.at(2.4f).torso(-12, -14).rightHand.position.y = 0.52f;
    victim.at(3.2f).stand(ready).torso(12, -34).head(-8).right({{0.2f, 0.02f, 0.58f}, 14});
    victim.at(3.7f);
    victim.at(4.4f).advance(0.4f).stand(ready.mirrored()).torso(8, 22).both({{0.24f, -0.04f, 0.24f}, 100, 10});
    victim.at(5.12f).advance(0.6f).stand(ready).torso(-6).both(arm::overhead);
    // The arrow's effect starts here at a fixed time, while its arrival comes from the staging's
    // first wound; a change to one calls for a change to the other.
    victim.at(5.45f).advance(-0.12f).torso(22, -22).head(14).right(arm::flung).left({-0.45f, 0.1f, 0.35f});
    victim.at(6.3f).advance(-0.3f).stand(reeling).torso(-30, -28).head(-28).left(arm::leftFlung);
    victim.at(7.12f).advance(-0.25f).stand(reeling.mirrored()).torso(-8, -12).head(-5);
    victim.at(7.7f).torso(26).head(32).right(arm::limp).left(arm::onChest);
    victim.at(8.4f).advance(0.25f).stand(ready).torso(16, 14, 8).head(-14).left(arm::leftReaching);
    victim.at(8.9f).advance(-0.1f).torso(-14, 0, -6).head(-28).left(arm::leftLimp);
    fallBackward(victim, 8.9f);

    duel.attacker.ride(stillSaddle);
    shoot(duel);
}

// The victim reaches for an arrow too late.
void outdraw(Duel& duel) {
    Act& victim = duel.victim;
    victim.ride(stillSaddle);
    victim.at(3.15f).torso(8, 34).head(2, -15).right(atQuiver);
    // Overrides the twist of 48 that presentBow would give for this aim, so his shoulders are not
    // yet in line when he is hit, with the arrow nocked but not drawn.
    presentBow(victim.at(3.8f), -24, -8, 0.55f).torso(2, 22).bow(1, 0);
    fallFromSaddle(victim, 3.8f);

    duel.attacker.ride(stillSaddle);
    shoot(duel);
}

// The horse rears at the attacker, who leaps at the rider, or reaches him from the ground with a naginata.
void unhorse(Duel& duel) {
    Act &attacker = duel.attacker, &victim = duel.victim;
    // Set before the ride, whose function samples these keys for the saddle; perform also writes
    // the horse's clip only when they are present.
    duel.victimsHorse = rearing();
    victim.ride([&duel](float time) { return horse::solve(duel.victimsHorse->sample(time))[horse::Saddle]; }, 2.05f);
    victim.at(1.14f).torso(30, -30).head(14, -45).leftHolding({{-0.45f, 0.1f, 0.3f}, 100, 25, -30});
    victim.at(1.94f).torso(26, -42, 12).head(10, -55);
    fallFromSaddle(victim, 1.94f);

    // A weapon with a shorter butt than the naginata's cannot reach the rider from the ground, so
    // its bearer leaps, and the rest is for the naginata alone.
    if (attacker.weapon.butt < reaches::naginata.butt) return leapAt(attacker, duel.wound(0), duel.stance);
    thrust(attacker, duel.wound(0), {.windUp = 0.7f, .lean = 2});
    attacker.at(2.5f);
    withdraw(attacker, 3);
    attacker.at(3.5f);
    attacker.at(4.3f).adopt(style("naginata").idle);
    attacker.at(5).torso(14).head(20);
}

void addArchery(Clip& clip, const Act& archer, const Flight& flight) {
    const vec3 loosedFrom = archer.frameAt(flight.loosed, leftWeapon) * yumi::nock(1);
    const vec3 heading = glm::normalize(flight.target.point - loosedFrom);
    std::array<Track, 3> tracks;
    for (const float time : clip.times) {
        // The rigging hangs from the bow, so every position is converted into its space, again for
        // each sample because the bow moves.
        const Frame intoBow = archer.frameAt(time, leftWeapon).inverse();
        const bool onString = time >= flight.nocked && time <= flight.loosed;
        // The string follows the right hand: its y in the bow's space is taken as a share of the
        // way from the resting nock to the fully drawn one. Halfway between them gives 0.5, and
        // the clamp below stops the string from bending forwards or too far back.
        const float pulled = ((intoBow * archer.frameAt(time, rightWeapon).position).y - yumi::nock(0).y) /
                             (yumi::nock(1).y - yumi::nock(0).y);
        const float since = time - flight.loosed;
        // After the shot the string swings about its rest, starting at -0.12 with a period of
        // about 0.13 s; by 0.3 s the swing has shrunk to under 0.01.
        const float quiver = since > 0 ? -0.12f * std::exp(-9 * since) * std::cos(47 * since) : 0;
        std::array<Node, 3> rigging = bowRigging(onString ? glm::clamp(pulled, 0.f, 1.f) : quiver);

        Node& arrow = rigging.back();
        if (time >= flight.nocked && time < flight.target.time + 1 / samplesPerSecond) arrow.scale = vec3(1);
        if (since > 0) {
            // The arrow's position is that of its tail, so the flight ends one arrow's length
            // short for the head to be at the target. Converting through intoBow cancels the bow's
            // own movement, which would otherwise drag the flying arrow along.
            const vec3 end = flight.target.point - heading * yumi::arrowLength;
            arrow.position = intoBow * glm::mix(loosedFrom, end, std::min(1.f, since / flightTime));
            arrow.rotation = aligning(forward, rightward, intoBow.rotation * heading, rightward);
            // Once the flight is over the arrow goes back to its resting place on the bow, a
            // little after it has stopped being shown at full scale.
            if (since > flightTime + 0.1f) arrow = bowRigging(0).back();
        }
        for (std::size_t index = 0; index < tracks.size(); ++index) {
            tracks[index].node = rigging[index].name;
            tracks[index].positions.push_back(rigging[index].position);
            tracks[index].rotations.push_back(rigging[index].rotation);
            tracks[index].scales.push_back(rigging[index].scale);
        }
    }
    clip.tracks.insert(clip.tracks.end(), tracks.begin(), tracks.end());
}

} // namespace art::motion
