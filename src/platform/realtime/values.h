// Converts between the game's types and the typed values of properties and remote calls.
//
// None, bool, std::uint8_t, std::int32_t and std::string travel as they are; std::int8_t as the byte with the same
// bits; an enumeration as a 32-bit integer; a vector as a list. Any other type must be registered as a custom type.
#pragma once

#include "platform/core/lasting.h"
#include "wire/value.h"

#include <functional>
#include <stdexcept>
#include <string_view>

namespace kestrava {
namespace detail {

template <class T>
struct CustomType {
    std::uint8_t code = 0;
    std::function<wire::Bytes(const T&)> serialize;
    std::function<T(const wire::Bytes&)> deserialize;
};

template <class T, class... Candidates>
inline constexpr bool isAnyOf = (std::is_same_v<T, Candidates> || ...);

template <class T>
inline constexpr bool isBasicValue = isAnyOf<T, wire::None, bool, std::uint8_t, std::int32_t, std::string>;

template <class T>
inline constexpr bool isList = false;
template <class T>
inline constexpr bool isList<std::vector<T>> = true;

template <class T>
concept TravelsAsNumber = std::is_enum_v<T> || std::is_same_v<T, std::int8_t>;

template <class T>
using NumberFor = std::conditional_t<std::is_enum_v<T>, std::int32_t, std::uint8_t>;

} // namespace detail

// `deserialize` is given whatever a peer sent, and may throw to refuse it. Registering a type again replaces it.
template <class T>
void registerCustomType(std::uint8_t code, std::function<wire::Bytes(const T&)> serialize,
                        std::function<T(const wire::Bytes&)> deserialize) {
    lasting<detail::CustomType<T>>() = {code, std::move(serialize), std::move(deserialize)};
}

template <class T>
wire::Value toValue(const T& content) {
    if constexpr (detail::isBasicValue<T>) {
        return {content};
    } else if constexpr (detail::TravelsAsNumber<T>) {
        return {static_cast<detail::NumberFor<T>>(content)};
    } else if constexpr (detail::isList<T>) {
        static_assert(!detail::isList<typename T::value_type>, "lists do not nest");
        wire::Values elements;
        for (const auto& element : content) elements.push_back(toValue(element));
        return {std::move(elements)};
    } else {
        static_assert(std::is_class_v<T>, "this type has no form on the wire");
        const auto& type = lasting<detail::CustomType<T>>();
        if (!type.serialize) throw std::logic_error("a custom type was sent before it was registered");
        return {wire::CustomValue{type.code, type.serialize(content)}};
    }
}

// None unless the value is exactly what toValue makes of a T. An enumeration's range is the caller's to check.
template <class T>
std::optional<T> fromValue(const wire::Value& value) {
    if constexpr (detail::isBasicValue<T>) {
        if (const T* content = value.as<T>()) return *content;
    } else if constexpr (detail::TravelsAsNumber<T>) {
        if (const auto* number = value.as<detail::NumberFor<T>>()) return static_cast<T>(*number);
    } else if constexpr (detail::isList<T>) {
        if (const auto* elements = value.as<wire::Values>()) {
            T list;
            for (const wire::Value& element : *elements) {
                auto converted = fromValue<typename T::value_type>(element);
                if (!converted) return std::nullopt;
                list.push_back(std::move(*converted));
            }
            return list;
        }
    } else {
        const auto& type = lasting<detail::CustomType<T>>();
        const auto* custom = value.as<wire::CustomValue>();
        try {
            if (custom && type.deserialize && custom->code == type.code) return type.deserialize(custom->bytes);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// None when the property is missing or of another type.
template <class T>
std::optional<T> propertyAs(const wire::Properties& properties, std::string_view key) {
    const auto found = properties.find(key);
    return found == properties.end() ? std::nullopt : fromValue<T>(found->second);
}

} // namespace kestrava
