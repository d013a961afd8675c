// Reading a catalogue's text into items.
#include "player/item.h"
#include "player/json_reading.h"

#include <cctype>

namespace kestrava {

// Builds one Item from one JSON object. It holds the object by reference, so it must not outlive
// the parsed text.
struct ItemReader {
    // A missing member leaves the field at zero.
    template <class Field>
    void read(const char* name, Field& field) const {
        const Json* member = findMember(entry, name);
        if (!member) return;
        // Enumerations are stored as numbers and go through memberByNumber; other fields use the
        // JSON library's own conversion.
        if constexpr (std::is_enum_v<Field>) {
            field = memberByNumber<Field>(*member);
        } else {
            member->get_to(field);
        }
    }

    ItemPtr item() const {
        auto made = std::make_shared<Item>();
        // The ID is the one member that an entry must have: at() throws without it, while the
        // reads below leave their defaults in place.
        made->ID = normalizedGuid(entry.at("ID").get<std::string>());
        read("title", made->title);
        read("slot", made->slot);
        read("maxLife", made->maxLife);
        read("durability", made->durability);
        read("levelRequired", made->levelRequired);
        read("classRequired", made->classRequired);
        read("clan", made->clan);
        read("isTwoHanded", made->isTwoHanded);
        read("isPart", made->isPart);
        read("code", made->code);
        read("fileSuffix", made->fileSuffix);
        // The bonuses are private to Item, which names this reader as a friend. GeneratePath later
        // turns those that are not 0 into the stat lists.
        read("armor", made->bonuses[EStat::Armor]);
        read("hp", made->bonuses[EStat::Hp]);
        read("intelligence", made->bonuses[EStat::Intelligence]);
        read("dexterity", made->bonuses[EStat::Dexterity]);
        read("strength", made->bonuses[EStat::Strength]);
        read("luck", made->bonuses[EStat::Luck]);
        read("PartsId", made->PartsId);
        // Part IDs get the same form as item IDs because hasPart and the ID lookups compare plain
        // strings.
        for (std::string& part : made->PartsId) part = normalizedGuid(part);
        if (const Json* stats = findMember(entry, "stats")) {
            for (const Json& stat : elementsOf(*stats)) {
                // The new entry starts as None with value 0, which is what stays if either member
                // is missing.
                ItemStat& added = made->stats.emplace_back();
                ItemReader{stat}.read("stat", added.stat);
                ItemReader{stat}.read("value", added.value);
            }
        }
        return made;
    }

    const Json& entry;
};

ItemList Item::readCatalogue(const TextAsset& file) {
    ItemList items;
    // The namespace is spelt out because the plain name would find this member function instead.
    kestrava::readCatalogue(file, "title", [&](const Json& entry) {
        const ItemPtr item = ItemReader{entry}.item();
        for (const ItemPtr& earlier : items) {
            // Lookups by ID return the first match, so a second entry with the same ID could never
            // be reached. The check covers one file at a time.
            if (earlier->ID == item->ID) throw std::runtime_error("its ID is taken by " + earlier->title);
        }
        items.push_back(item);
    });
    return items;
}

std::string normalizedGuid(std::string text) {
    // An x stands for one hexadecimal digit and a hyphen for itself, 36 characters in all.
    constexpr std::string_view shape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // The length is settled first, which keeps text[i] in range in the loop. The loop ends at the
    // first character that does not match.
    bool wellFormed = text.size() == shape.size();
    for (std::size_t i = 0; wellFormed && i < shape.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char can hold.
        const auto letter = static_cast<unsigned char>(text[i]);
        wellFormed = shape[i] == '-' ? letter == '-' : std::isxdigit(letter) != 0;
        text[i] = static_cast<char>(std::tolower(letter));
    }
    if (!wellFormed) throw std::runtime_error(text + " is no GUID");
    return text;
}

} // namespace kestrava
