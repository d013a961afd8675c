// The fixture for tests that wait for another process. Game time is no bound for those: it passes as fast as frames
// can be stepped.
#pragma once

#include "support/scene_test.h"

#include <chrono>
#include <thread>

namespace kestrava {

class NetworkTest : public SceneTest {
protected:
    // False if the condition still fails after a generous span of real time.
    [[nodiscard]] static bool stepUntilHeard(const std::function<bool()>& condition) {
        using namespace std::chrono;
        for (const auto deadline = steady_clock::now() + 60s; !condition(); step()) {
            if (steady_clock::now() > deadline) return false;
            // Leaves the processor to whoever is to answer.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
};

} // namespace kestrava
