/*
 * Plays the killings in which the victim is cut apart, each as a set of timed routines.
 * FatalityAnimation runs the attacker's clip, while FigureFatalityDying runs the victim's and
 * starts further routines for the blood and the cut, which count their delays side by side.
 * configureCut has to come before the cut, since the slicer reads the part types, velocity and
 * bones from the configuration when the parts separate. Without a slicePlane the victim is not
 * cut, and the dying routine still waits out its fatalityTime.
 */
#include "figures/fatalities/cutting.h"

#include "figures/figure_mover.h"
#include "platform/physics/rigid_body.h"

namespace kestrava {

void FigureCuttingFatality::onCreate() {
    FigureFatality::onCreate();
    characterSlicerSampleFast = object().get<CharacterSlicerSampleFast>();
    animSliceConfiguration = object().get<AnimSliceConfiguration>();
}

// Expects the order that GetCuttingParameters writes: root, child, then the third if this fatality
// has one. A list that is too short makes at() throw.
void FigureCuttingFatality::SetCuttingParameters(const Objects& parameters) {
    rootBone = parameters.at(0);
    childBone = parameters.at(1);
    if (Ref<SceneObject>* third = thirdParameter()) *third = parameters.at(2);
}

FigureFatality::Objects FigureCuttingFatality::GetCuttingParameters() {
    Objects parameters{rootBone, childBone};
    if (const Ref<SceneObject>* third = thirdParameter()) parameters.push_back(*third);
    return parameters;
}

// Only stores the rules; they take effect at the next configureCut.
void FigureCuttingFatality::SetupMeshesToKeep(Rules first, Rules second) {
    keepOneFirst = std::move(first);
    keepOneSecond = std::move(second);
}

void FigureCuttingFatality::configureCut(AnimSliceType negative, AnimSliceType positive, vec3 velocity,
                                         bool dawnPartMain) {
    // Only ever switches the flag on: passing false leaves the slicer's own setting in force.
    if (dawnPartMain) characterSlicerSampleFast->dawnPartMain = true;
    animSliceConfiguration->NewAnimSliceConfiguration(negative, positive, velocity, {}, rootBone, childBone,
                                                      dawnPartMain);
    for (const Ref<SliceRule>& rule : keepOneSecond) rule->sliceType = SliceType::KeepOneSecond;
    // Runs last, so a rule that is in both lists ends up as KeepOne.
    for (const Ref<SliceRule>& rule : keepOneFirst) rule->sliceType = SliceType::KeepOne;
}

// Finds the copy by the name that makeParts gives it, beside this object. That name ends in "_pos"
// only when this object stays the negative part, so callers need a cut with dawnPartMain true.
Ref<SceneObject> FigureCuttingFatality::severedPart() const {
    return object().parent()->findChild(object().name + CharacterSlicerSampleFast::positiveSuffix);
}

// The new part appears on a later frame than the cut, so severedPart() can be used only once this
// wait is over.
Routine FigureCuttingFatality::sever() {
    cut();
    co_await until([this] { return static_cast<bool>(severedPart()); });
}

Routine FigureCuttingFatality::freezeAfter(float delay) {
    co_await seconds(delay);
    // Goes through the parent, so that both halves are stopped and not just this one.
    for (const Ref<figureMover>& part : object().parent()->getAllInTree<figureMover>()) part->DisablePhysic();
}

// ---- The head

Routine HeadCuttingFatality::FatalityAnimation(Ref<figureMover>) {
    constexpr float guard = 0.4163f;
    _anim->setTrigger(HeadCuttingAttack);
    co_await nextFrame();
    _anim->speed = 0;
    co_await seconds(guard);
    _anim->speed = 1;
    co_await seconds(fatalityTime);
}

Routine HeadCuttingFatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality> opponent) {
    constexpr float lead = 0.0833f;
    if (slicePlane) {
        // The body goes on with its death clip, and the head keeps its pose so that it can be
        // carried.
        configureCut(AnimSliceType::Animation, AnimSliceType::Object, {-2, 0.4f, 1}, true);
        _anim->setTrigger(HeadCuttingDeath);
        _anim->speed = 1;
        co_await seconds(lead);
        if (showsBlood(inFatality)) startRoutine(FigureFatalityHits());
        if (inFatality) startRoutine(RookSlice(opponent));
    }
    co_await seconds(fatalityTime);
}

