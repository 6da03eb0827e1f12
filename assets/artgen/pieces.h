#pragma once

#include "canvas.h"

namespace art {

// Pictures that several families of art share: the adverts show badges, avatars and cards.

// A small playing card, rotated by `angle`, with an optional label in `ink`.
void MiniCard(cairo_t* cr, double cx, double cy, double w, double angle, const char* label,
              Color ink);

// A badge medal on a square canvas: a disc in a rim with a section symbol and its tier in stars.
void BadgeMedal(Canvas& c, char section, int tier);

// A friendly face for avatar `number` (1..36) on a square canvas.
void DrawAvatar(Canvas& c, int number);

}  // namespace art
