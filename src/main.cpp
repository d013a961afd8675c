// Kestrava: reads the command line and runs the game in a window.
#include "platform/app/command_line.h"
#include "scenes/scenes.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

// The try spans the whole body, so a std::exception from setting up the options or from the game
// ends as a message and status 1.
int main(int argumentCount, char** arguments) try {
    using namespace kestrava;

    LaunchOptions options;
    CLI::App commandLine("Kestrava: chess in feudal Japan.", "kestrava");
    addLaunchOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the display; F11 switches while playing");
    // Returns from main by itself on a bad argument or a help request.
    CLI11_PARSE(commandLine, argumentCount, arguments);
    Application::run("Kestrava", options, startGame);
} catch (const std::exception& error) {
    fmt::print(stderr, "kestrava: {}\n", error.what());
    return 1;
}
