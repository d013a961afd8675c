/*
 * Turns classes and weapons into display text, using a table for classes and the member's own name
 * for nearly all weapons.
 */
#include "player/enumerations.h"

namespace kestrava::Characters {

std::string_view ClassNameParser::GetDescriptionFromEnum(Class value) {
    // The entries follow the order of Class: ROOK_Heavy is 3 and gives "Hatamoto".
    constexpr ByMember<Class, const char*> descriptions{{"None", "Ashigaru", "Samurai", "Hatamoto", "Oni",
                                                         "Yabusame Archer", "Ninja", "Monk", "Ronin", "Onna-musha",
                                                         "Onna-bugeisha", "Damiyo", "Great Damiyo"}};
    return descriptions[value];
}

std::string_view ClassNameParser::GetDescriptionFromEnum(Weapon value) {
    return value == Weapon::Yumi_Bow ? "Yumi Bow" : memberName(value);
}

} // namespace kestrava::Characters
