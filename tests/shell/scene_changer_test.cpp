#include "platform/core/log.h"
#include "platform/core/scene_loader.h"
#include "shell/scene_changer.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SceneChangerTest : public SceneTest {
protected:
    SceneChangerTest() {
        for (const char* key : {"Menu", "Yard"}) {
            SceneLoader::add({.key = key, .build = [key] { SceneObject::create(std::string(key) + " ground"); }});
        }
        changer = make<SceneChanger>("Scene changer");
        changer->scenes = {
            {SceneName::MainMenu, "Menu"}, {SceneName::GameYard, "Yard"}, {SceneName::GameBeach, "Gone"}};
        step();
    }

    static std::vector<std::string> logged() {
        std::vector<std::string> lines;
        for (const Log::Line& line : Log::recent()) lines.push_back(line.text);
        return lines;
    }

    Ref<SceneChanger> changer;
};

TEST_F(SceneChangerTest, OnlyALoadThatSucceedsChangesTheCurrentScene) {
    changer->ChangeScene(SceneName::GameYard);
    step();
    EXPECT_EQ(changer->currentScene(), SceneName::GameYard);
    EXPECT_TRUE(findObject("Yard ground"));
    EXPECT_THAT(logged(), Contains(HasSubstr("Scene Loaded: ")));

    changer->ChangeScene(SceneName::GameBeach);
    step();
    EXPECT_EQ(changer->currentScene(), SceneName::GameYard);
    EXPECT_TRUE(findObject("Yard ground"));
    EXPECT_THAT(logged().back(), HasSubstr("Scene load failed: Gone"));

    changer->Restart();
    step();
    EXPECT_EQ(changer->currentScene(), SceneName::GameYard);
    EXPECT_THROW(changer->ChangeScene(SceneName::GameRoom), std::out_of_range);
}

TEST_F(SceneChangerTest, OutlastsItsSceneAndASecondOneGoes) {
    const Ref<SceneChanger> second = make<SceneChanger>("Another scene changer");
    step(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(SceneChanger::Instance, changer);

    changer->ChangeScene(SceneName::MainMenu);
    step();
    EXPECT_TRUE(changer);
    EXPECT_TRUE(findObject("Menu ground"));
}

} // namespace
} // namespace kestrava
