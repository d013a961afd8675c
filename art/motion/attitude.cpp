/*
 * Setters that build up a key pose and return it for chaining. They write absolute values, apart
 * from advance, which adds to the hips. Moving or turning the hips leaves the feet behind, so call
 * stand after to, advance and face.
 */
#include "motion/attitude.h"

namespace art::motion {

namespace {

Foot mirrored(Foot foot) {
    foot.position.x *= -1;
    foot.yaw *= -1;
    return foot;
}

} // namespace

Footing Footing::mirrored() const {
    // The feet change sides as well as being mirrored. The qualified name is needed because this
    // member hides the free function.
    return {height, pitch, motion::mirrored(left), motion::mirrored(right)};
}

quat Hand::rotation() const {
    // The swing turns first, within the blade's plane, and then the plane itself is placed. It is
    // negated because a positive pitch points downwards.
    return turned(aim, dip, tilt) * turned(0, -swing);
}

Attitude& Attitude::to(float x, float z) {
    hips = {x, hips.y, z};
    return *this;
}

Attitude& Attitude::advance(float ahead, float aside) {
    hips += turned(yaw) * vec3(aside, 0, ahead);
    return *this;
}

Attitude& Attitude::face(float degrees) {
    yaw = degrees;
    return *this;
}

Attitude& Attitude::stand(const Footing& footing) {
    const Frame ground{{hips.x, 0, hips.z}, turned(yaw)};
    const auto placed = [&](const Foot& foot) { return Foot{ground * foot.position, foot.yaw + yaw, foot.pitch}; };
    rightFoot = placed(footing.right);
    leftFoot = placed(footing.left);
    // Tumble's default also sets the roll to 0.
    return height(footing.height).tumble(footing.pitch);
}

Attitude& Attitude::height(float metres) {
    hips.y = metres;
    return *this;
}

Attitude& Attitude::tumble(float newPitch, float newRoll) {
    pitch = newPitch;
    roll = newRoll;
    return *this;
}

Attitude& Attitude::torso(float newLean, float newTwist, float newSide) {
    lean = newLean;
    twist = newTwist;
    side = newSide;
    return *this;
}

Attitude& Attitude::head(float newNod, float newLook) {
    nod = newNod;
    look = newLook;
    return *this;
}

Attitude& Attitude::right(const Hand& hand) {
    rightHand = hand;
    return *this;
}

Attitude& Attitude::left(vec3 position) {
    leftHand.position = position;
    twoHanded = 0;
    return *this;
}

Attitude& Attitude::leftHolding(const Hand& hand) {
    leftHand = hand;
    leftHolds = 1;
    twoHanded = 0;
    return *this;
}

Attitude& Attitude::both(const Hand& hand) {
    twoHanded = 1;
    return right(hand);
}

Attitude& Attitude::grip(float newSpacing) {
    spacing = newSpacing;
    return *this;
}

Attitude& Attitude::bow(float newPinching, float newDrawn) {
    pinching = newPinching;
    drawn = newDrawn;
    return *this;
}

Attitude& Attitude::adopt(const Attitude& stance) {
    // Copied first, since the next line overwrites the place and heading that have to survive.
    // Stand then carries the stance's feet from the origin to here.
    const Attitude before = *this;
    *this = stance;
    to(before.hips.x, before.hips.z).face(before.yaw);
    return stand({stance.hips.y, stance.pitch, stance.rightFoot, stance.leftFoot});
}

} // namespace art::motion
