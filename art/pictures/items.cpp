// The icons of items, of empty equipment slots and of the five kinds of weapon.
#include "pictures/album.h"
#include "pictures/brush.h"
#include "pictures/gear.h"
#include "pictures/motifs.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace art::pictures {
namespace {

// Indexed by an item's classRequired number, so the order is fixed: 3 gives ROOK_Heavy. The names
// become folders in the icon paths.
constexpr std::array classNames{"None",          "PAWN_Ashigaru",    "PAWN_Samurai", "ROOK_Heavy",   "ROOK_Oni",
                                "KNIGHT_Archer", "KNIGHT_Ninja",     "BISHOP_Monk",  "BISHOP_Ronin", "QUEEN_Kimono",
                                "QUEEN_Battle",  "KING_Battle_Suit", "KING_Luxury"};

// In the order of the catalogues' slot numbers, each with the shape that stands for it while it is empty.
struct Slot {
    // The shape must be a key of drawings(), or be left empty for a slot that gets no picture.
    std::string name, shape;
};
const std::vector<Slot> slots{{"None", ""},
                              {"Menpo", "menpo"},
                              {"Helmet", "kabuto"},
                              {"Shoulder", "sode"},
                              {"Neck", "gorget"},
                              {"Armor", "cuirass"},
                              {"Gloves", "kote"},
                              {"Belt", "obi"},
                              {"Boots", "boots"},
                              {"Bracelet", "bracelet"},
                              {"Greaves", "suneate"},
                              {"Guards", "haidate"},
                              {"Kusazuri", "kusazuri"},
                              {"Weapon", "katana"},
                              {"Jacket", "haori"},
                              {"Shirt", "kimono"},
                              {"Pants", "hakama"},
                              {"Amulet", "magatama"},
                              {"Ring", "ring"}};

// Keyed by the part of an item's code after the slash. The weapon icons ask for minamoto by name,
// so that entry must remain.
const std::map<std::string, Finish> finishes{
    {"minamoto", {vermilion, gold.lighter(0.15), gold.lighter(0.45)}},
    {"satoshi", {rgb(0x33353f), silver, azure}},
    {"shimazu", {rgb(0xeeece4), rgb(0x93a3b1), indigo}},
    {"iron", {rgb(0x6d747c), silver, rgb(0x39455c)}},
    {"hemp", {rgb(0xddd0b0), timber.lighter(0.2), rgb(0x9c8862)}},
    {"straw", {straw, timber, vermilion.darker(0.15)}},
    {"leather", {timber.lighter(0.08), straw, rgb(0xc9b08a)}},
    {"indigo", {rgb(0x3a5482), silver, rgb(0x86a3c7)}},
    {"crimson", {rgb(0xa82232), gold, charcoal.lighter(0.1)}},
    {"gold", {rgb(0xdcae45), gold.lighter(0.6), vermilion}},
    {"jade", {jade, gold.lighter(0.15), paper}},
    {"plum", {plum, gold.lighter(0.15), blossom}},
};

// A sword that stands upright; the guard's height sets how much of it is blade.
void drawSword(Canvas& canvas, const Finish& finish, double length, double guard, double breadth) {
    // A sword of 122 units is longer than the square is wide; turned by 45 degrees it spans about
    // 86 each way and fits.
    canvas.placed(
        {50, 50}, length,
        [&] {
            // Blades are drawn with the tip at y = 0 and the base at 70. Scaling about y = 0 keeps
            // the tip in place and brings the base to the guard: 58 / 70 shortens the blade to 58.
            const auto fitted = [&](const Path& blade) { return blade.scaled(breadth, guard / 70, {50, 0}); };
            canvas.part(fitted("M47 70 Q47 30 51 7 L56.5 0 Q53.5 30 53 70 Z"), silver.lighter(0.2));
            canvas.fill(fitted(tapered("M48.8 69 Q48.8 30 53 6", 1.7)), white);
            const Path grip = roundedBox(50 - 3.4 * breadth, guard, 6.8 * breadth, 99 - guard, 2);
            canvas.part(grip, finish.main);
            // The grip's pattern repeats every 5 units and stops short of the end: a guard at 70
            // gives marks at 75, 80, 85 and 90.
            for (double y = guard + 5; y < 95; y += 5) canvas.fill(sparkle().scaled(0.055).moved(0, y - 50), paper);
            // Painted last to cover the seam where blade and grip meet.
            canvas.part(ellipse({50, guard}, 8.5, 2.2), finish.trim);
        },
        45);
}

void katana(Canvas& canvas, const Finish& finish) {
    drawSword(canvas, finish, 122, 70, 1.1);
}

void nodachi(Canvas& canvas, const Finish& finish) {
    drawSword(canvas, finish, 128, 66, 1.35);
    // Placed after the turn, in the coordinates of the whole icon, where it falls just below the
    // slanted guard.
    drawKnot(canvas, {35, 68}, finish.cord, 70);
}

void tanto(Canvas& canvas, const Finish& finish) {
    drawSword(canvas, finish, 96, 58, 2);
}

void naginata(Canvas& canvas, const Finish& finish) {
    canvas.placed(
        {50, 50}, 134,
        [&] {
            canvas.part(roundedBox(48, 34, 4, 66, 2), finish.main);
            canvas.part("M47.5 35 C47 22 43 12 56 0 C53 12 54 22 52.5 35 Z", silver.lighter(0.2));
            canvas.part("E 50 35 6 1.8 R 47.5 41 5 3 R 47.5 95 5 5", finish.trim);
        },
        45);
}

void bow(Canvas& canvas, const Finish& finish) {
    // The bow and arrow reach from x = 8 to 79, left of the middle, so the centre is set at 54, 54
    // to balance the turned picture.
    canvas.placed(
        {54, 54}, 122,
        [&] {
            canvas.cord("M56 2 V98", paper, 0.6);
            canvas.cord("M56 2 C54 12 34 22 34 46 C34 54 37 58 37 62 C37 80 54 88 56 98", finish.main, 3);
            canvas.stroke("M36 57 L37.4 66 M43 19 L41 22 M45 82 L47 85", finish.trim, 3);
            canvas.cord("M16 56 H76", straw, 1);
            canvas.part("M8 56 L18 52.5 V59.5 Z M64 56 L69 51.5 H79 L75 56 L79 60.5 H69 Z", paper);
        },
        45);
}

const GearDrawings& drawings() {
    static const GearDrawings all = [] {
        // The katana is included for the empty weapon slot; the other weapons are reached through
        // addWeapons.
        GearDrawings merged{{"katana", katana}};
        // merge() leaves a name that is already present untouched, so on a clash the earlier
        // family wins without any error.
        for (auto family : {headgear, armour, clothing, trinkets}) merged.merge(family());
        return merged;
    }();
    return all;
}

// Turns one catalogue entry into an icon. Missing fields, numbers out of range and unknown codes
// throw, and addItems adds the place to the message.
void addItem(Album& album, const nlohmann::json& item) {
    const std::string& slot = slots.at(item.at("slot")).name;
    // Weapon entries leave before their code is read, so they need none; their icons are made per
    // kind.
    if (slot == "Weapon") return;

    const std::string code = item.at("code");
    const std::size_t slash = code.find('/');
    // For a code such as hood/indigo the first part picks the drawing and the second the finish.
    // Without a slash, npos + 1 wraps to 0 and both lookups get the whole code.
    const auto drawing = drawings().find(code.substr(0, slash));
    const auto finish = finishes.find(code.substr(slash + 1));
    // Has to stay ahead of the drawing below, which dereferences both iterators.
    if (drawing == drawings().end() || finish == finishes.end()) throw std::runtime_error("unknown code " + code);

    std::string title = item.at("title");
    std::ranges::replace(title, ' ', '_');
    album.add(fmt::format("Items/Icons/{}/{}/{}{}", classNames.at(item.at("classRequired")), slot, title,
                          item.value("fileSuffix", "")),
              icon(256, [&](Canvas& canvas) { drawing->second(canvas, finish->second); }));
}

} // namespace

