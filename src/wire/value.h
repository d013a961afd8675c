// The typed values that properties and remote calls are made of.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kestrava::wire {

using Bytes = std::vector<std::uint8_t>;

// A value of a type that only the players understand, known by a one-byte code.
struct CustomValue {
    std::uint8_t code = 0;
    Bytes bytes;

    bool operator==(const CustomValue&) const = default;
};

using None = std::monostate;

struct Value;
using Values = std::vector<Value>;

// The order of the alternatives is part of the format. Lists do not nest.
struct Value {
    std::variant<None, bool, std::uint8_t, std::int32_t, std::string, CustomValue, Values> content;

    // The content if it has exactly this type, else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&content);
    }

    bool operator==(const Value&) const = default;
};

using Properties = std::map<std::string, Value, std::less<>>;

} // namespace kestrava::wire
