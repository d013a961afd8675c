// The real game in a process of its own (game_driver): for a restart on the same data folder, or a second player.
// It stands still between commands.
#pragma once

#include "driver/game.h"

namespace kestrava {

class ChildGame final : public Game {
public:
    explicit ChildGame(const GameOptions& options);
    ChildGame(const ChildGame&) = delete;
    // Closes the game as a player would, and waits for its end.
    ~ChildGame() override;

    std::string command(const std::string& line) override;
    // Sends a line without waiting for its answer, so that the game can be killed while it carries it out.
    void post(const std::string& line);
    // Ends it at once, as a power cut would.
    void kill();
    int processId() const { return process; }

private:
    std::string readLine();

    int process = 0;
    int channel = -1; // its standard input and output
    std::string received;
};

} // namespace kestrava
