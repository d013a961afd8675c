// Where a ray meets what meshes and sprites draw: the triangles of each MeshView as they are posed at the moment, so
// that a tap finds what shows under the finger however a figure stands, turns or walks, and the pixels of a picture
// that show. No renderer is needed.
#pragma once

#include "platform/core/math.h"

#include <optional>

namespace kestrava {

class MeshView;
class SceneObject;
class SpriteView;

// The distance along the ray, within `reach`, to the first triangle of the view: of the level of detail that the last
// frame showed, or of any level before a frame is drawn. A ray that passes within `margin` of a triangle's rim meets it
// too: `margin` is an angle in radians seen from the ray's origin, for the line of ink drawn around a figure, which
// keeps its width on the screen.
std::optional<float> rayMeetsMesh(const Ray& ray, const MeshView& view, float reach, float margin = 0);

// The same for every running MeshView in the object's tree.
std::optional<float> rayMeetsDrawing(const Ray& ray, const SceneObject& root, float reach, float margin = 0);

// The distance along the ray, within `reach`, to where it meets the sprite at a point of its picture that shows with at
// least `leastOpacity`, its colour's included. For a sprite that lies in its object's plane, as the marks on a board
// do.
std::optional<float> rayMeetsSprite(const Ray& ray, const SpriteView& view, float reach, float leastOpacity = 0.5f);

// Chooses every MeshView's level of detail as the next frame on a screen of that size will, without drawing it: for
// rays cast where frames are not drawn, or not since the scene last changed.
void chooseLevelsShown(glm::ivec2 screen);

} // namespace kestrava
