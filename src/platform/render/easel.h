// Where cameras draw, with depth, before the smoothed picture is copied to where it is wanted.
#pragma once

#include "platform/render/gl.h"
#include "platform/render/smoothing.h"

#include <optional>

namespace kestrava {

class Easel {
public:
    Easel(glm::ivec2 size, Smoothing smoothing);

    void bind() const { drawn.bind(); }
    glm::ivec2 size() const { return drawn.size(); }
    void copyTo(GLuint framebuffer, bool upsideDown);

private:
    struct Filter {
        Filter();

        gl::Program program;
        gl::VertexArray noVertices{0, {}};
        gl::TextureObject picture;
    };

    gl::Framebuffer drawn;
    std::optional<gl::Framebuffer> resolved; // when multisampled
    std::optional<Filter> filter;
};

} // namespace kestrava
