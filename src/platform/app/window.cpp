/*
 * Owns the SDL window and its OpenGL ES context, and stands between SDL and the rest of the
 * platform. Opening settles the video driver, then the context's attributes, then the window and
 * context, and lastly registers the window as the input device. Taking events posts translated
 * input and updates the screen size; presenting shows what was drawn.
 */
#include "platform/app/window.h"

#include "platform/app/window_input.h"
#include "platform/assets/texture.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace kestrava {
namespace {

constexpr glm::ivec2 smallestSize{320, 180};

// Call it right after the SDL call that failed, as another may replace SDL's message.
[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
bool hasDisplay(bool driverChosen) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driverChosen || (driver != "offscreen" && driver != "dummy");
}

// Without a Wayland session, trying Wayland only prints a complaint of its own before the real message.
void skipAbsentWayland() {
    if (!std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

glm::ivec2 defaultSize() {
    SDL_Rect desktop{.w = 1280, .h = 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // On 1920x1080 a ninth is 120, two thirds of it are 80, and the window is 1280x720. On
    // 3840x2160, 240 gives 160 and so 2560x1440. At 80 or less the window takes all the room there
    // is for its shape.
    const int ninth = std::min(desktop.w / 16, desktop.h / 9);
    return glm::ivec2(16, 9) * std::max(ninth * 2 / 3, std::min(ninth, 80));
}

} // namespace

struct Window::Video {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // Runs even when the Window constructor throws halfway, so either pointer may still be null.
    // The context goes before its window.
    ~Video() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const WindowOptions& options) : video(std::make_unique<Video>()) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverChosen) skipAbsentWayland();
    const bool initialised = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Taken back, or the next Window would mistake this hint for a driver chosen from outside.
    if (!driverChosen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!initialised && driverChosen) fail("There is no display to open a window on");
    // SDL_WasInit comes first because the driver's name is null until video has started, and
    // hasDisplay makes a string_view of it.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !hasDisplay(driverChosen))
        throw std::runtime_error("There is no display to open a window on (check DISPLAY).");

    // SDL uses these when it creates the window and the context, so they have to be set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = options.size.value_or(defaultSize());
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    video->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!video->window) fail("A window with OpenGL ES 3 cannot be opened");
    video->context = SDL_GL_CreateContext(video->window);
    if (!video->context) fail("The graphics driver does not offer OpenGL ES 3");

    SDL_SetWindowMinimumSize(video->window, smallestSize.x, smallestSize.y);
    // -1 shows a late frame at once instead of waiting for the next refresh; where that is not
    // offered, plain vertical sync is asked for.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    // Last, since a constructor that throws does not run ~Window, and the device would be left
    // pointing at a dead object.
    setDevice(this);
}

Window::~Window() {
    setDevice(nullptr);
}

void Window::setIcon(const Texture& picture) {
    // SDL only reads the pixels.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(video->window, surface);
    SDL_FreeSurface(surface);
}

bool Window::takeEvents() {
    bool open = true;
    // In window units, which can differ from pixels on a dense display: 1280x720 may be drawn as
    // 2560x1440.
    glm::ivec2 points;
    SDL_GetWindowSize(video->window, &points.x, &points.y);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) open = false;
        // Repeats are skipped, or holding the key would flip the window back and forth.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggleFullscreen();
        if (const auto translated = translateInput(event, points)) Input::post(*translated);
    }
    // Read after the events, so that a resize among them counts for the coming frame.
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(video->window, &pixels.x, &pixels.y);
    setScreenSize(pixels);
    return open;
}

bool Window::isVisible() const {
    return !(SDL_GetWindowFlags(video->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::present() {
    SDL_GL_SwapWindow(video->window);
}

std::string Window::clipboardText() {
    // SDL allocated this text, so it has to go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::openLink(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::warning("Cannot open {}: {}", address, SDL_GetError());
}

void Window::setTyping(bool on) {
    Device::setTyping(on);
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::toggleFullscreen() {
    // The fullscreen bit is part of SDL_WINDOW_FULLSCREEN_DESKTOP too, so this finds the mode set
    // below.
    const bool fullscreen = SDL_GetWindowFlags(video->window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(video->window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::filesystem::path userDataFolder(const std::string& program) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", program.c_str()), SDL_free);
    if (!folder) fail("There is no folder for this user's data; name one with --data");
    return folder.get();
}

} // namespace kestrava
