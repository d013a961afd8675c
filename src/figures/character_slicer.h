// Cutting a figure's arena copy in two, and what its parts do afterwards.
#pragma once

#include "platform/slicing/sliceable.h"

namespace kestrava {

// What a part does after the cut: falls limp, goes on with its clip, or stays as it is.
enum class AnimSliceType { Ragdoll, Animation, Object };

class AnimSliceConfiguration : public Component {
public:
    void NewAnimSliceConfiguration(AnimSliceType main, AnimSliceType cutted, vec3 newVelocity, vec3 newAngularVelocity,
                                   Ref<SceneObject> root, Ref<SceneObject> child, bool newDawnPartMain);

    AnimSliceType mainSliceType = AnimSliceType::Ragdoll;   // of the negative part
    AnimSliceType cuttedSliceType = AnimSliceType::Ragdoll; // of the positive part
    std::vector<Ref<SceneObject>> severedBones;             // the bones that the blade passes through, parents first
    vec3 velocity;                                          // of both parts, in the positive part's frame
    vec3 angularVelocity;
    // A ragdoll that has the child bone's body hangs from that bone, with the root bone below it.
    Ref<SceneObject> rootBone;
    Ref<SceneObject> childBone;
    bool dawnPartMain = false;
};

class CharacterSlicerSampleFast : public Sliceable {
public:
    static constexpr const char* positiveSuffix = "_pos";
    static constexpr const char* negativeSuffix = "_neg";

    // Cuts through the object's position, across its up axis. The new part appears beside this one on a later frame.
    void PlaneSlice(const SceneObject& plane);

    // Whether the cut object stays the negative part. The other one is a copy, named with its suffix.
    bool dawnPartMain = false;
    int _sliceId = 0;
    float _lastSliceTime = 0;
    int _maxSliceCount = 1;
    Ref<SceneObject> _bloodTemplate; // copied onto both cut faces
    bool _convertToRagdoll = true;
    bool IsDead = false;

private:
    std::pair<Ref<SceneObject>, Ref<SceneObject>> makeParts() override;
    void onSliced(const SliceResult& result) override;
    void convert(AnimSliceType type, vec3 velocity, vec3 push, vec3 spin);
};

} // namespace kestrava
