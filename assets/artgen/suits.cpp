/*
 * Builds the four suit symbols as cairo paths and turns suits and ranks into text. DrawSuit goes
 * through SuitPath, which maps a unit box to the wanted place and size before UnitSuit adds the
 * outline. SuitPath paints nothing, so a caller can use the path its own way.
 */
#include "suits.h"

#include <cstdio>

namespace art {

char SuitLetter(Suit suit) {
  switch (suit) {
    case Suit::Clubs:
      return 'C';
    case Suit::Diamonds:
      return 'D';
    case Suit::Hearts:
      return 'H';
    case Suit::Spades:
      return 'S';
  }
  return 'S';
}

namespace {

// The stem of spades and clubs: a narrow neck that flares into a curved foot.
void Stem(cairo_t* cr, double top) {
  cairo_new_sub_path(cr);
  // Goes down the right side and up the left, the same way round as the spade's body, so their
  // windings add up instead of cancelling.
  cairo_move_to(cr, 0.045, top);
  cairo_curve_to(cr, 0.06, 0.33, 0.12, 0.45, 0.24, 0.5);
  cairo_line_to(cr, -0.24, 0.5);
  cairo_curve_to(cr, -0.12, 0.45, -0.06, 0.33, -0.045, top);
  cairo_close_path(cr);
}

// Every symbol is drawn in a unit box centred on the origin, one unit tall.
void UnitSuit(cairo_t* cr, Suit suit) {
  switch (suit) {
    case Suit::Hearts:
      cairo_move_to(cr, 0, 0.5);
      cairo_curve_to(cr, -0.14, 0.32, -0.5, 0.1, -0.5, -0.17);
      cairo_curve_to(cr, -0.5, -0.5, -0.08, -0.56, 0, -0.26);
      cairo_curve_to(cr, 0.08, -0.56, 0.5, -0.5, 0.5, -0.17);
      cairo_curve_to(cr, 0.5, 0.1, 0.14, 0.32, 0, 0.5);
      cairo_close_path(cr);
      break;
    case Suit::Diamonds:
      cairo_move_to(cr, 0, -0.5);
      cairo_curve_to(cr, 0.12, -0.3, 0.24, -0.15, 0.38, 0);
      cairo_curve_to(cr, 0.24, 0.15, 0.12, 0.3, 0, 0.5);
      cairo_curve_to(cr, -0.12, 0.3, -0.24, 0.15, -0.38, 0);
      cairo_curve_to(cr, -0.24, -0.15, -0.12, -0.3, 0, -0.5);
      cairo_close_path(cr);
      break;
    case Suit::Spades:
      cairo_move_to(cr, 0, -0.5);
      cairo_curve_to(cr, 0.14, -0.3, 0.5, -0.1, 0.5, 0.14);
      cairo_curve_to(cr, 0.5, 0.4, 0.16, 0.44, 0.02, 0.22);
      cairo_line_to(cr, -0.02, 0.22);
      cairo_curve_to(cr, -0.16, 0.44, -0.5, 0.4, -0.5, 0.14);
      cairo_curve_to(cr, -0.5, -0.1, -0.14, -0.3, 0, -0.5);
      cairo_close_path(cr);
      Stem(cr, 0.15);
      break;
    case Suit::Clubs:
      Circle(cr, 0, -0.25, 0.235);
      Circle(cr, -0.255, 0.09, 0.235);
      Circle(cr, 0.255, 0.09, 0.235);
      // The lower lobes stop at x = -0.02 and 0.02; this circle closes the gap between them.
      Circle(cr, 0, 0.02, 0.14);
      Stem(cr, 0.05);
      break;
  }
}

}  // namespace

void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  UnitSuit(cr, suit);
  // Restoring drops the scale but keeps the path, which isn't part of cairo's saved state.
  cairo_restore(cr);
}

void DrawSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, Color color) {
  cairo_new_path(cr);
  SuitPath(cr, suit, cx, cy, size);
  SetColor(cr, color);
  // Clubs and spades are made of overlapping pieces, and the even-odd rule would leave holes where
  // two of them overlap.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

std::string RankLabel(int rank) {
  static const char* labels[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  // Guards the table index: rank 1 reads entry 0 and rank 13 entry 12.
  if (rank < 1 || rank > 13) return "?";
  return labels[rank - 1];
}

std::string CardCode(Suit suit, int rank) {
  char code[8];
  std::snprintf(code, sizeof code, "%c%02d", SuitLetter(suit), rank);
  return code;
}

}  // namespace art
