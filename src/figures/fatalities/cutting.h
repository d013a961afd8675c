// The four fatalities that cut the victim in two.
#pragma once

#include "figures/character_slicer.h"
#include "figures/figure_fatality.h"

namespace kestrava {

class FigureCuttingFatality : public FigureFatality {
public:
    using Rules = std::vector<Ref<SliceRule>>;

    // The root bone, the child bone and, where the fatality has one, a third object of its own.
    virtual void SetCuttingParameters(const Objects& parameters);
    virtual Objects GetCuttingParameters();
    const Rules& GetKeepOneFirst() const { return keepOneFirst; }
    const Rules& GetKeepOneSecond() const { return keepOneSecond; }
    void SetupMeshesToKeep(Rules first, Rules second);

    Rules keepOneFirst;  // stay whole on the negative part
    Rules keepOneSecond; // stay whole on the positive part
    Ref<SceneObject> rootBone;
    Ref<SceneObject> childBone;
    Ref<SceneObject> slicePlane; // without it nothing is cut

protected:
    void onCreate() override;
    virtual Ref<SceneObject>* thirdParameter() { return nullptr; }

    // With `dawnPartMain` the victim stays the negative part; without, the slicer's own setting decides.
    void configureCut(AnimSliceType negative, AnimSliceType positive, vec3 velocity, bool dawnPartMain);
    void cut() { characterSlicerSampleFast->PlaneSlice(*slicePlane); }
    // Cuts, and lasts until severedPart() is there.
    Routine sever();
    Ref<SceneObject> severedPart() const;
    // Stops both parts where they lie.
    Routine freezeAfter(float delay);

    Ref<CharacterSlicerSampleFast> characterSlicerSampleFast;
    Ref<AnimSliceConfiguration> animSliceConfiguration;
};

// The samurai's. Its times of hits and of the cut are multiplied by attackSpeedMultiplayer.
class HeadCuttingFatality : public FigureCuttingFatality {
public:
    static constexpr AnimationKey HeadCuttingAttack{"HeadCuttingAttack"}, HeadCuttingDeath{"HeadCuttingDeath"};

    Routine FatalityAnimation(Ref<figureMover>) override;
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality> opponent) override;
    Ref<SceneObject> GetHand() const { return attackerHand; }

    Ref<SceneObject> attackerHand;
    Ref<SceneObject> headBone;
    vec3 headPosition{0.0931f, 0.0085f, 0.186f}; // in the hand
    float fatalityTime = 7.8f;
    Ref<SceneObject> blood1, blood2, blood3, blood4, bloodDecal1, bloodDecal2;
    float hitTime1 = 1.44f;
    float hitTime2 = 2.92f;
    float hitTime3 = 3.183f;
    float hitTime4 = 5.3f;
    float timeToHeadCutting = 2.92f;
    float attackSpeedMultiplayer = 1.1f;

private:
    Ref<SceneObject>* thirdParameter() override { return &headBone; }
    Routine FigureFatalityHits();
    Routine RookSlice(Ref<FigureFatality> opponent);
};

// A naginata goes through the waist.
class BishopFatality : public FigureCuttingFatality {
public:
    static constexpr AnimationKey FatalityNaginata052_attack{"FatalityNaginata052_attack"},
        FatalityNaginata052_death{"FatalityNaginata052_death"};

    Routine FatalityAnimation(Ref<figureMover>) override;
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality>) override;

    Ref<SceneObject> katana;
    Ref<SceneObject> blood1, blood2, blood3, blood4, bloodDecal1, bloodDecal2, bloodDecal3;
    float _timeOfHot1 = 1.3f;
    float _timeOfHot2 = 2.73f;
    float _timeOfHot3 = 4.08f;
    float _timeOfHot4 = 5.58f;
    float fatalityTime = 8.5f;
    float timeToCutOff = 5.75f;
    float timeToFall = 7.2f;

private:
    Ref<SceneObject>* thirdParameter() override { return &katana; }
    Routine BishopHits();
    Routine RookSlice();
};

// A nodachi goes through the chest.
class RookNodashiFatality : public FigureCuttingFatality {
public:
    static constexpr AnimationKey FatalityNodashiRook_attack{"FatalityNodashiRook_attack"},
        FatalityNodashiRook_death{"FatalityNodashiRook_death"};

    Routine FatalityAnimation(Ref<figureMover>) override;
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality>) override;

    Ref<SceneObject> katanaHolder;
    Ref<SceneObject> blood1, blood2, blood3, blood4, bloodDecal1, bloodDecal2;
    float _timeOfHot1 = 2;
    float _timeOfHot2 = 2.73f;
    float _timeOfHot3 = 4.14f;
    float _timeOfHot4 = 5.43f;
    float fatalityTime = 7.7f;
    float timeToCutOff = 5.2f;
    float timeToFall = 6.65f;

private:
    Ref<SceneObject>* thirdParameter() override { return &katanaHolder; }
    Routine RookHits();
    Routine RookSlice();
};

// A leg, two blows to the head, and the victim falls limp.
class QueenFatality : public FigureCuttingFatality {
public:
    static constexpr AnimationKey Fatality051_attack{"Fatality051_attack"}, Fatality051_death{"Fatality051_death"};

    Routine FatalityAnimation(Ref<figureMover>) override;
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality>) override;

    Ref<SceneObject> legBlood, legBloodDecal, blood2;
    Objects blood1;
    float legCutTime = 0.62f;
    float headHitTime1 = 1.9f;
    float headHitTime2 = 3.05f;
    float fatalityTime = 7.2f;

private:
    Routine FigureFatalityHeadHit1() { return playHits({{headHitTime1, blood1}}); }
    Routine FigureFatalityHeadHit2();
    Routine LegSlice();
    Routine EnablePhysic() { return ragdollAfter(5.3f); }
};

} // namespace kestrava
