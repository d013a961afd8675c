// The fixture of the journeys through the sign-in pages.
#pragma once

#include "backend/error_controller_ui.h"
#include "driver/journey.h"

namespace kestrava {

class SignInJourney : public Journey {
protected:
    static constexpr const char* email = "aiko@example.com";
    static constexpr const char* password = "Sakura-7";
    // Seconds of game time to wait for a server: a real minute or more.
    static constexpr float patience = 600;

    SignInJourney() { options.speed = 10; }

    void talkTo(const auto& server) {
        options.server = server.address();
        options.trustedCertificate = server.certificate();
    }

    // Starts the game in this process, and notes every toast from then on as "red: text".
    Game& startWatchingToasts() {
        return start([this] {
            startGame();
            ErrorControllerUI::Instance()->asked.add([this](const std::string& text, ErrorColor color) {
                toasts.push_back((color == ErrorColor::Red     ? "red: "
                                  : color == ErrorColor::Green ? "green: "
                                                               : "white: ") +
                                 text);
            });
        });
    }

    // Waits for one at least.
    std::vector<std::string> takeToasts(Game& game) {
        game.waitUntil([&] { return !toasts.empty(); }, patience);
        return std::exchange(toasts, {});
    }

    static void signIn(Game& game, const std::string& typedPassword = password) {
        game.waitFor("Forgot password?", patience);
        game.fill("Email", email);
        game.fill("Password", typedPassword);
        game.tap("Submit");
    }

    static void openSignInFromTheMenu(Game& game) {
        game.waitFor("Battle", patience);
        game.tap("Player");
        game.tap("Sign in");
    }

    std::vector<std::string> toasts;
};

} // namespace kestrava
