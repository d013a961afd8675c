// Without a display or a sound device the game says so in its own words; the libraries beneath it add nothing to the
// terminal.
#include "platform/app/window.h"
#include "platform/audio/audio_output.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fcntl.h>

#include <fstream>
#include <map>

namespace kestrava {
namespace {

using testing::HasSubstr;
using testing::Not;

// Sets or clears variables of the environment until it goes.
class EnvironmentChange {
public:
    explicit EnvironmentChange(const std::map<std::string, const char*>& changes) {
        for (const auto& [name, value] : changes) {
            const char* before = std::getenv(name.c_str());
            saved[name] = before ? std::optional<std::string>(before) : std::nullopt;
            value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
        }
    }
    EnvironmentChange(const EnvironmentChange&) = delete;
    ~EnvironmentChange() {
        for (const auto& [name, value] : saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

// What the process writes to its standard error while `act` runs.
template <typename Act>
std::string errorOutputOf(Act&& act) {
    TemporaryFolder folder;
    const std::string path = folder.path() + "/stderr";
    const int kept = dup(STDERR_FILENO);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
    act();
    dup2(kept, STDERR_FILENO);
    close(kept);
    std::ifstream written(path);
    return {std::istreambuf_iterator<char>(written), {}};
}

TEST(QuietFailures, NoDisplayGivesOneMessageAndNothingElse) {
    const EnvironmentChange noDisplay({{"DISPLAY", nullptr},
                                       {"WAYLAND_DISPLAY", nullptr},
                                       {"SDL_VIDEODRIVER", nullptr},
                                       {"XDG_RUNTIME_DIR", nullptr}});
    std::string message;
    const std::string printed = errorOutputOf([&] {
        try {
            Window window({.title = "Kestrava"});
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
    });
    EXPECT_THAT(message, HasSubstr("no display"));
    EXPECT_EQ(printed, "");
}

TEST(QuietFailures, NoSoundDeviceLeavesTheTerminalToTheGame) {
    // A machine without a sound card has no default device; with one, the device opens and nothing is said either.
    const EnvironmentChange noDevice({{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "kestrava_no_such_device"}});
    const std::string printed = errorOutputOf([] { AudioOutput output; });
    EXPECT_THAT(printed, Not(HasSubstr("ALSA lib")));
}

} // namespace
} // namespace kestrava
