// The player's profile folder, and the save files in it, by name.
#pragma once

#include "platform/core/event.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrava::DataFolder {

// Makes the folder if need be and reads the settings store from it. Throws std::runtime_error, naming the folder,
// when nothing can be written there.
void open(const std::string& folder);
const std::string& path();
std::string pathOf(std::string_view name);

bool exists(std::string_view name);
std::optional<std::string> read(std::string_view name);
// Crash-safe, and readable by the user alone. A failure is logged and raises saveFailed().
bool write(std::string_view name, std::string_view bytes);
void remove(std::string_view name);

// Renames a file that cannot be understood to "<name>.damaged" (then ".damaged2", ...), so that it is not lost when a
// fresh one takes its place.
void setAsideDamaged(std::string_view name);

// Raised with a message for the player.
Event<const std::string&>& saveFailed();

} // namespace kestrava::DataFolder
