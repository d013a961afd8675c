// The three sets of piece icons, and the marks that lie on the board's squares.
#include "pictures/album.h"
#include "pictures/brush.h"
#include "pictures/heraldry.h"
#include "pictures/motifs.h"

namespace art::pictures {
namespace {

// Shapes from back to front, and the lines drawn over them.
struct Emblem {
    // Later shapes cover earlier ones, so the order within each emblem decides what stands in
    // front.
    std::vector<Path> shapes;
    Path lines;
};
using EmblemSet = std::array<Emblem, 6>;

// The index ties role to emblem: each set below lists its six in this order, and the same words
// end the pictures' names.
constexpr std::array roles{"pawn", "rook", "knight", "bishop", "queen", "king"};

// Shared by all three sets. It is parsed as the program starts, outside main's try block, so a
// malformed text would end the program without main's message.
const Path horseHead = "M30 82 C30 66 46 60 46 46 C40 52 34 50 28 57 C24 62 20 60 20 58 C14 59 10 54 11 49 "
                       "C18 38 22 28 30 21 L30 8 L40 16 L46 6 L51 17 C78 20 84 52 80 82 Z";
// Drawn for the head as it stands above, so wherever the head is moved, these must move by the
// same amount.
const Path horseLines = "O 32 32 1.3 M17 50 L18 49 M55 25 C70 32 74 54 72 76 M46 46 Q50 40 49 35";

EmblemSet chessmen() {
    // Every chessman stands on this foot, listed last so that it lies in front. It begins at y 82,
    // and the bodies that end at 83 tuck under it by one unit.
    const Path foot = roundedBox(19, 82, 62, 12, 4);
    return {{
        {{symmetric("M50 46 H57 C57 64 64 74 71 83 H50"), "O 50 31 14", roundedBox(34, 43, 32, 8, 4),
          foot.scaled(0.88, 1)},
         {}},
        {{symmetric("M50 34 H66 L70 83 H50"), symmetric("M50 11 H56 V20 H64 V11 H76 V29 L68 37 H50"),
          roundedBox(25, 74, 50, 9, 3), foot},
         "M34 29 H66"},
        {{horseHead, foot.moved(3, 0)}, horseLines},
        {{symmetric("M50 62 H58 Q60 76 72 83 H50"), symmetric("M50 15 C72 32 76 48 63 62 H50"), "O 50 11 6",
          roundedBox(32, 60, 36, 8, 4), foot},
         "M50 33 V51 M42 41 H58"},
        {{symmetric("M50 14 L57 48 L70 19 L70 51 L88 28 L76 66 L72 83 H50"),
          Path("O 50 11 5.5 O 71 16 5.5 O 29 16 5.5 O 89 26 5.5 O 11 26 5.5"), foot},
         "M27 66 Q50 59 73 66 M29 75 Q50 69 71 75"},
        {{symmetric("M50 2 H54 V9 H62 V17 H54 V30 H50"), symmetric("M50 25 C64 25 62 42 50 60"),
          symmetric("M50 54 C60 24 94 30 88 52 C85 62 76 64 73 70 V83 H50"), foot},
         "M50 54 V64 M28 69 Q50 61 72 69 M29 77 Q50 71 71 77"},
    }};
}

// A foot soldier's hat, a keep, a horse, a shrine gate, a fan and a lord's helmet.
EmblemSet samuraiEmblems() {
    const Path roof = symmetric("M50 8 H60 Q64 22 80 22 L76 30 H50");
    Path ribs;
    // The ribs turn about (50, 76), the fan's pivot. They run from 22 to 56 units out and lean at
    // most 36 degrees from upright, so they stay within the fan's radius of 60 and its 56 degrees
    // to each side.
    for (double degrees : {-36, -12, 12, 36}) ribs += Path("M50 20 V54").turned(degrees, {50, 76});
    Path fan = arc({50, 76}, 60, -146, -34);
    // Adding the pivot and closing the contour turns the open arc into a slice that can be filled.
    fan.contours.front().points.push_back({50, 76});
    fan.contours.front().closed = true;
    return {{
        {{symmetric("M50 50 H70 C70 72 62 84 50 84"), symmetric("M50 18 Q72 42 97 52 Q76 60 50 60")},
         "O 50 42 5 M38 68 L45 70 M62 68 L55 70"},
        {{symmetric("M50 24 H65 V50 H74 V70 Q77 84 85 92 H50"), roof, roof.scaled(1.45, 0.85).moved(0, 27)},
         "M44 35 V37 M56 35 V37 M27 71 H73 M44 90 V80 H56 V90"},
        {{horseHead.moved(3, 6)}, horseLines.moved(3, 6) + "M22 44 L31 60 M27 51 L46 30"},
        {{symmetric("M50 20 Q76 20 96 11 L91 28 L73 30 V40 H87 V50 H74 L77 92 H64 L62 50 H50")},
         Path("M56 34 H60 V37 H56 Z").paired()},
        {{Path("M50 70 L60 90 H40 Z"), fan}, ribs + "A 50 76 20 -143 -37"},
        {{symmetric("M50 36 C68 36 76 48 77 62 L95 84 L72 90 L66 72 H50"),
          Path("M50 46 C72 42 76 24 70 2 C92 26 78 56 50 58 Z").paired(), "O 50 52 8"},
         "M26 65 H74"},
    }};
}

// A sword, a tower, a horse, a mitre, a coronet and a crown.
EmblemSet charges() {
    return {{
        {{symmetric("M50 2 L58 14 V64 H50"), "R 45 68 10 20", roundedBox(27, 62, 46, 9, 4), "O 50 91 7"}, "M50 18 V56"},
        {{symmetric("M50 8 H57 V18 H65 V8 H79 V30 L70 38 L75 90 H50")},
         "M41 88 V72 Q50 58 59 72 V88 M50 42 V52 M30 31 H70"},
        {{horseHead.moved(3, 5)}, horseLines.moved(3, 5)},
        {{Path("R 54 74 11 22").paired(), symmetric("M50 4 C80 28 84 50 73 78 H50")},
         "M50 28 V58 M38 40 H62 M27 68 H73"},
        {{symmetric("M50 18 L59 50 L71 24 L73 54 L91 34 L79 80 H50"),
          "O 50 14 6 O 72 20 6 O 28 20 6 O 92 31 6 O 8 31 6"},
         "M23 69 H77"},
        {{symmetric("M50 0 H55 V8 H64 V18 H55 V36 H50"), symmetric("M50 38 C66 20 100 30 90 56 L77 72 V86 H50")},
         "M50 40 V70 M25 73 H75"},
    }};
}

Canvas chessman(const Emblem& emblem, const Clan& clan) {
    return icon(192, [&](Canvas& canvas) {
        // Each shape is outlined before the next is filled, so a nearer shape also hides the lines
        // of what lies behind it.
        for (const Path& shape : emblem.shapes) {
            canvas.fill(shape, shaded(clan.ground));
            canvas.stroke(shape, clan.emblem, 2.6);
        }
        canvas.stroke(emblem.lines, clan.emblem, 2.8);
    });
}

Canvas plaque(const Path& back, Point centre, const Emblem& emblem, const Clan& clan) {
    return icon(192, [&](Canvas& canvas) {
        canvas.part(back, clan.ground);
        canvas.stroke(back.scaled(0.92), clan.emblem, 1.2);
        // The emblem's square takes up 71 units of the back's. The centre is given for each back,
        // since the tile is broadest at its foot and the shield near its top.
        canvas.placed(centre, 71, [&] {
            for (const Path& shape : emblem.shapes) {
                // Stroked first, unlike in chessman: the fill then covers the inner half of the
                // line, and the outer half leaves a gap in the ground colour that sets the shape
                // off from those behind it.
                canvas.stroke(shape, clan.ground, 4);
                canvas.fill(shape, clan.emblem);
            }
            canvas.stroke(emblem.lines, clan.ground, 3.6);
        });
    });
}

// Unlike icon, this adds no margin, grain or rim; a mark that wants a rim draws it itself.
Canvas mark(const std::function<void(Canvas&)>& draw) {
    Canvas canvas = Canvas::square(256);
    draw(canvas);
    return canvas;
}

} // namespace

void addPieces(Album& album) {
    // Between them the tile and the shield reach from y -1 to 102; the margin that icon leaves
    // takes up the excess.
    const Path tile = symmetric("M50 -1 L86 13 L97 100 H50");
    const Path shield = symmetric("M50 0 Q72 6 94 2 C98 56 86 84 50 102");
    const EmblemSet classic = chessmen(), samurai = samuraiEmblems(), medieval = charges();
    for (const Clan& clan : clans()) {
        for (std::size_t role = 0; role < roles.size(); ++role) {
            const std::string name = clan.name + "_" + roles[role];
            album.add("ui/pieces/classic/" + name, chessman(classic[role], clan));
            album.add("ui/pieces/samurai/" + name, plaque(tile, {50, 55}, samurai[role], clan));
            album.add("ui/pieces/medieval/" + name, plaque(shield, {50, 46}, medieval[role], clan));
        }
    }
}

void addBoardMarks(Album& album) {
    for (const auto& [name, shape] :
         {std::pair{"marker", Path("O 50 50 50")}, {"marker_pin", symmetric("M50 0 C102 0 106 70 62 84 L50 101")}})
        album.add(std::string("ui/board/") + name, icon(192, [&shape = shape](Canvas& canvas) {
                      canvas.fill(shape, white);
                      canvas.stroke(shape.scaled(0.9), black.faded(0.25), 1.2);
                  }));

    const Path brackets = Path("M3 3 H30 L25 10 H10 V25 L3 30 Z").around(4);
    album.add("ui/board/square", mark([](Canvas& canvas) {
                  // The stroke, 4 wide on a box at 4, spans 2 to 6 and so ends flush with the
                  // fill, which starts at 2.
                  canvas.fill("R 2 2 96 96", white.faded(0.6));
                  canvas.stroke("R 4 4 92 92", white, 4);
              }));
    album.add("ui/board/selected", mark([&](Canvas& canvas) {
                  canvas.fill("R 3 3 94 94", white.faded(0.45));
                  canvas.stroke("R 4.5 4.5 91 91", white, 3);
                  canvas.fill(brackets, white);
              }));
    album.add("ui/board/target", mark([](Canvas& canvas) {
                  canvas.fill(cherryBlossom().scaled(0.52), white);
                  canvas.rim(ink.faded(0.7), 4);
              }));
    album.add("ui/board/capture", mark([&](Canvas& canvas) {
                  // The arc covers 350 of the 360 degrees, so the ring stays open by 10, just
                  // right of the top.
                  brushStroke(canvas, "A 50 50 39 -70 280", white, 13, 0.25, 3);
                  canvas.fill(brackets, white);
                  canvas.rim(ink.faded(0.6), 2.5);
              }));
    album.add("ui/board/last_move", mark([](Canvas& canvas) {
                  canvas.fill("R 3 3 94 94", white.faded(0.35));
                  canvas.stroke("R 5 5 90 90", white, 2.5);
              }));
    album.add("ui/board/check", mark([](Canvas& canvas) {
                  // Rays and disc are one path, so the translucent white is laid once where they
                  // overlap. The disc's radius of 27 covers the rays' flat ends, 24 from the
                  // centre.
                  canvas.fill(Path("M50 1 L57 26 H43 Z").around(16) + "O 50 50 27", white.faded(0.85));
                  canvas.stroke("O 50 50 30", white, 4);
              }));
}

} // namespace art::pictures
