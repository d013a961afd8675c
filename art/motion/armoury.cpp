/*
 * Reads an item catalogue and writes a model and an icon for each entry in the weapon slot.
 * Entries are handled in parallel; they share only the parsed catalogue, which is not changed. An
 * entry's code picks the mesh and finish, while its class and title make the path.
 */
#include "motion/armoury.h"

#include "kit/gltf_writer.h"
#include "kit/mesh.h"
#include "kit/parallel.h"
#include "kit/snapshot.h"
#include "kit/studio.h"
#include "motion/weapons.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace art::motion {

namespace {

constexpr int weaponSlot = 13;
// Indexed by an item's classRequired, so the order is part of the catalogue's format.
constexpr std::array<std::string_view, 13> classNames{
    "None",        "PAWN_Ashigaru", "PAWN_Samurai", "ROOK_Heavy",   "ROOK_Oni",         "KNIGHT_Archer", "KNIGHT_Ninja",
    "BISHOP_Monk", "BISHOP_Ronin",  "QUEEN_Kimono", "QUEEN_Battle", "KING_Battle_Suit", "KING_Luxury"};

// Corner to corner, and thickened so that a long weapon is more than a hairline.
Image iconOf(const Model& weapon) {
    const Mesh mesh = snapshot(weapon);
    const Bounds bounds = boundsOf(mesh);
    // Only the thickness grows, by the length along z: 1.2 m gives 1.62, and anything under 0.74 m
    // keeps its own girth.
    const float girth = std::clamp(1.35f * (bounds.high.z - bounds.low.z), 1.f, 2.1f);
    const Mesh shown = rotated(scaled(mesh, {girth, girth, 1}), {-45, 0, 0});
    Shot shot = framing(shown, 80, 4, 256, 256, 0.04f);
    shot.outline = 2.2f;
    return photograph(shown, shot);
}

void writeWeapon(const std::filesystem::path& assets, const nlohmann::json& item) {
    const std::string code = item.at("code");
    const std::size_t slash = code.find('/');
    // An absent clan counts as 0, and a number past the last wraps round to the first.
    const ClanColors& clan = clans[item.value("clan", 0u) % clans.size()];
    const Finish finish = finishNamed(code.substr(slash + 1), clan);
    const Model model = weaponModel(code.substr(0, slash), finish);

    const std::string_view owner = classNames.at(item.at("classRequired"));
    std::string key = fmt::format("{}/Weapon/{}", owner, item.at("title").get<std::string>());
    std::ranges::replace(key, ' ', '_');
    // Added after the replacement, so spaces in a suffix would stay.
    key += item.value("fileSuffix", "");
    writeGltf(model, assets / "Items/Models" / (key + "_01.glb"));
    if (owner == "KING_Luxury") writeGltf(fanModel(finish), assets / "Items/Models" / (key + "_02.glb"));
    writeImage(iconOf(model), assets / "Items/Icons" / (key + ".png"));
}

} // namespace

void writeWeapons(const std::filesystem::path& assets, const std::filesystem::path& catalogue) {
    // With exceptions off, a file that is absent or malformed gives a discarded value, which the
    // array check then reports by name.
    const auto items = nlohmann::json::parse(std::ifstream(catalogue), nullptr, false);
    if (!items.is_array()) throw std::runtime_error(catalogue.string() + " is not a JSON array");
    parallelFor(items.size(), [&](std::size_t index) {
        try {
            if (items[index].value("slot", 0) == weaponSlot) writeWeapon(assets, items[index]);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}, entry {}: {}", catalogue.string(), index, error.what()));
        }
    });
}

} // namespace art::motion
