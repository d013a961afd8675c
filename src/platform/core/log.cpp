/*
 * Sends lines to standard error through spdlog and keeps a copy of the latest ones. The level
 * filters only standard error; the memory takes every level. The spdlog sink does its own locking,
 * while the mutex guards the remembered lines.
 */
#include "platform/core/log.h"

#include "platform/core/lasting.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <deque>
#include <mutex>

namespace kestrava::Log {
namespace {

constexpr std::size_t rememberedLines = 200;

struct Journal {
    Journal() { output.set_pattern("%H:%M:%S %^%l%$: %v"); }

    spdlog::logger output{"kestrava", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::mutex mutex;
    std::deque<Line> lines;
};

spdlog::level::level_enum outputLevel(Level level) {
    // In the order of Level, whose values index it.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return levels[static_cast<int>(level)];
}

} // namespace

void setLevel(Level level) {
    lasting<Journal>().output.set_level(outputLevel(level));
}

void write(Level level, std::string_view text) {
    auto& journal = lasting<Journal>();
    // Given as finished text, so braces in it are not read as placeholders.
    journal.output.log(outputLevel(level), spdlog::string_view_t(text.data(), text.size()));
    const std::lock_guard lock(journal.mutex);
    journal.lines.push_back({level, std::string(text)});
    if (journal.lines.size() > rememberedLines) journal.lines.pop_front();
}

std::vector<Line> recent() {
    auto& journal = lasting<Journal>();
    const std::lock_guard lock(journal.mutex);
    return {journal.lines.begin(), journal.lines.end()};
}

} // namespace kestrava::Log
