// The game's window with its OpenGL ES 3 context. It feeds platform/input and lends the system's clipboard, browser and
// keyboard to the game.
#pragma once

#include "platform/input/device.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>
#include <optional>

struct SDL_Window;

namespace kestrava {

struct Texture;

struct WindowOptions {
    std::string title;
    std::optional<glm::ivec2> size; // by default most of the display
    bool fullscreen = false;
};

class Window final : Device {
public:
    // Throws, naming the cause, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window() override;

    void setIcon(const Texture& picture);
    // Posts the system's events as input and updates screenSize(). False once the player has closed the window.
    bool takeEvents();
    bool isVisible() const;
    void present();

private:
    struct Video;

    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void openLink(const std::string& address) override;
    void setTyping(bool on) override;
    void toggleFullscreen();

    std::unique_ptr<Video> video;
};

// Where this system keeps a program's data for the current user. Throws when there is no such place.
std::filesystem::path userDataFolder(const std::string& program);

} // namespace kestrava
