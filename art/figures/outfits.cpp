/*
 * Dresses a figure according to its class and wraps the result in a finished model. modelOf looks
 * the class name up in a fixed table, which yields a dressing function and a stature. skinnedNode
 * runs that function on a fresh Figure, once for each level of detail, and the function builds the
 * mesh by adding one part after another. The same function thus has to suit both levels, and asks
 * isClose or byDetail where they should differ. The skeleton's nodes go into the model first,
 * because joint numbers and the flag's parent refer to them by position.
 */
#include "figures/outfits.h"

#include "figures/armour.h"
#include "figures/clothes.h"
#include "figures/crest.h"
#include "figures/demon.h"
#include "figures/gear.h"
#include "figures/hats.h"
#include "figures/head.h"
#include "figures/helmets.h"
#include "figures/limbs.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace art::figures {
namespace {

void ashigaru(Figure& figure) {
    const Livery& livery = figure.livery;
    // Set before the first part is added, as in each outfit that sets girth or boardHeadSize, so
    // that a part which reads them finds the final value.
    figure.girth = 0.95f;
    figure.boardHeadSize = 1;
    addHead(figure);
    // The board level goes without this hair.
    if (figure.isClose()) addCloseHair(figure);
    addConicalHat(figure);
    addChinCord(figure, livery.accent);
    addCuirass(figure, Cuirass::Plain);
    addTassets(figure, 0.19f, 2);
    addSash(figure, livery.accent, 1.09f, 1.025f, 0.016f);
    // Both levels of detail must get the same answer here, or the roll would come and go as the
    // detail changes.
    if (figure.variant(3) == 1) addRationRoll(figure);
    addScabbards(figure, 0.03f);
    addShortSleeves(figure, livery.cloth);
    addForearms(figure, figure.features.skin, figure.features.skin);
    addFists(figure, figure.features.skin);
    // The mix is 88% deep cloth and 12% accent: channels of 0.2 and 0.7 give 0.26.
    addBreeches(figure, glm::mix(livery.deepCloth, livery.accent, 0.12f));
    addShins(figure, glm::mix(shade(dye::rope, 1.15f), livery.deepCloth, 0.25f), livery.deepCloth);
    addFeet(figure, shade(livery.deepCloth, 0.7f));
}

// What every warrior in full armour wears below the neck.
void harness(Figure& figure, float guardSize, float tassetLength, Tassets tassets = Tassets::AllRound) {
    // Shared by samurai, hatamoto and damiyo. Each puts on its head and helmet first, and its own
    // belt, guards or coat afterwards. It sets no girth itself, so a caller that wants one sets it
    // before the call.
    const Livery& livery = figure.livery;
    addCuirass(figure, Cuirass::Laced);
    addTassets(figure, tassetLength, 4, tassets);
    addShoulderGuards(figure, guardSize);
    addShortSleeves(figure, livery.cloth, Side::Both, 0.9f);
    addForearms(figure, livery.deepCloth, livery.deepCloth);
    addBracers(figure);
    addFists(figure, figure.features.skin);
    addBreeches(figure, livery.deepCloth);
    addShins(figure, livery.deepCloth, livery.deepCloth);
    addGreaves(figure);
    addFeet(figure, shade(livery.deepCloth, 0.7f));
}

// Keeps the Figure's own girth and has the lightest harness of the three that share it: guards of
// 1 and tassets of 0.3, against 1.4 and 0.34 for hatamoto and 1.15 and 0.32 for damiyo.
void samurai(Figure& figure) {
    figure.boardHeadSize = 1;
    addHead(figure);
    addHelmet(figure, 0.19f);
    addBadgeCrest(figure);
    addChinCord(figure, figure.livery.accent);
    harness(figure, 1, 0.3f);
    addSash(figure, figure.livery.accent, 1.095f, 1.025f, 0.018f);
    addKnot(figure, {0, 1.35f, -0.148f}, 0.075f, figure.livery.accent);
    addScabbards(figure, 0.035f);
}

void hatamoto(Figure& figure) {
    figure.boardHeadSize = 1.15f;
    figure.girth = 1.3f;
    // The face is asked for as covered because the half mask goes over it; ninja does the same
    // under its hood.
    addHead(figure, Face::Covered);
    addHalfMask(figure);
    addHelmet(figure, 0.235f);
    addWideCrest(figure);
    addThroatGuard(figure);
    harness(figure, 1.4f, 0.34f);
    addThighGuards(figure);
    addRopeBelt(figure, figure.livery.accent, 0.015f);
    // The knot's place is a written-out position, not one worked out from girth. Its z is -0.195
    // here at a girth of 1.3, against -0.148 for samurai, so check it whenever the girth changes.
    addKnot(figure, {0, 1.35f, -0.195f}, 0.11f, figure.livery.accent);
}

void oni(Figure& figure) {
    figure.boardHeadSize = 1.1f;
    const Livery& livery = figure.livery;
    figure.girth = 1.3f;
    addDemonMask(figure);
    addMane(figure);
    addBareTrunk(figure);
    addBareArms(figure);
    addFists(figure, livery.demonSkin, 1.35f);
    addPelt(figure);
    // An odd look gets the accent colour, an even one plain rope. The choice rests on the
    // character alone, so both levels agree.
    addRopeBelt(figure, figure.character.look % 2 ? livery.accent : dye::rope, 0.012f);
    addBreeches(figure, livery.deepCloth, 1.08f);
    addShins(figure, livery.demonSkin, dye::iron);
    addFeet(figure, livery.demonSkin);
}

void archer(Figure& figure) {
    const Livery& livery = figure.livery;
    addHead(figure);
    addCloseHair(figure);
    addRidingHat(figure);
    addChinCord(figure, livery.accent);
    // The mesh is kept because the crest below is printed onto this very surface.
    const Mesh kimono = addKimono(figure, livery.cloth, livery.accent);
    figure.add(printed(kimono, figure.crest({-0.11f, 1.35f}, 0.042f, livery.emblem)), follows::trunk);
    addSash(figure, livery.accent, 1.11f, 1.02f, 0.012f);
    addKnot(figure, {0, 1.07f, 0.135f}, 0.06f, livery.accent);
    // The two arms differ on purpose: the right sleeve is wide and in the main cloth, while the
    // left is narrow and dark and alone carries a shoulder guard and a bracer. Side must be passed
    // to each of these parts, or both arms would come out alike.
    addShortSleeves(figure, livery.cloth, Side::Right, 1.2f);
    addShortSleeves(figure, livery.deepCloth, Side::Left, 0.9f);
    addShoulderGuards(figure, 0.75f, Side::Left);
    addForearms(figure, livery.deepCloth, livery.cord);
    addBracers(figure, Side::Left);
    addFists(figure, shade(dye::leather, 1.7f));
    addQuiver(figure);
    addBreeches(figure, livery.deepCloth);
    addChaps(figure);
    addShins(figure, livery.deepCloth, livery.deepCloth);
    addFeet(figure, dye::leather);
}

void ninja(Figure& figure) {
    const Livery& livery = figure.livery;
    // One colour for hood, jacket, sleeves and breeches, so that they read as a single suit.
    // Shimazu wears its cloth unmixed; for the others a channel of 0.8 in the cloth and 0.2 in the
    // deep cloth becomes 0.59.
    const Color suit =
        figure.character.clan == Clan::Shimazu ? livery.cloth : glm::mix(livery.cloth, livery.deepCloth, 0.35f);
    figure.girth = 0.88f;
    addHead(figure, Face::Covered);
    addHood(figure, suit);
    addHeadband(figure, livery.deepCloth, 0.015f);
    addScarf(figure, figure.character.look % 2 ? shade(livery.cord, 1.15f) : livery.accent);
    const Mesh jacket = addKimono(figure, suit, livery.cord);
    // The crest goes on the jacket's own mesh, as for archer, but with 180 as the angle, where
    // archer keeps the default.
    figure.add(printed(jacket, figure.crest({0, 1.28f}, 0.07f, livery.emblem), 180), follows::trunk);
    addSash(figure, livery.accent, 1.11f, 1.03f, 0.01f);
    addKnot(figure, {0.05f, 1.07f, 0.12f}, 0.06f, livery.accent);
    addDaggerSheath(figure);
    addShortSleeves(figure, suit, Side::Both, 0.88f);
    addForearms(figure, livery.deepCloth, livery.cord);
    addBracers(figure);
    addFists(figure, figure.features.skin, 1);
    addBreeches(figure, suit, 0.95f);
    addShins(figure, livery.deepCloth, livery.cord);
    addFeet(figure, shade(livery.deepCloth, 0.7f));
}

// Bare wrists and ankles, under wide sleeves and a long hem.
void bareExtremities(Figure& figure, Color socks) {
    // Shared by monk, ronin, onnaMusha and greatDamiyo, which all wear wide sleeves and so add no
    // forearms of their own.
    const Color skin = figure.features.skin;
    addWrists(figure);
    addFists(figure, skin, figure.features.woman ? 0.95f : 1.08f);
    addFeet(figure, socks);
}

void monk(Figure& figure) {
    const Livery& livery = figure.livery;
    figure.girth = 1.08f;
    addHead(figure);
    addCowl(figure);
    addKimono(figure, livery.cloth, livery.deepCloth);
    addStole(figure);
    addBeads(figure);
    addWideSleeves(figure, livery.cloth, livery.deepCloth, 0.2f);
    addRobeSkirt(figure, livery.cloth, livery.deepCloth, 0.27f, 0.34f);
    addSash(figure, livery.accent, 1.13f, 1.03f, 0.014f);
    addKnot(figure, {0, 1.08f, 0.15f}, 0.1f, livery.accent);
    addShins(figure, dye::linen, livery.deepCloth);
    bareExtremities(figure, dye::linen);
}

void ronin(Figure& figure) {
    const Livery& livery = figure.livery;
    addHead(figure);
    if (figure.isClose()) addCloseHair(figure);
    addStrawHat(figure);
    addChinCord(figure, dye::rope);
    addKimono(figure, livery.cloth, livery.accent);
    addTravelCape(figure);

    // Five triangles in a row along the sleeve. Each is 0.07 wide and they stand 0.07 apart, so
    // their feet just touch: the first spans -0.105 to -0.035, the last 0.175 to 0.245. Changing
    // the width means changing the step with it.
    Motif peaks;
    for (int peak = -1; peak <= 3; ++peak)
        peaks.push_back({{{peak * 0.07f - 0.035f, -0.505f}, {peak * 0.07f + 0.035f, -0.505f}, {peak * 0.07f, -0.41f}},
                         livery.emblem});
    addWideSleeves(figure, livery.cloth, livery.cloth, 0.14f, peaks);
    addHakama(figure, livery.deepCloth, livery.deepCloth);
    addSash(figure, livery.accent, 1.11f, 1.03f, 0.014f);
    addKnot(figure, {0, 1.06f, 0.14f}, 0.07f, livery.accent);
    addScabbards(figure, 0.03f);
    addShins(figure, figure.features.skin, figure.features.skin);
    bareExtremities(figure, shade(livery.deepCloth, 0.7f));
}

void onnaMusha(Figure& figure) {
    const Livery& livery = figure.livery;
    const Color contrast = figure.character.clan == Clan::Minamoto ? dye::linen : livery.cord;
    figure.girth = 0.86f;
    addHead(figure);
    addCourtHair(figure);
    addKimono(figure, livery.cloth, contrast);

    // Kept, like the jackets above, so that the flowers can be printed onto it.
    const Mesh skirt = addRobeSkirt(figure, livery.cloth, contrast, 0.05f, 0.4f);
    const Color petals = livery.blossom;
    // Close up this is a full blossom; on the board a plain oval in the petals' colour stands in
    // for it, with far less to draw. Skirt and sleeves share the choice.
    const Motif flower = figure.isClose() ? blossom(petals, dye::gold) : oval(vec2(0), vec2(0.8f), petals, 4);
    const int flowers = figure.byDetail(13, 7);
    // With 13 flowers the second coordinate climbs from 0.24 to about 0.70 while the size falls
    // from 0.062 to 0.038. Read as degrees, steps of 137.5 give 0, 137.5, 275 and then 52.5, so
    // flowers that follow one another land far apart instead of in a column.
    for (int count = 0; count < flowers; ++count)
        figure.addPrint(
            printed(skirt, placed(flower, {0, 0.24f + 0.5f * count / flowers}, 0.062f - 0.002f * count, 40.f * count),
                    137.5f * count, 0, 0.004f));
    addWideSleeves(figure, livery.cloth, contrast, 0.32f,
                   placed(flower, {0.24f, -0.39f}, 0.06f) + placed(flower, {0.09f, -0.3f}, 0.045f, 30));
    addSash(figure, dye::brocade, 1.25f, 1.07f, 0.016f);
    if (figure.isClose()) addSash(figure, livery.deepCloth, 1.172f, 1.15f, 0.024f);
    addKnot(figure, {0, 1.17f, -0.15f}, 0.22f, dye::brocade);
    // The robe skirt hangs over the shins, so the board level does without them.
    if (figure.isClose()) addShins(figure, dye::linen, dye::linen);
    bareExtremities(figure, dye::linen);
}

void onnaBugeisha(Figure& figure) {
    const Livery& livery = figure.livery;
    figure.girth = 0.86f;
    addHead(figure);
    addPonytail(figure);
    addHeadband(figure, dye::linen, 0.012f);
    addTiara(figure);
    // Not built on harness, which would bring breeches and greaves. The legs are in hakama here,
    // and the tassets take the form made to lie over it.
    addCuirass(figure, Cuirass::Laced);
    addTassets(figure, 0.24f, 3, Tassets::FrontOverHakama);
    addTrain(figure);
    addShoulderGuards(figure, 0.72f);
    addSash(figure, dye::brocade, 1.11f, 1.025f, 0.018f);
    addKnot(figure, {0, 1.08f, -0.17f}, 0.19f, dye::brocade);
    addScabbards(figure, 0.035f);
    addShortSleeves(figure, livery.cloth, Side::Both, 0.95f);
    addForearms(figure, livery.deepCloth, livery.deepCloth);
    addBracers(figure);
    addFists(figure, figure.features.skin, 0.95f);
    addHakama(figure, livery.deepCloth, livery.deepCloth);
    if (figure.isClose()) addShins(figure, dye::linen, dye::linen);
    addFeet(figure, dye::linen);
}

void damiyo(Figure& figure) {
    figure.girth = 1.08f;
    addHead(figure);
    addHelmet(figure, 0.22f);
    addCrescentCrest(figure);
    addChinCord(figure, figure.livery.accent);
    // Tassets in front only, unlike the other two that use harness; the war coat is added last,
    // over the finished armour.
    harness(figure, 1.15f, 0.32f, Tassets::Front);
    addThighGuards(figure);
    addSash(figure, figure.livery.accent, 1.1f, 1.025f, 0.018f);
    if (figure.isClose()) addKnot(figure, {0, 1.06f, 0.155f}, 0.08f, figure.livery.accent);
    addWarCoat(figure);
}

void greatDamiyo(Figure& figure) {
    const Livery& livery = figure.livery;
    figure.girth = 1.06f;
    addHead(figure);
    addCloseHair(figure);
    addCourtCap(figure);
    addChinCord(figure, dye::linen);
    addKimono(figure, livery.deepCloth, dye::linen);
    addWingedVest(figure, livery.cloth);
    // The board level gets an empty motif, which leaves the sleeves without a crest.
    addWideSleeves(figure, glm::mix(livery.cloth, livery.deepCloth, 0.3f), dye::brocade, 0.22f,
                   figure.isClose() ? figure.crest({0.11f, -0.37f}, 0.055f, livery.emblem) : Motif{});
    addHakama(figure, livery.cloth, dye::brocade);
    addSash(figure, dye::linen, 1.12f, 1.03f, 0.018f);
    addKnot(figure, {0, 1.06f, 0.155f}, 0.08f, dye::linen);

    addScabbards(figure, 0.03f);
    addShins(figure, dye::linen, dye::linen);
    bareExtremities(figure, dye::linen);
}

// Holds only a view of a literal, a plain function pointer and a number, so that the whole table
// can be constexpr.
struct Outfit {
    std::string_view className;
    void (*dress)(Figure&);
    float stature;
};

// A new class needs a dressing function and a row here. The names must match Character::className
// to the letter.
constexpr Outfit outfits[]{
    {"PAWN_Ashigaru", ashigaru, 0.94f}, {"PAWN_Samurai", samurai, 0.96f},
    {"ROOK_Heavy", hatamoto, 1.06f},    {"ROOK_Oni", oni, 1.12f},
    {"KNIGHT_Archer", archer, 0.98f},   {"KNIGHT_Ninja", ninja, 0.99f},
    {"BISHOP_Monk", monk, 1.03f},       {"BISHOP_Ronin", ronin, 1.02f},
    {"QUEEN_Kimono", onnaMusha, 1.07f}, {"QUEEN_Battle", onnaBugeisha, 1.07f},
    {"KING_Battle_Suit", damiyo, 1.1f}, {"KING_Luxury", greatDamiyo, 1.1f},
};

// The reference points into the table, which lives as long as the program, so callers may keep it.
// An unknown class throws, with the character's index and class name in the message.
const Outfit& outfitOf(const Character& character) {
    const auto outfit = std::ranges::find(outfits, character.className, &Outfit::className);
    if (outfit == std::end(outfits))
        throw std::runtime_error("Character " + std::to_string(character.index) + " has the unknown class " +
                                 character.className);
    return *outfit;
}

// Builds one node from one dressing function. Figure takes the character and the detail, so the
// function itself needs no further arguments.
Node skinnedNode(std::string name, int parent, const Character& character, Detail detail, void (*dress)(Figure&)) {
    Figure figure(character, detail);
    dress(figure);
    Node node{.name = std::move(name), .parent = parent, .primitives = {{figure.mesh(), {.name = "Figure"}}}};
    node.joints.resize(humanoid::JointCount);
    // Joint slot i stands for model node i, so the joint numbers in the vertices are node numbers
    // too. This holds only while the skeleton's nodes open the model's list. As the list is the
    // same for each node made here, they can share one skin when written.
    std::iota(node.joints.begin(), node.joints.end(), 0);
    return node;
}

} // namespace

// The skeleton must come first: its nodes keep the positions that the joints count on, and the
// flag finds its parent already in place.
Model modelOf(const Character& character) {
    const Outfit& outfit = outfitOf(character);
    Model model{humanoid::skeleton()};
    // The stature is only recorded for whoever loads the model; no mesh is scaled by it here.
    model.nodes[humanoid::Root].extras["stature"] = double(outfit.stature);
    model.nodes.push_back(skinnedNode("Body_LOD0", -1, character, Detail::Close, outfit.dress));
    model.nodes.push_back(skinnedNode("Body_LOD1", -1, character, Detail::Board, outfit.dress));
    // addBackFlag has the signature of a dressing function, so the flag is made the same way as a
    // body, but as a node of its own under the root and in close detail alone.
    model.nodes.push_back(skinnedNode("Flag", humanoid::Root, character, Detail::Close, addBackFlag));
    return model;
}

} // namespace art::figures
