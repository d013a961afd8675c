/*
 * Checks that stored data survives a round trip, damage, failed writes and a process killed in
 * mid-write. Settings live in memory and reach their file when a frame is stepped, so the tests
 * step to save and reload to see what was really written. The file tests go through the data
 * folder directly.
 */
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "support/scene_test.h"

#include <sys/wait.h>

#include <csignal>
#include <filesystem>

namespace kestrava {
namespace {

using StorageTest = SceneTest;

TEST_F(StorageTest, SettingsAreSavedWithTheFrameAndKeepTheirKinds) {
    SettingsStore::setInt("count", -3);
    SettingsStore::setFloat("volume", 0.55f);
    SettingsStore::setString("name", "信長");
    step();
    // Set after the last step, so it exists only in memory and the reload drops it.
    SettingsStore::setInt("unsaved", 1);
    SettingsStore::reload();
    EXPECT_EQ(SettingsStore::getInt("count"), -3);
    EXPECT_EQ(SettingsStore::getFloat("volume"), 0.55f);
    EXPECT_EQ(SettingsStore::getString("name"), "信長");
    EXPECT_EQ(SettingsStore::getInt("name", 7), 7);
    EXPECT_FALSE(SettingsStore::has("unsaved"));
}

TEST_F(StorageTest, AWholeNumberBeyondAnIntReadsAsTheFallback) {
    // The first is 2^32 + 101 and would read as 101 if its upper bits were cut off; the second is
    // one below the smallest int, and the last is the largest int itself.
    DataFolder::write(SettingsStore::fileName,
                      R"({"wraps":4294967397,"low":-2147483649,"huge":18446744073709551615,"top":2147483647})");
    SettingsStore::reload();
    for (const char* key : {"wraps", "low", "huge"}) EXPECT_EQ(SettingsStore::getInt(key, -1), -1) << key;
    EXPECT_EQ(SettingsStore::getInt("top"), 2147483647);
}

TEST_F(StorageTest, EveryDamagedSettingsFileIsKept) {
    // The first is cut off in mid-object; the second is valid JSON but no object. The second copy
    // gets a number, so it does not overwrite the first.
    for (const char* rubbish : {"{\"a\":", "[1]"}) {
        DataFolder::write(SettingsStore::fileName, rubbish);
        SettingsStore::reload();
    }
    EXPECT_EQ(DataFolder::read("settings.json.damaged"), "{\"a\":");
    EXPECT_EQ(DataFolder::read("settings.json.damaged2"), "[1]");
}

// Whatever its size, and also where the file system gives none, as for the kernel's own files.
TEST_F(StorageTest, AFileIsReadWhole) {
    std::string large;
    // Counting numbers differ all along the file, so a block lost or read twice would show.
    for (int index = 0; large.size() < 300'000; ++index) large += std::to_string(index) + '\n';
    // An empty file must give an empty string, which differs from the empty optional of a failed
    // read.
    for (const std::string& bytes : {std::string(), std::string("x"), large}) {
        DataFolder::write("whole", bytes);
        EXPECT_EQ(readWholeFile(DataFolder::pathOf("whole")), bytes) << bytes.size() << " bytes";
    }
    const std::optional<std::string> maps = readWholeFile("/proc/self/smaps"); // of a size beyond a first guess
    ASSERT_TRUE(maps);
    EXPECT_GT(maps->size(), 100'000);
    // Searching from the last but one character passes over the newline that ends the file and
    // finds the one before its last line.
    EXPECT_EQ(maps->substr(maps->rfind('\n', maps->size() - 2) + 1, 8), "VmFlags:") << "its last line";
    EXPECT_FALSE(readWholeFile(DataFolder::pathOf("absent")));
    EXPECT_FALSE(readWholeFile(DataFolder::pathOf(""))) << "a folder";
}

TEST_F(StorageTest, FailuresAreReported) {
    EXPECT_THROW(DataFolder::open("/proc/no-such-folder"), std::runtime_error);
    struct Listener : Component {};
    int reports = 0;
    DataFolder::saveFailed().add(make<Listener>(), [&] { ++reports; });
    // A folder already sits at that path, so the write cannot put a file there.
    std::filesystem::create_directory(DataFolder::pathOf("taken"));
    EXPECT_FALSE(DataFolder::write("taken", "text"));
    EXPECT_EQ(reports, 1);
}

TEST_F(StorageTest, AKillWhileSavingLeavesTheOldFileOrTheNew) {
    // They differ in length and in letter, so a shortened or mixed file equals neither.
    const std::string versions[] = {std::string(2'000'000, 'a'), std::string(1'000'000, 'b')};
    DataFolder::write("save", versions[0]);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // In microseconds: the delay grows from 300 to 13,350 over the rounds, so the kill
            // falls at different points of a write.
            ualarm(300 + round * 450, 0); // its signal kills the process wherever it is
            // Never ends by itself, so the child cannot run on into the rest of the test.
            for (int i = 0;; ++i) DataFolder::write("save", versions[i % 2]);
        }
        waitpid(writer, nullptr, 0);
        const auto found = DataFolder::read("save");
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << "round " << round;
    }
}

} // namespace
} // namespace kestrava
