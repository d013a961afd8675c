/*
 * Keeps the path of one folder and does all file work by name inside it. open() must come first,
 * since pathOf() throws while the path is empty and the other functions that take a name go
 * through it. Writing goes through replaceWholeFile(), and its failures become a log entry, an
 * event and a false result instead of an exception.
 */
#include "platform/storage/data_folder.h"

#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"

#include <filesystem>

namespace kestrava::DataFolder {
namespace {

namespace fs = std::filesystem;

struct State {
    std::string path;
    Event<const std::string&> saveFailed;
};

} // namespace

void open(const std::string& folder) {
    try {
        fs::create_directories(folder);
        // A folder that already exists may still refuse writes, so a real file is written to find
        // out.
        const std::string probe = folder + "/.writable";
        replaceWholeFile(probe, "");
        fs::remove(probe);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder, error.code().message()));
    }
    // Set only after the probe has succeeded, and before the reload, which finds its file through
    // this path.
    lasting<State>().path = folder;
    SettingsStore::reload();
}

const std::string& path() {
    return lasting<State>().path;
}

std::string pathOf(std::string_view name) {
    if (path().empty()) throw std::logic_error("the data folder has not been opened");
    return fmt::format("{}/{}", path(), name);
}

bool exists(std::string_view name) {
    std::error_code ignored;
    // With an error code a failed lookup reads as false instead of throwing.
    return fs::exists(pathOf(name), ignored);
}

std::optional<std::string> read(std::string_view name) {
    return readWholeFile(pathOf(name));
}

bool write(std::string_view name, std::string_view bytes) {
    // An account is some thirty files, saved together though few have changed, and syncing each would stall a frame.
    if (read(name) == bytes) return true;
    try {
        replaceWholeFile(pathOf(name), bytes);
        return true;
    } catch (const std::system_error& error) {
        Log::error("Cannot save {}", error.what());
        saveFailed().raise("Could not save your progress: " + error.code().message());
        return false;
    }
}

void remove(std::string_view name) {
    std::error_code error;
    // A file that is already missing is not an error here.
    fs::remove(pathOf(name), error);
    if (error) Log::warning("Cannot remove {}: {}", pathOf(name), error.message());
}

void setAsideDamaged(std::string_view name) {
    std::string spare = fmt::format("{}.damaged", name);
    // Looks for a free name, so that an earlier damaged copy is not overwritten.
    for (int number = 2; exists(spare); ++number) spare = fmt::format("{}.damaged{}", name, number);
    std::error_code error;
    fs::rename(pathOf(name), pathOf(spare), error);
    Log::warning("{} cannot be read; {}", pathOf(name), error ? error.message() : "it is kept as " + spare);
}

Event<const std::string&>& saveFailed() {
    return lasting<State>().saveFailed;
}

} // namespace kestrava::DataFolder