Routine HeadCuttingFatality::FigureFatalityHits() {
    return playHits({{hitTime1, {blood1, bloodDecal1}},
                     {hitTime2, {blood2, bloodDecal2}},
                     {hitTime3, {blood3}},
                     {hitTime4, {blood4}}},
                    Sound::Samurai_Head_ChopOff, attackSpeedMultiplayer);
}

Routine HeadCuttingFatality::RookSlice(Ref<FigureFatality> opponent) {
    constexpr vec3 turnInHand{-21, -130, 102};
    // The factor stretches the delay: at 2, a cut set for 0.5 seconds comes after 1. The blood is
    // given the same factor in FigureFatalityHits.
    co_await seconds(timeToHeadCutting * attackSpeedMultiplayer);
    co_await sever();
    SceneObject& head = *severedPart();
    setActive(head.findChild(poolsName), false);
    const auto taker = opponent.as<HeadCuttingFatality>();
    const auto taken = head.get<HeadCuttingFatality>();
    // Without a hand to hold it or a bone to hold it by, the head is left where the cut put it.
    if (!taker || !taker->attackerHand || !taken || !taken->headBone) co_return;
    head.setParent(taker->attackerHand);
    head.setLocalEuler(turnInHand);
    // Done after the turn, which swings the head bone around the part's origin. With the bone at
    // (0, 1.6, 0) and the hand at (1, 1, 0), the part shifts by (1, -0.6, 0) and the bone lands in
    // the hand.
    head.setPosition(head.position() + taker->attackerHand->position() - taken->headBone->position());
    // headPosition is an offset in the hand's frame, so it is added to the local position, after
    // the world shift.
    head.setLocalPosition(head.localPosition() + headPosition);
}

// ---- The waist

Routine BishopFatality::FatalityAnimation(Ref<figureMover>) {
    _anim->setTrigger(FatalityNaginata052_attack);
    _anim->speed = 1;
    co_await seconds(fatalityTime);
}

Routine BishopFatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality>) {
    if (slicePlane) configureCut(AnimSliceType::Ragdoll, AnimSliceType::Ragdoll, {}, true);
    _anim->setTrigger(FatalityNaginata052_death);
    _anim->speed = 1;
    if (showsBlood(inFatality)) {
        startRoutine(BishopHits());
        if (slicePlane) startRoutine(RookSlice());
    }
    co_await seconds(fatalityTime);
}

Routine BishopFatality::BishopHits() {
    return playHits({{_timeOfHot1, {blood1, bloodDecal1}},
                     {_timeOfHot2, {blood2}},
                     {_timeOfHot3, {blood3, bloodDecal2, bloodDecal3}},
                     {_timeOfHot4, {blood4}}},
                    Sound::Monk_Fatality_Naginata);
}

Routine BishopFatality::RookSlice() {
    co_await seconds(timeToCutOff);
    co_await sever();
    setActive(severedPart()->findChild(poolsName), false);
    // Both times count from the start of this routine. With a cut at 1.5 and a fall at 4, the
    // halves freeze 2.5 seconds after the severed part has appeared.
    co_await freezeAfter(timeToFall - timeToCutOff);
}

// ---- The chest

Routine RookNodashiFatality::FatalityAnimation(Ref<figureMover>) {
    _anim->setTrigger(FatalityNodashiRook_attack);
    _anim->speed = 1;
    co_await seconds(fatalityTime);
}

