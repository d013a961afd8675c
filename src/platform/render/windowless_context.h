// An OpenGL ES 3 context that needs no display, for tools and tests.
#pragma once

#include "platform/render/gl.h"

#include <optional>

namespace kestrava {

// While it lives it is current on this thread, with a framebuffer of the given size bound in place of a window's.
// Throws std::runtime_error when the machine has no OpenGL ES 3.
class WindowlessContext {
public:
    explicit WindowlessContext(glm::ivec2 size);
    ~WindowlessContext();
    WindowlessContext(const WindowlessContext&) = delete;
    WindowlessContext& operator=(const WindowlessContext&) = delete;

    void resize(glm::ivec2 size);

private:
    void* display;
    void* context = nullptr;
    std::optional<gl::Framebuffer> screen;
};

} // namespace kestrava
