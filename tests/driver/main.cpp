// game_driver: plays the real game, with no display and on stepped time, by lines read from standard input.
#include "driver/local_game.h"
#include "platform/app/command_line.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr const char* commands = R"(Commands, one a line; each answer ends with "ok" or "error: why":
  see                     the visible texts and controls
  tap X, doubletap X      X: a visible text, an object's name, or a square such as e2;
                          also Parent/X, X#2 (second match), X@0.9,0.5 (a point of it), 640,360
  drag X Y                put a target with spaces in double quotes
  press X, move X, release
  where X                 the pixel that a tap on X would press, from the top left
  wheel NOTCHES           turn the mouse wheel where the pointer is
  type TEXT
  key NAME                such as Enter, Escape, Tab, Ctrl+V
  wait SECONDS            of game time
  until TEXT              wait for a text to show, at most 30 seconds
  size WxH                resize the window
  shot FILE.png
  frame                   draw a frame without saving it, and count its colours)";

// Line breaks in the message become semicolons, so the answer stays on one line: a reason of two
// lines, "a" and "b", comes out as "error: a;b". std::endl also flushes, so a caller on a pipe can
// read the answer before it sends the next line.
void reportError(const std::exception& error) {
    std::string reason = error.what();
    std::ranges::replace(reason, '\n', ';');
    std::cout << "error: " << reason << std::endl;
}

// Runs until the input ends. A command that throws costs only its own answer, and the loop goes on
// with the same game. A blank line gets no answer, so a caller must not wait for one.
void answerLines(kestrava::Game& game) {
    for (std::string line; std::getline(std::cin, line);) {
        // std::getline takes off the line feed but leaves the carriage return of a Windows line
        // end, which would become part of the command.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        try {
            // command() returns before any of its text is written, so a throw leaves no half
            // answer ahead of the error line.
            std::cout << game.command(line) << "ok" << std::endl;
        } catch (const std::exception& error) {
            reportError(error);
        }
    }
}

} // namespace

int main(int argumentCount, char** arguments) try {
    kestrava::GameOptions options;
    CLI::App commandLine("Plays Kestrava without a display, by commands on standard input.", "game_driver");
    kestrava::addLaunchOptions(commandLine, options);
    // get_option throws for a name it does not know, so addLaunchOptions has to come first.
    commandLine.get_option("--data")->required()->description("The profile folder");
    commandLine.add_option("--seed", options.seed, "Seeds the game's chance");
    commandLine.add_option("--speed", options.speed,
                           "The most game seconds in a real second, for playing against a server");
    commandLine.add_option("--silence", options.silenceLimit, "Milliseconds after which a silent line counts as lost");
    commandLine.footer(commands);
    // Returns from main by itself on --help or a bad argument, before a game is built.
    CLI11_PARSE(commandLine, argumentCount, arguments);

    kestrava::LocalGame game(options);
    answerLines(game);
} catch (const std::exception& error) {
    reportError(error);
    return 1;
}
