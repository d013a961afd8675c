// A figure while it is being dressed. Each outfit is run twice, once for each level of detail, and chooses for itself
// what the board's version keeps.
#pragma once

#include "figures/binding.h"
#include "figures/features.h"
#include "figures/form.h"
#include "figures/livery.h"
#include "figures/motif.h"

namespace art::figures {

enum class Side { Both, Right, Left };

class Figure {
public:
    Figure(const Character& character, Detail detail);

    const Character character;
    const Detail detail;
    const Livery livery;
    const Features features;
    float boardHeadSize = 1.25f; // from afar, hats and crests are what tell the pieces apart
    float girth = 1;             // of trunk and limbs, and so of all that is worn on them

    bool isClose() const { return detail == Detail::Close; }
    template <typename Value>
    Value byDetail(Value close, Value board) const {
        return isClose() ? close : board;
    }

    // One of `count` variants, which differs between neighbouring looks and between clans.
    int variant(int count) const { return (character.look + int(character.clan)) % count; }

    Mesh shape(const Form& form) const { return meshOf(form, detail); }
    // A round cord or horn along a smooth curve; on the board it has few sides and only the given points.
    Mesh cord(const std::vector<vec3>& path, const std::vector<float>& radii, Color color, int sides = 5) const;
    // A flat strip along a smooth curve, its face towards `facing` at the start.
    Mesh ribbon(const std::vector<vec3>& path, const std::vector<float>& halfWidths, vec3 facing, Color color) const;
    Mesh ball(vec3 centre, vec3 radii, Color color) const;
    Motif crest(vec2 centre, float radius, Color color) const;

    // Returns the part as it was bound.
    Mesh add(const Mesh& part, const Binding& binding);
    // A print on what `add` returned. Unlike one bound afresh, it stays put on cloth that stretches a lot.
    void addPrint(const Mesh& print) { append(body, print); }
    // A part modelled for the right side.
    void add(const Mesh& part, const Binding& binding, Side side);
    // A part modelled on a hanging arm; see `armPlacement`.
    void addToArm(const Mesh& part, Side side = Side::Both, const Binding& binding = follows::arm);
    // A part modelled about the y axis.
    void addToLegs(const Mesh& part);
    // Heads are drawn a little larger than life, with all that they wear.
    void addToHead(const Mesh& part, const Binding& binding = follows::only(humanoid::Head));

    const Mesh& mesh() const { return body; }

private:
    Mesh body;
};

Mesh operator+(Mesh mesh, const Mesh& part);
// With its mirror image across x = 0.
Mesh paired(const Mesh& mesh);

} // namespace art::figures
