// Writes a model as binary glTF: x is mirrored into glTF's right-handed space, and colours become linear.
#pragma once

#include "kit/model.h"

#include <filesystem>

namespace art {

// Makes the file's folders. Vertices are welded and skin weights tidied on the way, and primitives without triangles
// are left out. Throws, naming the file, when the model is malformed or cannot be written.
void writeGltf(const Model& model, const std::filesystem::path& file);

} // namespace art