void addItems(Album& album, const std::filesystem::path& catalogue) {
    // Starts as the bare file name so that a file that cannot be read or parsed is still named in
    // the error; inside the loop the entry's number, counted from 1, is added.
    std::string place = catalogue.string();
    try {
        int number = 0;
        for (const nlohmann::json& item : nlohmann::json::parse(std::ifstream(catalogue))) {
            place = fmt::format("{}, entry {}", catalogue.string(), ++number);
            addItem(album, item);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

void addSlots(Album& album) {
    for (const auto& [name, shape] : slots) {
        if (shape.empty()) continue;
        Canvas canvas = Canvas::square(128);
        // Painted wholly in white, since what matters here is the silhouette and not the material.
        drawings().at(shape)(canvas, {white, white, white});
        canvas.stencil();
        album.add("ui/slots/" + name, canvas);
    }
}

void addWeapons(Album& album) {
    // These keys become file names under ui/weapons and are separate from the lower-case names
    // used in item codes.
    const GearDrawings weapons{
        {"Katana", katana}, {"Naginata", naginata}, {"Nodachi", nodachi}, {"Tanto", tanto}, {"Yumi_Bow", bow}};
    for (const auto& weapon : weapons)
        album.add("ui/weapons/" + weapon.first,
                  icon(256, [&](Canvas& canvas) { weapon.second(canvas, finishes.at("minamoto")); }));
}

} // namespace art::pictures
