/*
 * Opens a surfaceless EGL display with a context that has no config, and gives it a framebuffer of
 * its own to draw into.
 */
#include "platform/render/windowless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace kestrava {

WindowlessContext::WindowlessContext(glm::ivec2 size)
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // If this fails, context stays null and the check below throws.
    if (eglInitialize(display, nullptr, nullptr))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error("OpenGL ES 3 is not available without a window");
    resize(size);
}

// The display stays open: closing it would unload the driver under any other context of the process.
WindowlessContext::~WindowlessContext() {
    // The framebuffer's GL objects can be deleted only while their context is current, so this
    // comes first.
    screen.reset();
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

void WindowlessContext::resize(glm::ivec2 size) {
    // Replaces the framebuffer, so earlier contents are lost.
    screen.emplace(size);
    screen->addStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    screen->bind();
}

} // namespace kestrava
