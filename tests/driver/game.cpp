/*
 * Builds text searches, quoted drags and waits out of command(), so they work alike for a game in
 * this process and one in another. Waiting moves game time on in steps of waitStep and looks again
 * after each.
 */
#include "driver/game.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

namespace kestrava {
namespace {

constexpr float waitStep = 0.05f;

} // namespace

bool Game::sees(const std::string& words) {
    std::istringstream lines(see());
    for (std::string line; std::getline(lines, line);) {
        // Without a quote, find gives npos, and adding 1 wraps it to 0, so 0 marks a line without
        // text. In button "Resume" the text starts at 8.
        const std::size_t start = line.find('"') + 1;
        if (start > 0 && line.substr(start, line.rfind('"') - start).find(words) != std::string::npos) return true;
    }
    return false;
}

void Game::drag(const std::string& from, const std::string& to) {
    // The quotes keep names with spaces whole; LocalGame reads them back with std::quoted.
    command((std::ostringstream() << "drag " << std::quoted(from) << ' ' << std::quoted(to)).str());
}

void Game::fill(const std::string& field, const std::string& text) {
    tap(field);
    key("Ctrl+A");
    // Typing replaces the selected text, but an empty text has nothing to type, so Backspace
    // clears the selection.
    text.empty() ? key("Backspace") : type(text);
}

void Game::wait(float seconds) {
    command(fmt::format("wait {}", seconds));
}

void Game::waitFor(const std::string& words, float bound) {
    for (float waited = 0; !sees(words); waited += waitStep) {
        if (waited >= bound)
            throw GameError(fmt::format("\"{}\" did not appear in {} s; on screen:\n{}", words, bound, see()));
        wait(waitStep);
    }
}

void Game::waitUntil(const std::function<bool()>& condition, float bound) {
    kestrava::waitUntil({this}, condition, bound);
}

void waitUntil(const std::vector<Game*>& games, const std::function<bool()>& condition, float bound) {
    // The condition is looked at before the bound, so even a bound of 0 gives it one chance. Every
    // game advances by one step per round, so `waited` is the time that passed in each, not their
    // sum.
    for (float waited = 0; !condition(); waited += waitStep) {
        if (waited >= bound) {
            std::string message = fmt::format("the condition did not come true in {} s", bound);
            for (Game* game : games) message += "\non screen:\n" + game->see();
            throw GameError(message);
        }
        for (Game* game : games) game->wait(waitStep);
    }
}

} // namespace kestrava
