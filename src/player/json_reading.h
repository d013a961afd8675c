// Strict reading of JSON that comes from a file or a peer. Everything here throws on a value of the wrong shape.
// The JSON library is slow to compile: include this from source files only.
#pragma once

#include "platform/assets/assets.h"
#include "player/enumerations.h"

#include <nlohmann/json.hpp>

namespace kestrava {

using Json = nlohmann::ordered_json;

// Skips a byte-order mark, and refuses nesting deep enough to exhaust the stack.
Json parseJson(std::string_view text);

const Json::array_t& elementsOf(const Json& array);
// Null when the object has no such member, or its value is null.
const Json* findMember(const Json& object, const char* name);
int wholeNumber(const Json& number, int lowest, int highest);

template <class Enum>
Enum memberByNumber(const Json& number) {
    return static_cast<Enum>(wholeNumber(number, 0, memberCount<Enum> - 1));
}

template <class Enum>
Enum memberByName(const Json& name) {
    const auto member = memberNamed<Enum>(name.get_ref<const std::string&>());
    if (!member) throw std::runtime_error("unknown name " + name.dump());
    return *member;
}

// Hands each entry of a catalogue, a JSON array, to `read`. A failure becomes an AssetError that names the file and
// the entry, by its position and its member `titleMember`.
void readCatalogue(const TextAsset& file, const char* titleMember, const std::function<void(const Json&)>& read);

} // namespace kestrava
