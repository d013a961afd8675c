// The real game inside this process, with no window, on stepped time. A test can look at its objects and state.
// Only one runs at a time. What the game keeps for the process is forgotten when it ends, so the next begins afresh.
#pragma once

#include "driver/game.h"
#include "platform/assets/texture.h"
#include "platform/core/math.h"
#include "scenes/scenes.h"

#include <chrono>
#include <memory>

namespace kestrava {

struct Target;

class LocalGame final : public Game {
public:
    // `start` may build a scene of its own in place of the whole game.
    explicit LocalGame(const GameOptions& options, const std::function<void()>& start = startGame);
    LocalGame(const LocalGame&) = delete;
    ~LocalGame() override;

    std::string command(const std::string& line) override;
    // Draws the frame as it stands, without stepping the game.
    Texture drawFrame();

private:
    struct Easel;

    void step(int frames = 1);
    void stepSeconds(float seconds);
    void scrollIntoView(const Target& target);
    void movePointer(vec2 pixel, int frames = 1);
    void pressOn(const std::string& name);
    void setButton(bool down);

    void click(const std::string& name, int times);
    std::string whereIs(const std::string& name);
    void glideTo(const std::string& name);
    void dragBetween(const std::string& names);
    void turnWheel(const std::string& notches);
    void pressKeys(const std::string& names);
    void resize(const std::string& size);
    std::string describeFrame();

    float speed;
    std::chrono::steady_clock::time_point nextFrameDue;
    vec2 pointer{-1};
    vec2 lastPress{-1000};
    double lastPressTime = 0;
    bool buttonDown = false;
    std::string fault;
    std::unique_ptr<Easel> easel; // made for the first screenshot
};

} // namespace kestrava
