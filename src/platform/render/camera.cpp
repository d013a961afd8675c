/*
 * Turns a camera's settings and its object's pose into the matrix for drawing and the conversions
 * between pixels and the world. The conversions measure the view by viewSize(), so they follow the
 * target when there is one.
 */
#include "platform/render/camera.h"

#include "platform/core/scene_object.h"
#include "platform/input/screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kestrava {

Ref<Camera> Camera::topmost() {
    Camera* top = nullptr;
    // On equal order the later one in the list wins.
    for (Camera* camera : allRunning())
        if (!camera->target && (!top || camera->order >= top->order)) top = camera;
    return top;
}

mat4 Camera::worldToClip(float aspect) const {
    constexpr float nearestPlane = 0.01f; // at zero, depth has no precision at all
    const vec2 half = vec2(aspect, 1) * orthographicSize;
    const mat4 projection = orthographicSize > 0 ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                                 : glm::perspective(glm::radians(fieldOfView), aspect,
                                                                    std::max(nearPlane, nearestPlane), farPlane);
    // The inverse of the object's pose; its scale plays no part.
    return projection * glm::translate(glm::mat4_cast(glm::inverse(object().rotation())), -object().position());
}

Ray Camera::screenRay(vec2 position) const {
    const vec2 size = viewSize();
    // Height runs from -1 to 1 and width by the aspect: the top right corner of 1920 x 1080 gives
    // (1.78, 1).
    const vec2 offCenter = (2.f * position - size) / size.y;
    const vec3 sideways = object().rotation() * vec3(offCenter, 0);
    // Orthographic rays start side by side and run parallel; perspective ones all start at the
    // camera.
    if (orthographicSize > 0) return {object().position() + sideways * orthographicSize, object().forward()};
    return {object().position(),
            glm::normalize(object().forward() + sideways * std::tan(glm::radians(fieldOfView) / 2))};
}

vec3 Camera::worldToScreen(vec3 point) const {
    const vec2 size = viewSize();
    const vec4 clip = worldToClip(size.x / size.y) * vec4(point, 1);
    // In perspective, w is 0 in the camera's own plane, where dividing gives no position; the
    // middle is used instead.
    const vec2 offCenter = clip.w != 0 ? vec2(clip) / clip.w : vec2(0);
    return {(offCenter + 1.f) * size / 2.f, glm::dot(point - object().position(), object().forward())};
}

vec2 Camera::viewSize() const {
    return target ? vec2(target->width, target->height) : screenSize();
}

Sprite makeRenderTarget(int width, int height) {
    return std::make_shared<Texture>(Texture{.name = "Render target", .width = width, .height = height});
}

} // namespace kestrava
