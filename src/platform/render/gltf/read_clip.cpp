/*
 * Turns a glTF animation into a clip with one track for each object name. Each channel finds or
 * adds the track of its node, and its sampler is read into that track's position, rotation or
 * scale curve. Values are mirrored on the way in, and the clip's duration grows to the latest key.
 */
#include "platform/render/gltf/document.h"

namespace kestrava::gltf {
namespace {

// Curves are drawn with straight lines: a step becomes two keys at one time, and a spline loses its tangents.
template <class Convert>
auto readCurve(const Document& document, const tinygltf::AnimationSampler& sampler, Convert convert) {
    const std::vector<vec4> times = readVectors(document, sampler.input);
    const std::vector<vec4> values = readVectors(document, sampler.output);
    // A spline stores three values for a key, with the value itself between its two tangents. Key
    // 2 is therefore read at 2 * 3 + 1 = 7, while in the other modes it is simply at 2.
    const std::size_t valuesInKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    if (values.size() != times.size() * valuesInKey)
        throw std::runtime_error("a clip's times and values do not pair up");

    Curve<decltype(convert(vec4()))> curve;
    for (std::size_t key = 0; key < times.size(); ++key) {
        // The old value is repeated at the new time just before the new one is added: A at 0 and B
        // at 1 become A at 0, A at 1, B at 1.
        if (key > 0 && sampler.interpolation == "STEP") {
            curve.times.push_back(times[key].x);
            curve.values.push_back(curve.values.back());
        }
        curve.times.push_back(times[key].x);
        curve.values.push_back(convert(values[key * valuesInKey + valuesInKey / 2]));
    }
    // Equal neighbours pass, as steps need them to.
    if (!std::ranges::is_sorted(curve.times)) throw std::runtime_error("a clip's times do not rise");
    return curve;
}

// Nodes of the same name share a track. The reference holds only until another track is added,
// which may move them all.
AnimationTrack& trackOf(AnimationClip& clip, const std::string& object) {
    const auto found = std::ranges::find(clip.tracks, object, &AnimationTrack::object);
    return found != clip.tracks.end() ? *found : clip.tracks.emplace_back(AnimationTrack{.object = object});
}

} // namespace

SharedAnimation readClip(const Document& document, const tinygltf::Animation& animation) {
    AnimationClip clip{.name = animation.name};
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
        AnimationTrack& track = trackOf(clip, document.nodes.at(channel.target_node).name);
        if (channel.target_path == "translation") {
            track.positions = readCurve(document, sampler, [](vec3 position) { return mirrored(position); });
        } else if (channel.target_path == "rotation") {
            track.rotations = readCurve(document, sampler, mirroredRotation);
        } else if (channel.target_path == "scale") {
            // Scales along the axes are the same after mirroring in x. Other paths are passed
            // over, though their node has its track by now.
            track.scales = readCurve(document, sampler, [](vec3 scale) { return scale; });
        }
        // Times are sorted, so the last is the largest. Duration counts from zero, not from the
        // first key: keys from 0.5 to 2 give 2.
        for (const auto* times : {&track.positions.times, &track.rotations.times, &track.scales.times})
            if (!times->empty()) clip.duration = std::max(clip.duration, times->back());
    }
    return std::make_shared<AnimationClip>(std::move(clip));
}

} // namespace kestrava::gltf
