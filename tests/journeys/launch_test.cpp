// The real program, when it cannot run: one clear message and a failing exit code, never a crash.
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// Runs the built program as a separate process in conditions where it has to give up, and checks
// its exit code and its message. Each case shares one temporary folder for the output, the profile
// and the runtime directory.
class Launch : public testing::Test {
protected:
    void expectRefusal(const std::string& command, const std::string& reason) {
        const std::string output = folder.path() + "/output";
        const int status = std::system(
            ("timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + folder.path() + ' ' +
             command + " >" + output + " 2>&1")
                .c_str());
        // timeout reports 124 when the time is up, and codes from 125 mean that the command could
        // not be run or died by a signal. Only 1 to 123 is the program's own refusal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) > 0 && WEXITSTATUS(status) < 124) << command;
        std::ifstream file(output);
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}), testing::HasSubstr(reason)) << command;
    }

    TemporaryFolder folder;
    // The program is expected beside the test's own executable, wherever that was built.
    const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("kestrava");
    const std::string data = " --data " + folder.path() + "/profile";
};

TEST_F(Launch, NamesAWrongOptionAnUnwritableFolderAndAMissingDisplay) {
    expectRefusal(program + " --colour", "--colour");
    expectRefusal(program + " --size 1280", "--size");
    expectRefusal(program + " --data /dev/null/profile", "/dev/null/profile");
    expectRefusal(program + data, "no display");
    // env takes this setting after removing the inherited one, so the program gets past the
    // display and fails at the graphics instead.
    expectRefusal("SDL_VIDEODRIVER=dummy " + program + data, "OpenGL ES 3");
}

TEST_F(Launch, NamesAMissingOrBrokenAsset) {
    const fs::path root = folder.path();
    fs::create_directories(root / "bin");
    fs::copy_file(program, root / "bin/kestrava");
    // The copy has no assets folder next to bin, so the same command first finds the font missing
    // and later broken.
    const std::string command = (root / "bin/kestrava").string() + data;
    expectRefusal(command, "fonts/body.ttf is missing");
    fs::create_directories(root / "assets/fonts");
    std::ofstream(root / "assets/fonts/body.ttf") << "not a font";
    expectRefusal(command, "fonts/body.ttf is broken");
}

} // namespace
} // namespace kestrava
