// The models of the weapons: five kinds, each plain in a clan's colours or in one of the market's five finishes.
#pragma once

#include "motion/clan_colors.h"

#include <string_view>

namespace art::motion {

enum class Ornament { Plain, Bamboo, Flame, Sakura, Moon, Dragon };

struct Finish {
    Ornament ornament;
    Color steel;
    Color edge;
    Color grip;
    Color wrap;
    Color metal;
};

// "plain", which takes the clan's colours, "bamboo", "flame", "sakura", "moon" or "dragon". Throws for another name.
Finish finishNamed(std::string_view name, const ClanColors& clan);

// "katana", "nodachi", "tanto", "naginata" or "bow", with two levels of detail. Throws for another kind.
Model weaponModel(std::string_view kind, const Finish& finish);

// The war fan, open, held like a weapon.
Model fanModel(const Finish& finish);

// An arrow with its point at the origin, flying along +z.
Model arrowModel();

// The nodes "StringUpper", "StringLower" and "NockedArrow" of a bow at the given draw, without their meshes.
std::array<Node, 3> bowRigging(float drawn);

// The parts that blades and bows are both made of.
Model modelWithDetails(const std::string& name, const Mesh& close, const Mesh& far);
Mesh bandedRod(const std::vector<vec3>& path, const std::vector<float>& radii, int sides, Color first, Color second);
Mesh tassel(vec3 knot, Color color);
Model bowModel(const Finish& finish);

} // namespace art::motion
