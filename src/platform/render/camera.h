// Draws the scene as seen along its object's +z, while it is enabled and active.
#pragma once

#include "platform/assets/texture.h"
#include "platform/core/enrolled.h"
#include "platform/core/math.h"
#include "platform/render/sky.h"

namespace kestrava {

enum class Backdrop {
    Sky,   // or the camera's colour while there is none
    Plain, // the camera's colour, which may be transparent
    None   // whatever earlier cameras drew
};

class Camera : public Enrolled<Camera> {
public:
    // The running camera that draws to the screen last; none if there is none.
    static Ref<Camera> topmost();

    float fieldOfView = 45;     // degrees, from bottom to top
    float orthographicSize = 0; // metres from the middle to the top; 0 for perspective
    float nearPlane = 0.2f;
    float farPlane = 1000;
    std::uint32_t layerMask = ~0u; // bit n shows the objects of layer n
    int order = 0;                 // lower ones are drawn first

    Backdrop backdrop = Backdrop::Sky;
    Color color = rgb(0x26364f);
    SharedSky sky; // in place of the scene's; it lights the view whatever the backdrop
    Sprite target; // from makeRenderTarget(); none for the screen

    bool sees(int layer) const { return layerMask >> layer & 1; }
    SharedSky skyInUse() const { return sky ? sky : currentSky(); }
    mat4 worldToClip(float aspect) const;

    // Screen positions are pixels from the bottom left of the screen, or of the target.
    Ray screenRay(vec2 position) const;
    // z is the distance ahead of the camera, negative behind it.
    vec3 worldToScreen(vec3 point) const;

private:
    vec2 viewSize() const;
};

// A picture that a camera draws anew on every frame, to be shown like any other sprite.
Sprite makeRenderTarget(int width, int height);

} // namespace kestrava
