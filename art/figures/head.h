// Heads: the face with its features, and hair.
#pragma once

#include "figures/figure.h"

namespace art::figures {

constexpr float eyeLevel = 1.672f;

// The bare skull, which hoods and masks are cut to.
Form skullForm(const Figure& figure);

// Neck, skull, ears and face. A covered face shows only its eyes and brows.
enum class Face { Bare, Covered };
void addHead(Figure& figure, Face face = Face::Bare);

// Hair that lies on the skull from the hairline up.
void addCloseHair(Figure& figure);
// Swept up into wings and a high bun, with a comb and a fan of pins.
void addCourtHair(Figure& figure);
void addPonytail(Figure& figure);

} // namespace art::figures
