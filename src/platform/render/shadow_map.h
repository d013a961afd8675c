// The scene's depth as the key light sees it, over a patch around the figures in view.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl.h"

namespace kestrava {

class ShadowMap {
public:
    ShadowMap();

    // Chooses the patch, then binds and clears the map so that casters can be drawn.
    void begin(const DrawList& list);
    void bindTexture() const;

    const glm::mat4& worldToClip() const { return lightMatrix; }
    glm::mat4 worldToTexture() const;
    float texelSize() const { return metresPerTexel; }

private:
    gl::TextureObject depth;
    gl::Framebuffer framebuffer;
    glm::mat4 lightMatrix{1};
    float metresPerTexel = 0;
};

} // namespace kestrava
