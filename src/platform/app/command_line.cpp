/*
 * Ties the shared options to the fields of a LaunchOptions and checks the window's size as it is
 * parsed.
 */
#include "platform/app/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace kestrava {
namespace {

bool readSide(std::string_view text, int least, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The number has to take up the whole text: "720p" stops at the p and is refused, and empty
    // text is an error.
    return error == std::errc() && end == text.data() + text.size() && side >= least && side <= 8192;
}

} // namespace

std::optional<glm::ivec2> parseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    glm::ivec2 size;
    // "1280x720" splits into 1280 and 720. In "1280x720x2" the second part is "720x2", which is
    // refused. The size has no value until both sides are read, so it is returned only after both
    // succeed.
    if (cross == text.npos || !readSide(text.substr(0, cross), 320, size.x) ||
        !readSide(text.substr(cross + 1), 180, size.y))
        return std::nullopt;
    return size;
}

void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    // The parser keeps this reference and those given below, so the options have to outlive the
    // parsing.
    const auto setSize = [&options](const std::string& text) {
        options.windowSize = parseWindowSize(text);
        if (!options.windowSize)
            throw CLI::ValidationError("--size", "\"" + text + "\" is not a size from 320x180 to 8192x8192");
    };
    commandLine.add_option("--data", options.dataFolder, "The profile folder; by default the user's data folder")
        ->type_name("DIR");
    commandLine.add_option_function<std::string>("--size", setSize, "The window's size, such as 1280x720")
        ->type_name("WxH");
    commandLine.add_flag("--developer", options.developer, "Show the developer tools and the debug log");
    commandLine.add_option("--server", options.server, "The server for accounts and rooms")
        ->type_name("HOST[:ACCOUNTS_PORT:ROOMS_PORT]");
    commandLine.add_option("--trust", options.trustedCertificate, "The certificate of a server that made its own")
        ->type_name("FILE");
}

} // namespace kestrava
