#pragma once

#include "canvas.h"
#include "suits.h"

#include <string>

namespace art {

// Size of every card drawing, portrait, in drawing units.
inline constexpr int kCardWidth = 240;
inline constexpr int kCardHeight = 336;
// Cards are shown 150x210 on a 1080-high screen and kept at that size.
inline constexpr double kCardKeptScale = 150.0 / kCardWidth;
// Corner radius of the card outline.
inline constexpr double kCardRadius = 18;

// Draws the flat modern face of a card (rank 1..13, 13 the ace).
void DrawNewFace(Canvas& canvas, Suit suit, int rank);

// Draws the traditional face of a card: pip layouts, court figures and a large ace.
void DrawClassicFace(Canvas& canvas, Suit suit, int rank);

// Draws a patterned card back in the given base colour.
void DrawBack(Canvas& canvas, Color base, uint32_t seed);

// Writes every face in both styles and the three backs under root; returns the files written.
int WriteCards(const std::string& root);

}  // namespace art
