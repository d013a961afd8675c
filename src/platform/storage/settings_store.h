// Small values under keys, kept in one file of the data folder and saved at the end of any frame that changed them.
#pragma once

#include <string>

namespace kestrava::SettingsStore {

inline constexpr const char* fileName = "settings.json";

bool has(const std::string& key);

// A key that is missing, or holds another kind of value, reads as the fallback.
int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0);
std::string getString(const std::string& key, const std::string& fallback = {});

void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, const std::string& value);

void remove(const std::string& key);
void removeAll();

// Saves now, if anything has changed.
void save();
// Forgets what is in memory and reads the file; a damaged one is set aside. DataFolder::open calls this.
void reload();

} // namespace kestrava::SettingsStore
