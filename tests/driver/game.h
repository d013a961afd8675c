// Game: a running game as a player meets it. All it does goes through pointer and key events, so a covered, hidden or
// disabled control cannot be used. Whatever fails throws GameError, which fails a test with the reason.
//
// A target is one of:
//     Resume            a visible text, or the name of an object on a canvas
//     Roster/Kenji      the same, below an object of that name
//     Card#2            the second match
//     Music@0.9,0.5     a point of the match, as fractions from its bottom left
//     e2                else an object in the world, where the camera shows it
//     640,360           a pixel, from the top left as in a screenshot
#pragma once

#include "platform/app/application.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kestrava {

struct GameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct GameOptions : LaunchOptions {
    std::uint64_t seed = 1;
    // The most seconds of game time in a real second; 0 for no limit. Set it when the game waits for a server.
    float speed = 0;
    // Real milliseconds of silence after which the line to the rooms counts as lost; 0 for the game's own limit.
    int silenceLimit = 0;
};

class Game {
public:
    virtual ~Game() = default;

    // Carries out one line of game_driver's language and gives its answer.
    virtual std::string command(const std::string& line) = 0;

    // A line for each text and control that nothing covers, such as: button "Resume" [its name, if another] disabled
    std::string see() { return command("see"); }
    // Whether the words are part of any of those texts.
    bool sees(const std::string& words);

    // These scroll their targets into view first.
    void tap(const std::string& target) { command("tap " + target); }
    void doubleTap(const std::string& target) { command("doubletap " + target); }
    void drag(const std::string& from, const std::string& to);
    // A drag in steps, for a joystick or a picture taken halfway.
    void press(const std::string& target) { command("press " + target); }
    void moveTo(const std::string& target) { command("move " + target); }
    void release() { command("release"); }

    void type(const std::string& text) { command("type " + text); }
    // Replaces what a text field holds.
    void fill(const std::string& field, const std::string& text);
    // "Enter", "Escape", "Ctrl+V" and so on.
    void key(const std::string& name) { command("key " + name); }

    void wait(float seconds);
    // Bounds are in seconds of game time.
    void waitFor(const std::string& words, float bound = 30);
    void waitUntil(const std::function<bool()>& condition, float bound = 30);

    void screenshot(const std::string& file) { command("shot " + file); }
};

// Steps several games side by side.
void waitUntil(const std::vector<Game*>& games, const std::function<bool()>& condition, float bound = 30);

} // namespace kestrava
