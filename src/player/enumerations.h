// The small enumerations that the whole game passes around. Their numbers and names are stored and sent.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kestrava {

enum class ClanName { MINAMOTO, SATOSHI, SHIMAZU, None };
enum class PlayerType { Player, Enemy, Computer };
enum class BattleResult { Win, Lose, Tie };

inline constexpr int clanCount = 3;

namespace Characters {

enum class Role { Pawn, Rook, Knight, Bishop, Queen, King };
enum class Weapon { Katana, Naginata, Nodachi, Tanto, Yumi_Bow };
enum class Class {
    None,
    PAWN_Ashigaru,
    PAWN_Samurai,
    ROOK_Heavy,
    ROOK_Oni,
    KNIGHT_Archer,
    KNIGHT_Ninja,
    BISHOP_Monk,
    BISHOP_Ronin,
    QUEEN_Kimono,
    QUEEN_Battle,
    KING_Battle_Suit,
    KING_Luxury
};

// The text that the screens show for a member.
struct ClassNameParser {
    static std::string_view GetDescriptionFromEnum(Class value);
    static std::string_view GetDescriptionFromEnum(Weapon value);
};

} // namespace Characters

// The names of an enumeration's members, by value.
template <class Enum>
inline constexpr auto memberNames = nullptr;

template <>
inline constexpr std::array memberNames<ClanName> = {"MINAMOTO", "SATOSHI", "SHIMAZU", "None"};
template <>
inline constexpr std::array memberNames<BattleResult> = {"Win", "Lose", "Tie"};
template <>
inline constexpr std::array memberNames<Characters::Role> = {"Pawn", "Rook", "Knight", "Bishop", "Queen", "King"};
template <>
inline constexpr std::array memberNames<Characters::Weapon> = {"Katana", "Naginata", "Nodachi", "Tanto", "Yumi_Bow"};
template <>
inline constexpr std::array memberNames<Characters::Class> = {
    "None",        "PAWN_Ashigaru", "PAWN_Samurai", "ROOK_Heavy",   "ROOK_Oni",         "KNIGHT_Archer", "KNIGHT_Ninja",
    "BISHOP_Monk", "BISHOP_Ronin",  "QUEEN_Kimono", "QUEEN_Battle", "KING_Battle_Suit", "KING_Luxury"};

template <class Enum>
inline constexpr int memberCount = static_cast<int>(memberNames<Enum>.size());

template <class Enum>
constexpr std::array<Enum, memberCount<Enum>> allMembers() {
    std::array<Enum, memberCount<Enum>> members{};
    for (int value = 0; value < memberCount<Enum>; ++value) members[value] = static_cast<Enum>(value);
    return members;
}

template <class Enum>
constexpr const char* memberName(Enum value) {
    return memberNames<Enum>.at(static_cast<std::size_t>(value));
}

template <class Enum>
constexpr std::optional<Enum> memberNamed(std::string_view name) {
    for (const Enum member : allMembers<Enum>()) {
        if (name == memberName(member)) return member;
    }
    return {};
}

// A value for every member of an enumeration.
template <class Enum, class Value>
struct ByMember {
    Value& operator[](Enum member) { return values.at(static_cast<std::size_t>(member)); }
    const Value& operator[](Enum member) const { return values.at(static_cast<std::size_t>(member)); }
    bool operator==(const ByMember&) const = default;

    std::array<Value, memberCount<Enum>> values{};
};

// The role that a class plays; a pawn for None.
constexpr Characters::Role roleOf(Characters::Class characterClass) {
    return static_cast<Characters::Role>((static_cast<int>(characterClass) - 1) / 2);
}

// The clan as it is spelt in asset keys, such as "minamoto".
constexpr const char* clanKey(ClanName clan) {
    return std::array{"minamoto", "satoshi", "shimazu"}.at(static_cast<std::size_t>(clan));
}

} // namespace kestrava
