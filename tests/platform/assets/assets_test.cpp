/*
 * Loads pictures and sounds from a data folder that the fixture fills with two one-pixel pictures
 * and a label naming their folder. The tests ask for them at once or through callbacks that wait
 * for a later step, and check what is shared, what is dropped and how failures are worded. The
 * folder is state shared by the whole process, so the fixture puts the former one back at its end.
 */
#include "platform/assets/texture.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/data_folder.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kestrava {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Asker : Component {};

class AssetsTest : public SceneTest {
protected:
    AssetsTest() {
        Assets::setFolder(dataFolder.path());
        for (const char* folder : {"data", "faces"}) std::filesystem::create_directory(DataFolder::pathOf(folder));
        DataFolder::write("data/labels.json", R"({"face": "faces"})");
        for (const char* file : {"faces/1.png", "faces/2.png"}) {
            Texture{.width = 1, .height = 1, .pixels = {1, 2, 3, 4}}.savePng(DataFolder::pathOf(file));
        }
    }
    ~AssetsTest() override { Assets::setFolder(realFolder); }

    // Its initialiser runs before the constructor's body sets the new folder, so it still reads
    // the old one.
    const std::string realFolder = Assets::folder();
};

TEST_F(AssetsTest, LoadsArriveLaterSharedAndOnlyToTheLiving) {
    const Ref<Asker> asker = make<Asker>(), leaver = make<Asker>();
    std::vector<Sprite> faces;
    Assets::loadLabel<Texture>("face", asker, [&](std::vector<Sprite> loaded) { faces = std::move(loaded); });
    // The leaver is destroyed before the step that would deliver this, so the callback must not
    // run at all.
    Assets::load<Texture>("faces/1", leaver, [](const Sprite&) { ADD_FAILURE(); });
    leaver->object().destroyNow();
    EXPECT_TRUE(faces.empty());
    step();
    ASSERT_EQ(faces.size(), 2u);
    // Equal handles mean that a direct load gives the picture the label already brought in, not a
    // second copy.
    EXPECT_EQ(faces[0], loadSprite("faces/1"));
    EXPECT_THAT(faces[1]->pixels, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(AssetsTest, AMissingOrBrokenFileIsNamed) {
    DataFolder::write("torn.png", "not a picture");
    DataFolder::write("torn.wav", "RIFF");
    EXPECT_THAT([] { loadSprite("torn"); }, ThrowsMessage<AssetError>(HasSubstr("torn.png is broken")));
    EXPECT_THAT([] { Assets::get<AudioClip>("torn"); }, ThrowsMessage<AssetError>(HasSubstr("torn.wav is broken")));
    std::string failure;
    Assets::load<Texture>("absent", make<Asker>(), {}, [&](const AssetError& error) { failure = error.what(); });
    step();
    EXPECT_THAT(failure, HasSubstr("absent.png is missing"));
}

} // namespace
} // namespace kestrava
