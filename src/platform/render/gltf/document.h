// A parsed glTF file, and checked reading of its data. Whatever is wrong with the file is thrown as an exception.
// glTF is right-handed, so everything read from it is mirrored in x.
#pragma once

#include "platform/render/model.h"

#include <tiny_gltf.h>

namespace kestrava::gltf {

using Document = tinygltf::Model;

Document parse(const std::string& bytes);

// An accessor's elements, padded with (0, 0, 0, 1). Each column of a matrix counts as an element.
std::vector<vec4> readVectors(const Document& document, int accessor);
Extras::Values readExtras(const tinygltf::Value& extras);

inline vec3 mirrored(vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// From x, y, z and w.
inline quat mirroredRotation(vec4 rotation) {
    return glm::normalize(quat(rotation.w, rotation.x, -rotation.y, -rotation.z));
}

mat4 mirrored(const mat4& matrix);

SharedMesh readMesh(const Document& document, const tinygltf::Node& node);
SharedAnimation readClip(const Document& document, const tinygltf::Animation& animation);

} // namespace kestrava::gltf
