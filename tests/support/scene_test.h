// The fixture for tests of components: an empty world on stepped time, with seeded chance and its own data folder.
// An exception in any component, routine or listener fails the test.
#pragma once

#include "platform/core/scene_object.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace kestrava {

class SceneTest : public testing::Test {
protected:
    static constexpr float frameTime = 1.f / 60;

    SceneTest();
    ~SceneTest() override;

    // Background jobs finish between two frames.
    static void step(int frames = 1);
    static void stepSeconds(float duration);
    // False if the condition still fails after that much game time.
    [[nodiscard]] static bool stepUntil(const std::function<bool()>& condition, float mostSeconds = 30);

    // A new top object with one component, to be created on the next step.
    template <class T, class... Args>
    static Ref<T> make(std::string name = "Object", Args&&... args) {
        return SceneObject::create(std::move(name))->add<T>(std::forward<Args>(args)...);
    }

    TemporaryFolder dataFolder;
};

} // namespace kestrava
