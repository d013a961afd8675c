// The running program: what it was started with, its frame rate, and its end.
#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string>

namespace kestrava {

struct LaunchOptions {
    std::string dataFolder;               // empty for the user's own
    std::optional<glm::ivec2> windowSize; // by default most of the display
    bool fullscreen = false;
    bool developer = false;
    std::string server; // for accounts and rooms; empty for the usual one
    std::string trustedCertificate;
};

namespace Application {

const LaunchOptions& options();

// Readies the platform for stepping frames, with or without a window: the data folder, the fonts and the interface.
// Throws, naming what is wrong.
void prepare(const LaunchOptions& launch);

// Opens the window, calls `start`, and steps and draws frames until the end. Throws, naming what is wrong.
void run(const std::string& title, const LaunchOptions& launch, const std::function<void()>& start);

// The most frames a second.
void setFrameRate(int framesPerSecond);
int frameRate();

// Ends the program after this frame, like requestQuit(), but with an error.
void fail(const std::string& message);
// The message given to fail(), if it was called.
const std::optional<std::string>& failure();

} // namespace Application
} // namespace kestrava
