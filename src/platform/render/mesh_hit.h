// Where a ray meets what meshes draw: the triangles of each MeshView as they are posed at the moment, so that a tap
// finds what shows under the finger however a figure stands, turns or walks. No renderer is needed.
#pragma once

#include "platform/core/math.h"

#include <optional>

namespace kestrava {

class MeshView;
class SceneObject;

// The distance along the ray, within `reach`, to the first triangle of the view: of the level of detail that the last
// frame showed, or of any level before a frame is drawn. A ray that passes within `margin` of a triangle's rim meets it
// too: `margin` is an angle in radians seen from the ray's origin, for the line of ink drawn around a figure, which
// keeps its width on the screen.
std::optional<float> rayMeetsMesh(const Ray& ray, const MeshView& view, float reach, float margin = 0);

// The same for every running MeshView in the object's tree.
std::optional<float> rayMeetsDrawing(const Ray& ray, const SceneObject& root, float reach, float margin = 0);

} // namespace kestrava
