// The options that the game and its driver have in common.
#pragma once

#include "platform/app/application.h"

namespace CLI {
class App;
}

namespace kestrava {

// Adds --data, --size, --developer, --server and --trust, to be parsed into `options`.
void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

// Reads "1280x720"; none unless both sides are of a size that a window can have.
std::optional<glm::ivec2> parseWindowSize(std::string_view text);

} // namespace kestrava
