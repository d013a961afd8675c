// The fixture for journeys: the whole game on a data folder of its own.
//
//     TEST_F(Journey, KeepsTheVolume) {
//         Game& game = start();
//         game.tap("Settings");
//         game.tap("Music@0.9,0.5");
//         Game& again = restart();
//         ...
#pragma once

#include "driver/child_game.h"
#include "driver/local_game.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <list>

namespace kestrava {

class Journey : public testing::Test {
protected:
    Journey() { options.dataFolder = dataFolder.path(); }

    // In this process, so that the test can also look at the game's objects.
    Game& start(const std::function<void()>& scene = startGame) {
        running.reset(); // before the next one builds its world
        return *(running = std::make_unique<LocalGame>(options, scene));
    }

    // Closes the game and opens it again on the same data folder, in a new process.
    Game& restart() {
        running.reset();
        return *(running = std::make_unique<ChildGame>(options));
    }

    // Another player, with a process, a data folder and a seed of their own.
    ChildGame& startAnother() {
        GameOptions theirs = options;
        theirs.dataFolder = otherFolders.emplace_back().path();
        theirs.seed += otherFolders.size();
        return others.emplace_back(theirs);
    }

    TemporaryFolder dataFolder;
    GameOptions options; // change them before starting

private:
    std::list<TemporaryFolder> otherFolders;
    std::unique_ptr<Game> running;
    std::list<ChildGame> others;
};

} // namespace kestrava
