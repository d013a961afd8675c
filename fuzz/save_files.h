// What the targets that read save files share: a data folder of their own in memory, the shipped catalogues, and a
// world whose faults end the run.
#pragma once

#include "platform/assets/assets.h"
#include "platform/core/faults.h"
#include "platform/core/frame.h"
#include "platform/storage/data_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace kestrava::fuzzing {

inline void check(bool holds) {
    if (!holds) std::abort();
}

// Empties the data folder and the world. The first call also points the assets at the source tree's data/.
inline void startAfresh() {
    static const std::string folder = [] {
        Assets::setFolder(SOURCE_FOLDER);
        setFaultObserver([](const std::string&) { std::abort(); });
        return "/dev/shm/kestrava-fuzz-" + std::to_string(getpid());
    }();
    resetWorld();
    std::filesystem::remove_all(folder);
    DataFolder::open(folder);
}

inline void put(std::string_view name, std::string_view bytes) {
    check(DataFolder::write(name, bytes));
}

// Splits an input in two at its first zero byte.
inline std::pair<std::string_view, std::string_view> halves(const std::uint8_t* data, std::size_t size) {
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = std::min(whole.find('\0'), whole.size());
    return {whole.substr(0, cut), whole.substr(std::min(cut + 1, whole.size()))};
}

} // namespace kestrava::fuzzing