Routine RookNodashiFatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality>) {
    constexpr float guard = 0.5f;
    if (slicePlane) configureCut(AnimSliceType::Ragdoll, AnimSliceType::Ragdoll, {0, -0.2f, -0.9f}, true);
    _anim->setTrigger(FatalityNodashiRook_death);
    _anim->speed = 0;
    if (showsBlood(inFatality)) {
        // The hits and the cut start counting now, while the clip is still held, so their times
        // include the guard: a hit at 0.7 falls 0.2 seconds into the clip.
        startRoutine(RookHits());
        if (slicePlane) startRoutine(RookSlice());
    }
    co_await seconds(guard);
    // A cut during the guard turns this part into a ragdoll, which destroys its animator.
    if (_anim) _anim->speed = 1;
    co_await seconds(fatalityTime);
}

Routine RookNodashiFatality::RookHits() {
    return playHits({{_timeOfHot1, {blood1, bloodDecal1}},
                     {_timeOfHot2, {blood2}},
                     {_timeOfHot3, {blood3, bloodDecal2}},
                     {_timeOfHot4, {blood4}}},
                    Sound::Rook_Fatality_Killing_Queen);
}

Routine RookNodashiFatality::RookSlice() {
    co_await seconds(timeToCutOff);
    if (katanaHolder) {
        // Taken out of the figure before the cut, so that the holder is not copied with it. The
        // animator is told of the change while it still exists, because the cut destroys it.
        katanaHolder->setParent(object().parent());
        _anim->findObjectsAgain();
        if (const auto body = katanaHolder->get<RigidBody>()) body->kinematic = false; // or it would hang in the air
    }
    co_await sever();
    // The severed half comes to rest on the colliders of its bones.
    const auto severed = severedPart()->get<figureMover>();
    if (const Ref<SceneObject> bones = severed ? severed->rigRoot() : nullptr)
        for (const Ref<Collider>& collider : bones->getAllInTree<Collider>(Include::Inactive))
            collider->setEnabled(true);
    co_await freezeAfter(timeToFall - timeToCutOff);
}

// ---- The leg

Routine QueenFatality::FatalityAnimation(Ref<figureMover>) {
    _anim->setTrigger(Fatality051_attack);
    co_await nextFrame();
    _anim->speed = 0;
    co_await nextFrame();
    _anim->speed = 1;
    co_await seconds(fatalityTime);
}

Routine QueenFatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality>) {
    // Here the figure stays the positive part and plays on, while the copy becomes the limp
    // negative part.
    if (slicePlane) configureCut(AnimSliceType::Ragdoll, AnimSliceType::Animation, {-2.8f, 0.6f, 2.8f}, false);
    _anim->setTrigger(Fatality051_death);
    _anim->speed = 0;
    // With a cut the clip is not held back; without one it waits a second on its first pose.
    co_await seconds(slicePlane ? 0 : 1);
    _anim->speed = 1;
    if (showsBlood(inFatality)) {
        startRoutine(FigureFatalityHeadHit1());
        startRoutine(FigureFatalityHeadHit2());
        if (slicePlane) {
            startRoutine(LegSlice());
            startRoutine(EnablePhysic());
        }
    }
    co_await seconds(fatalityTime);
}

Routine QueenFatality::FigureFatalityHeadHit2() {
    co_await seconds(headHitTime2);
    const SceneObject& place = *object().parent();
    // Picks the leg by its place: the copy is the second child when the figure was the only one
    // under this parent. Before the cut there may be no such child, and then only the blood is
    // shown.
    if (const auto leg = place.childCount() > 1 ? place.child(1)->get<figureMover>() : nullptr) leg->DisablePhysic();
    setActive(blood2, true);
}

Routine QueenFatality::LegSlice() {
    co_await seconds(legCutTime);
    setActive(legBloodDecal, true);
    // Calls cut() and not sever(), which would wait for a "_pos" part while this copy is named
    // "_neg".
    cut();
    setActive(legBlood, true);
}

} // namespace kestrava
