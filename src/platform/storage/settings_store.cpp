/*
 * Holds the settings as one flat JSON object in memory and writes it out when the changed flag is
 * set. The getters go through find() and check the kind of value before converting it, while the
 * setters share set(), which raises the flag. The file is reached through DataFolder, so nothing
 * is saved until that has a path.
 */
#include "platform/storage/settings_store.h"

#include "platform/core/frame.h"
#include "platform/core/lasting.h"
#include "platform/storage/data_folder.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace kestrava::SettingsStore {
namespace {

using nlohmann::json;

struct Store {
    Store() { frameStage(FrameStage::End).add(save); }

    json values = json::object();
    bool changed = false;
};

// A missing key gives a shared null, which is neither number nor string, so the getters need no
// separate test for it.
const json& find(const std::string& key) {
    static const json missing;
    const json& values = lasting<Store>().values;
    const auto place = values.find(key);
    return place != values.end() ? *place : missing;
}

void set(const std::string& key, json value) {
    // The kinds are compared as well because JSON numbers are equal across them: 1 == 1.0, yet
    // getInt() would not accept the 1.0.
    if (find(key).type() == value.type() && find(key) == value) return;
    lasting<Store>().values[key] = std::move(value);
    lasting<Store>().changed = true;
}

} // namespace

bool has(const std::string& key) {
    return lasting<Store>().values.contains(key);
}

// A whole number too large for an int is damage too, and would otherwise wrap round to some other number.
int getInt(const std::string& key, int fallback) {
    const json& value = find(key);
    if (!value.is_number_integer()) return fallback;
    using Limits = std::numeric_limits<int>;
    // The parser stores numbers without a minus sign as unsigned, so the two kinds are checked
    // apart. 3000000000 gives the fallback, and so does -3000000000 below.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= Limits::max() ? value.get<int>() : fallback;
    const auto number = value.get<std::int64_t>();
    return number >= Limits::min() && number <= Limits::max() ? static_cast<int>(number) : fallback;
}

float getFloat(const std::string& key, float fallback) {
    return find(key).is_number() ? find(key).get<float>() : fallback;
}

std::string getString(const std::string& key, const std::string& fallback) {
    return find(key).is_string() ? find(key).get<std::string>() : fallback;
}

void setInt(const std::string& key, int value) {
    set(key, value);
}

void setFloat(const std::string& key, float value) {
    set(key, value);
}

void setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void remove(const std::string& key) {
    if (lasting<Store>().values.erase(key) != 0) lasting<Store>().changed = true;
}

void removeAll() {
    lasting<Store>().values = json::object();
    lasting<Store>().changed = true;
}

void save() {
    Store& store = lasting<Store>();
    // The flag is lowered before the write, so a failure is reported once and not again at each
    // frame's end.
    if (!std::exchange(store.changed, false) || DataFolder::path().empty()) return;
    // Text that is not valid UTF-8 gets replacement characters; by default dump() would throw.
    DataFolder::write(fileName, store.values.dump(1, ' ', false, json::error_handler_t::replace));
}

void reload() {
    Store& store = lasting<Store>();
    store.values = json::object();
    // What was just emptied must not be saved over the file.
    store.changed = false;
    if (!DataFolder::exists(fileName)) return;

    // Values are flat. Dropping anything deeper while parsing keeps a hostile file from exhausting the stack later.
    const auto flat = [](int depth, json::parse_event_t, json&) { return depth <= 1; };
    // With exceptions off, bad text gives a discarded value, which is no object and so ends up set
    // aside, as does an empty file. The store then stays empty.
    json stored = json::parse(DataFolder::read(fileName).value_or(""), flat, false);
    if (stored.is_object()) {
        store.values = std::move(stored);
    } else {
        DataFolder::setAsideDamaged(fileName);
    }
}

} // namespace kestrava::SettingsStore
