#pragma once

#include "canvas.h"

#include <string>

namespace art {

// The four suits in the order of their code letters C, D, H, S.
enum class Suit { Clubs, Diamonds, Hearts, Spades };

// The code letter of a suit ("C", "D", "H" or "S").
char SuitLetter(Suit suit);

// Adds the suit symbol, centred on (cx, cy) and `size` pixels tall, to the path.
void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double size);

// Fills the suit symbol in a colour.
void DrawSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, Color color);

// The printed rank of a two-digit rank code: "01" is "2" ... "09" is "10", "10".."13" J Q K A.
std::string RankLabel(int rank);

// The card code of a suit and rank 1..13, for example "S13".
std::string CardCode(Suit suit, int rank);

}  // namespace art
