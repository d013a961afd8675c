#include "support/scene_test.h"

#include "platform/core/background.h"
#include "platform/core/chance.h"
#include "platform/core/frame.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/interface.h"

#include <cmath>

namespace kestrava {

SceneTest::SceneTest() {
    resetWorld();
    Interface::install();
    Chance::seed(1);
    DataFolder::open(dataFolder.path());
    setFaultObserver([](const std::string& message) { ADD_FAILURE() << message; });
}

SceneTest::~SceneTest() {
    resetWorld();
    setFaultObserver({});
}

void SceneTest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        finishBackgroundWork();
        stepFrame(frameTime);
    }
}

void SceneTest::stepSeconds(float duration) {
    step(static_cast<int>(std::lround(duration / frameTime)));
}

bool SceneTest::stepUntil(const std::function<bool()>& condition, float mostSeconds) {
    for (long left = std::lround(mostSeconds / frameTime); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

} // namespace kestrava
