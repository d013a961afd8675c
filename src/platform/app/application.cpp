/*
 * Runs the program from launch to quit. Preparing resets the lasting state and readies data, fonts
 * and interface; running adds the window, the drawing and the sound, then steps and draws until
 * the window closes or something asks to quit. A failure is recorded and asks for the same quit,
 * and becomes an exception once the loop has ended.
 */
#include "platform/app/application.h"

#include "platform/app/display.h"
#include "platform/app/window.h"
#include "platform/audio/audio_output.h"
#include "platform/core/frame.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/font.h"
#include "platform/ui/interface.h"

#include <chrono>
#include <thread>

namespace kestrava::Application {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// Out of sight the game goes on undrawn, so that clocks and online matches do.
constexpr int hiddenFrameRate = 10;
// A longer pause, such as a scene load, is not made up for.
constexpr float longestFrame = 0.25f;

struct State {
    LaunchOptions options;
    int frameRate = 60;
    std::optional<std::string> failure;
};

// However the loop ends, objects go while the window and the sound device are still there.
struct WorldGuard {
    ~WorldGuard() {
        resetWorld();
        // Saved last, so settings changed while the objects go are kept too.
        SettingsStore::save();
    }
};

void runFrames(Window& window, Display& display) {
    Clock::time_point frameStart = Clock::now();
    Clock::time_point due = frameStart;
    while (window.takeEvents() && !quitRequested()) {
        const Clock::time_point previous = std::exchange(frameStart, Clock::now());
        stepFrame(std::min(Seconds(frameStart - previous).count(), longestFrame));

        const bool visible = window.isVisible();
        if (visible) {
            display.draw();
            window.present();
            // Counts the step, the drawing and the present, but not the sleep below.
            display.keepUp(Seconds(Clock::now() - frameStart).count());
        }
        const Clock::duration period =
            Clock::duration(std::chrono::seconds(1)) / (visible ? frameRate() : hiddenFrameRate);
        // Counting from the last due time keeps the pace even. With 16 ms a frame and the last due
        // at 100, work done at 110 waits until 116; work done at 130 makes 130 the new mark, so
        // lost time does not cause a rush of frames.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

} // namespace

const LaunchOptions& options() {
    return lasting<State>().options;
}

void prepare(const LaunchOptions& launch) {
    // Replaces the whole state: the frame rate is 60 again and an earlier failure is forgotten.
    lasting<State>() = {.options = launch};
    withdrawQuit();
    setDeveloperMode(launch.developer);
    Log::setLevel(launch.developer ? Log::Level::Debug : Log::Level::Info);
    DataFolder::open(launch.dataFolder.empty() ? userDataFolder("kestrava").string() : launch.dataFolder);
    for (const Font font : {Font::Body, Font::Bold, Font::Brush}) findGlyph(font, 'A');
    Interface::install();
}

void run(const std::string& title, const LaunchOptions& launch, const std::function<void()>& start) {
    prepare(launch);
    // Locals go in reverse order, so the order here matters: the display needs the window's OpenGL
    // context to its end.
    Window window({title, launch.windowSize, launch.fullscreen});
    window.setIcon(*loadSprite("ui/window_icon"));
    Display display;
    const AudioOutput audio;
    const WorldGuard world;
    start();
    runFrames(window, display);
    if (failure()) throw std::runtime_error(*failure());
}

void setFrameRate(int framesPerSecond) {
    // runFrames divides by this, so it may not be 0.
    lasting<State>().frameRate = std::max(framesPerSecond, 1);
}

int frameRate() {
    return lasting<State>().frameRate;
}

void fail(const std::string& message) {
    lasting<State>().failure = message;
    requestQuit();
}

const std::optional<std::string>& failure() {
    return lasting<State>().failure;
}

} // namespace kestrava::Application
