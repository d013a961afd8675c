// A picture in the world, centred in its object's xy plane and visible from both sides. It reads the right way round
// to a camera that looks along the object's +z, so turning it 90 degrees about x lays it on the ground.
#pragma once

#include "platform/assets/texture.h"
#include "platform/core/enrolled.h"
#include "platform/core/math.h"

namespace kestrava {

class SpriteView : public Enrolled<SpriteView> {
public:
    SpriteView() = default;
    explicit SpriteView(Sprite sprite, vec2 size = vec2(1)) : sprite(std::move(sprite)), size(size) {}

    Sprite sprite; // nothing shows without one
    vec2 size{1};  // metres, before the object's scale
    Color color{1};
    int order = 0;            // sprites and particles of a higher order cover those of a lower one
    bool facesCamera = false; // whatever the object's rotation
    bool onTop = false;       // shows through meshes
};

} // namespace kestrava
