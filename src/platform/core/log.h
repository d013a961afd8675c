// The log: standard error, and a short memory for the developer console. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace kestrava::Log {

enum class Level { Debug, Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

// The lowest level that reaches standard error; Info at first.
void setLevel(Level level);
void write(Level level, std::string_view text);
// The latest lines of every level, oldest first.
std::vector<Line> recent();

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace kestrava::Log
