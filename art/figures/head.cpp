/*
 * Builds the neck, the skull and the face. Features are flat motifs printed on the skull's mesh,
 * while the nose, ears and fuller whiskers are solids set into it. Motifs for eyes and brows
 * describe the +x side and are mirrored when printed, and layers that overlap are raised by
 * different steps. On the board all this gives way to a few dark marks. The skull's form is also
 * what the hood is cut from, so changes to its levels move the hood as well.
 */
#include "figures/head.h"

namespace art::figures {
namespace {

// The lift holds printed features just off the skin, so that they do not share its surface.
constexpr float mouthLevel = 1.597f, faceLift = 0.0008f;
constexpr Color lash = rgb(0x1c1416), lipRed = rgb(0xc22c30);

// Blends the skin towards a reddish brown: 0 leaves it as it is, 1 replaces it.
Color flushed(Color skin, float depth) {
    return glm::mix(skin, rgb(0x8a3f30), depth);
}

Motif eye(const Features& features) {
    // The height above the centre line. White, iris and lid are all measured from it, so a narrow
    // eye narrows as a whole: a height of 1 gives 0.0078, and 0.5 gives 0.0039.
    const float open = 0.0078f * features.eyeHeight, tilt = 0.0035f;
    const float lid = features.woman ? 0.0026f : 0.0021f;
    const Motif white{{{{-0.017f, -0.002f},
                        {-0.007f, -open * 0.8f},
                        {0.009f, -open * 0.62f},
                        {0.018f, tilt},
                        {0.006f, open},
                        {-0.008f, open * 0.8f}},
                       rgb(0xfbf6ec)}};
    const Motif iris = oval({-0.001f, 0.0008f}, {0.0072f, open * 0.9f}, rgb(0x2a1a16), 8);
    const Motif glint = oval({0.0016f, 0.0028f}, vec2(0.0019f), rgb(0xffffff), 4);
    const Motif upperLid = stroke({{-0.019f, -0.003f, 0.0006f},
                                   {-0.008f, open * 0.82f, lid},
                                   {0.007f, open, lid * 1.15f},
                                   {features.woman ? 0.026f : 0.022f, tilt * (features.woman ? 1.9f : 0.8f), 0.0007f}},
                                  lash);
    // Stacked as white, iris, then glint and lid, so the lid covers the upper edge of the other
    // two. The drawing is made around the origin and only here moved to its place and enlarged.
    return placed(white + raised(iris) + raised(glint + upperLid, 2), {0.037f, eyeLevel}, 1.12f);
}

Motif brow(const Features& features) {
    // A positive frown lowers the inner end and lifts the rest. At 1 the inner end drops 0.007 and
    // the middle rises 0.0049; at 0 the brow is level.
    const float weight = 0.0042f * features.browWeight, slant = 0.007f * features.frown;
    const float level = eyeLevel + (features.woman ? 0.026f : 0.022f);
    // The minimum is taken for each colour channel, so brows stay dark under pale hair. They are
    // raised above the eye's layers.
    return raised(stroke({{0.013f, level - slant, weight * 0.8f},
                          {0.047f, level + slant * 0.7f, weight},
                          {0.066f, level + slant * 0.4f, 0.0006f}},
                         glm::min(features.hair, rgb(0x4a4646))),
                  3);
}

Motif mouth(const Features& features) {
    // Only the corners move: a positive scowl pulls them down, a negative one lifts them.
    const float corner = mouthLevel - 0.0035f * features.scowl;
    if (features.woman)
        return paired({{{{0, mouthLevel - 0.0078f},
                         {0.008f, mouthLevel - 0.006f},
                         {0.017f, corner},
                         {0.005f, mouthLevel + 0.0058f},
                         {0, mouthLevel + 0.004f}},
                        lipRed}}) +
               raised(paired(
                   stroke({{0, mouthLevel - 0.0005f, 0.0008f}, {0.018f, corner, 0.0004f}}, shade(lipRed, 0.45f))));
    // A dark line for the mouth, with a short shaded stroke beneath it for the lower lip.
    return paired(
        stroke({{0, mouthLevel, 0.0017f}, {0.013f, mouthLevel, 0.0016f}, {0.025f, corner, 0.0007f}}, rgb(0x55261f)) +
        stroke({{0, mouthLevel - 0.009f, 0.0022f}, {0.013f, mouthLevel - 0.008f, 0.0004f}},
               flushed(features.skin, 0.35f)));
}

Motif mark(const Features& features) {
    const Color crease = flushed(features.skin, 0.45f);
    // The scar and the patch are each drawn on one side, and the other marks are mirrored. The
    // patch is raised by 5 to cover the eye beneath it.
    switch (features.mark) {
    case Mark::Scar:
        return stroke({{-0.052f, 1.657f, 0.0004f}, {-0.047f, 1.638f, 0.0024f}, {-0.036f, 1.612f, 0.0004f}},
                      flushed(features.skin, 0.7f));
    case Mark::Lines:
        return paired(leaf({0.02f, 1.634f}, {0.036f, 1.602f}, 0.0015f, crease) +
                      leaf({0.024f, 1.66f}, {0.054f, 1.657f}, 0.0012f, crease));
    case Mark::WarPaint: return paired(leaf({0.02f, 1.657f}, {0.072f, 1.652f}, 0.0042f, palette::vermilion));
    case Mark::EyePatch:
        return raised(oval({0.037f, eyeLevel}, {0.025f, 0.018f}, dye::shadow) +
                          stroke({{0.085f, 1.655f, 0.0028f}, {-0.04f, 1.725f, 0.0028f}}, dye::shadow),
                      5);
    case Mark::None: break;
    }
    // Reached only without a mark, so a marked face gets no blush.
    return features.woman ? paired(oval({0.047f, 1.64f}, {0.017f, 0.009f}, glm::mix(features.skin, lipRed, 0.11f)))
                          : Motif{};
}

Mesh nose(const Features& features) {
    const float size = features.nose;
    const Color skin = features.skin;
    // The centres lie near the front of the skull, so the back half is buried and needs no join.
    // The size scales only the middle hoops, which keeps the bridge and base fitted to the face.
    // Close detail is fixed because the board never gets this far.
    return meshOf({.hoops = {Hoop{1.688f, 0.006f, 0.004f, skin}.ahead(0.089f),
                             Hoop{1.66f, 0.008f * size, 0.012f * size}.ahead(0.091f),
                             Hoop{1.634f, 0.0155f * size, 0.022f * size, flushed(skin, 0.12f)}.ahead(0.093f),
                             Hoop{1.625f, 0.016f * size, 0.016f * size, flushed(skin, 0.4f)}.ahead(0.093f),
                             Hoop{1.621f, 0.008f, 0.005f}.ahead(0.093f)},
                   .sides = 8},
                  Detail::Close);
}

Mesh whiskers(const Figure& figure, const Mesh& skull) {
    const Features& features = figure.features;
    const Color hair = features.hair;
    const auto moustache = [&](vec3 tip) {
        // Each half starts at x 0.002, so the mirrored pair meets under the nose.
        return paired(
            figure.cord({{0.002f, 1.613f, 0.098f}, {0.024f, 1.608f, 0.094f}, tip}, {0.004f, 0.0065f, 0.001f}, hair, 4));
    };
    const auto tuft = [&](float length) {
        return figure.cord({{0, 1.578f, 0.085f}, {0, 1.555f, 0.088f}, {0, 1.555f - length, 0.098f}},
                           {0.009f, 0.016f, 0.001f}, hair);
    };
    // The area a beard covers: low at the chin to leave the mouth clear, and rising to 1.66 along
    // the cheeks. Stubble and the full beard share it.
    const Motif jaw = paired({{{{0, 1.582f}, {0, 1.54f}, {0.035f, 1.54f}, {0.035f, 1.586f}}, hair},
                              {{{0.035f, 1.608f}, {0.035f, 1.54f}, {0.1f, 1.54f}, {0.1f, 1.66f}}, hair}});
    switch (features.whiskers) {
    case Whiskers::Moustache: return moustache({0.05f, 1.617f, 0.085f});
    case Whiskers::Goatee: return moustache({0.042f, 1.598f, 0.086f}) + tuft(0.035f);
    case Whiskers::Drooping: return moustache({0.036f, 1.558f, 0.088f}) + tuft(0.015f);
    case Whiskers::Stubble: return painted(printed(skull, jaw, 0, 0, faceLift), glm::mix(features.skin, hair, 0.28f));
    case Whiskers::FullBeard:
        // Printed higher than the face's own layers, so the beard covers them. The solid below
        // ends in a hoop of radius 0, which gives it a point.
        return moustache({0.038f, 1.585f, 0.086f}) + printed(skull, jaw, 0, 0, 0.003f) +
               figure.shape({.hoops = {Hoop{1.582f, 0.056f, 0.05f, hair}.ahead(0.042f),
                                       Hoop{1.55f, 0.046f, 0.042f}.ahead(0.06f).folded(0.004f),
                                       Hoop{1.505f, 0, 0}.ahead(0.105f)},
                             .sides = 10});
    case Whiskers::None: break;
    }
    return {};
}

// On the board a face is a few pixels: two dark strokes are what tells front from back.
Motif distantFace(const Features& features) {
    // The eye strokes slant up and outwards. The mouth crosses the middle line, so it stays
    // outside the mirrored pair.
    return paired({{{{0.014f, eyeLevel - 0.008f}, {0.058f, eyeLevel - 0.002f}, {0.062f, eyeLevel + 0.018f}}, lash}}) +
           leaf({-0.02f, mouthLevel}, {0.02f, mouthLevel}, 0.005f,
                features.woman ? lipRed : flushed(features.skin, 0.8f));
}

} // namespace

Form skullForm(const Figure& figure) {
    // The jaw factor changes widths from 1.61 down, most strongly just above the chin. A jaw of
    // 1.2 widens successive hoops by about 1.10, 1.2, 1.44 and 1.2, and leaves the cheeks and
    // everything above alone.
    const float jaw = figure.features.jaw;
    return {.hoops = {Hoop{1.795f, 0.02f, 0.025f, figure.features.skin},
                      Hoop{1.768f, 0.066f, 0.078f}.ahead(-0.003f).fine(), Hoop{1.725f, 0.082f, 0.096f},
                      Hoop{1.695f, 0.084f, 0.097f}.fine(), Hoop{1.648f, 0.082f, 0.093f}.ahead(0.002f),
                      Hoop{1.61f, 0.074f * std::sqrt(jaw), 0.083f}.ahead(0.011f).fine(),
                      Hoop{1.58f, 0.06f * jaw, 0.068f}.ahead(0.022f),
                      Hoop{1.558f, 0.038f * jaw * jaw, 0.046f}.ahead(0.04f).fine(),
                      Hoop{1.548f, 0.018f * jaw, 0.02f}.ahead(0.056f)},
            .sides = figure.byDetail(16, 6),
            .square = 0.12f,
            .lining = figure.features.skin};
}

void addHead(Figure& figure, Face face) {
    const Features& features = figure.features;
    const float neck = features.woman ? 0.038f : 0.05f;
    // The neck reaches up inside the skull, which hides its top, and is toned darker there as the
    // shadow of the chin.
    figure.add(
        figure.shape({.hoops = {Hoop{1.62f, neck, neck, features.skin}.toned(0.7f),
                                Hoop{1.54f, neck, neck}.toned(0.85f).fine(), Hoop{1.47f, neck * 1.15f, neck * 1.1f}},
                      .sides = figure.byDetail(10, 4)}),
        follows::neck);

    // Kept apart from the finished head, because every print needs the bare skull as its surface.
    const Mesh skull = figure.shape(skullForm(figure));
    if (!figure.isClose()) return figure.addToHead(skull + printed(skull, distantFace(features)));

    Mesh head = skull + printed(skull, paired(eye(features) + brow(features)), 0, 0, faceLift);
    // A covered face keeps its eyes and brows but gets no mouth, mark, nose, whiskers or ears,
    // which could poke through the cloth.
    if (face == Face::Bare)
        head = head + printed(skull, raised(mouth(features)) + mark(features), 0, 0, faceLift) + nose(features) +
               whiskers(figure, skull) +
               paired(figure.ball({0.084f, 1.655f, -0.004f}, {0.009f, 0.025f, 0.015f}, flushed(features.skin, 0.12f)));
    figure.addToHead(head);
}

} // namespace art::figures
