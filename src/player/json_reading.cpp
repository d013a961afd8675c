/*
 * Turns JSON text into checked values and throws as soon as one has the wrong shape.
 * readCatalogue() drives the rest: it parses a file, walks its array and turns a std::exception
 * from any step into an AssetError that says where it happened. elementsOf() and findMember()
 * return views into the parsed document, which must outlive them.
 */
#include "player/json_reading.h"

#include <fmt/core.h>

namespace kestrava {

Json parseJson(std::string_view text) {
    constexpr int deepest = 16;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepest) throw std::runtime_error("nested too deeply");
        return true;
    });
}

const Json::array_t& elementsOf(const Json& array) {
    return array.get_ref<const Json::array_t&>();
}

const Json* findMember(const Json& object, const char* name) {
    if (!object.is_object()) throw std::runtime_error(fmt::format("{} in place of an object", object.type_name()));
    const auto member = object.find(name);
    return member != object.end() && !member->is_null() ? &*member : nullptr;
}

int wholeNumber(const Json& number, int lowest, int highest) {
    // The range is tested as a double, before narrowing: 4294967296 is refused here, where a cast
    // to int could wrap it to 0. A number written 4.0 is refused too, being stored as floating
    // point.
    if (!number.is_number_integer() || number.get<double>() < lowest || number.get<double>() > highest) {
        throw std::runtime_error(fmt::format("{} is no whole number from {} to {}", number.dump(), lowest, highest));
    }
    return number.get<int>();
}

void readCatalogue(const TextAsset& file, const char* titleMember, const std::function<void(const Json&)>& read) {
    std::string place;
    try {
        const Json entries = parseJson(file.text);
        int position = 0;
        for (const Json& entry : elementsOf(entries)) {
            // Set before the entry is examined, so that an entry that is no object is still
            // reported by its position, counted from 1. While parsing, `place` is empty and the
            // error names the file alone.
            place = fmt::format(", entry {}", ++position);
            if (const Json* title = findMember(entry, titleMember)) place += fmt::format(" ({})", title->dump());
            read(entry);
        }
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}.json{}: {}", file.key, place, error.what()));
    }
}

} // namespace kestrava
