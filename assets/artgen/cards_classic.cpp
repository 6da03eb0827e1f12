/*
 * Paints the traditional card faces: paper and two corner indices first, then a centre chosen by
 * rank. Ranks 1 to 9 place rank + 1 pips from a table of fractions, 10 to 12 draw a court figure
 * twice, the second time turned half round, and 13 draws the ace. The turned parts are drawn by
 * the same code as the upright ones under a rotated coordinate system, so the helpers deal only
 * with the upright case. Shapes are laid over one another in painting order, and many coordinates
 * are literals that assume a 240 by 336 card.
 */
#include "cards.h"

#include <cmath>
#include <utility>
#include <vector>

namespace art {

namespace {

const Color kInk = Rgb(34, 30, 28);
const Color kGold = Rgb(232, 183, 48);
const Color kSkin = Rgb(246, 208, 170);

// The traditional two-colour deck: red hearts and diamonds, black clubs and spades.
Color ClassicSuitColor(Suit suit) {
  return (suit == Suit::Hearts || suit == Suit::Diamonds) ? Rgb(196, 18, 42) : Rgb(22, 22, 26);
}

// Places the index for the top left corner only; the caller repeats it after a half turn, which
// sends the label from (28, 34) to (212, 302). Rank 9 is the ten, whose wider label gets the
// condensed font.
void CornerIndex(cairo_t* cr, Suit suit, int rank, Color color) {
  SetColor(cr, color);
  UseFont(cr, rank == 9 ? Font::SerifCondensedBold : Font::SerifBold, 40);
  TextCentered(cr, RankLabel(rank), 28, 34);
  DrawSuit(cr, suit, 28, 70, 28, color);
}

// Pip positions of the number cards, as fractions of the pip area: the layout of real cards.
std::vector<std::pair<double, double>> PipLayout(int count) {
  // The argument is the number of pips, not the rank. Fractions run from 0 at the left or top to 1
  // at the right or bottom, and the caller turns pips below the middle upside down.
  const double L = 0, M = 0.5, R = 1;
  switch (count) {
    case 2:
      return {{M, 0}, {M, 1}};
    case 3:
      return {{M, 0}, {M, 0.5}, {M, 1}};
    case 4:
      return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
    case 5:
      return {{L, 0}, {R, 0}, {M, 0.5}, {L, 1}, {R, 1}};
    case 6:
      return {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 7:
      // The single pip at 0.25 has no partner at 0.75, so a seven looks different when the card is
      // turned round.
      return {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 8:
      return {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {M, 0.75}, {L, 1}, {R, 1}};
    case 9:
      return {{L, 0},       {R, 0},       {L, 1.0 / 3}, {R, 1.0 / 3}, {M, 0.5},
              {L, 2.0 / 3}, {R, 2.0 / 3}, {L, 1},       {R, 1}};
    case 10:
      // The middle pips sit halfway between two side rows: 1/6 lies between 0 and 1/3, and 5/6
      // between 2/3 and 1.
      return {{L, 0},       {R, 0},       {M, 1.0 / 6}, {L, 1.0 / 3}, {R, 1.0 / 3},
              {L, 2.0 / 3}, {R, 2.0 / 3}, {M, 5.0 / 6}, {L, 1},       {R, 1}};
  }
  // Other counts give an empty list, so the caller's loop draws no pips.
  return {};
}

void Pip(cairo_t* cr, Suit suit, double x, double y, double size, bool flipped, Color color) {
  cairo_save(cr);
  // Moving to the pip's centre before rotating makes it turn in place; rotating about the card's
  // origin would throw it off the card.
  cairo_translate(cr, x, y);
  if (flipped) cairo_rotate(cr, M_PI);
  DrawSuit(cr, suit, 0, 0, size, color);
  cairo_restore(cr);
}

// Strokes the current path in ink after filling it with a colour, like a printed woodcut.
void FillInk(cairo_t* cr, Color fill) {
  SetColor(cr, fill);
  // The path has to survive the fill so the same shape can be outlined. The stroke then clears it
  // and leaves ink as the current colour and 1.6 as the line width, so callers set their own
  // before drawing anything else.
  cairo_fill_preserve(cr);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// Robe colours by suit, so the twelve court cards do not all look alike.
std::pair<Color, Color> RobeColors(Suit suit, int rank) {
  Color red = Rgb(196, 32, 44), blue = Rgb(36, 74, 156), black = Rgb(40, 40, 46);
  bool redSuit = suit == Suit::Hearts || suit == Suit::Diamonds;
  Color main = redSuit ? red : blue;
  // Queens take the opposite bright colour as trim, kings take black. A queen of hearts gets a red
  // robe with blue trim, a king of spades a blue robe with black trim.
  Color second = rank == 11 ? (redSuit ? blue : red) : black;
  // Jacks swap the pair, giving red suits a black robe with red trim. For black suits the swap
  // gives black with blue, and the next line turns the robe red. Hearts and diamonds share their
  // colours, as do clubs and spades.
  if (rank == 10) std::swap(main, second);
  if (rank == 10 && !redSuit) main = red;
  return {main, second};
}

// Draws the upper half of a court figure in the box x 44..196, y 40..168.
void CourtHalf(cairo_t* cr, Suit suit, int rank, Color suitColor) {
  // Layers go from back to front: hair, robe, collar, head, then headgear and what the figure
  // holds. Moving the hair after the robe or head would cover them.
  auto [robe, trim] = RobeColors(suit, rank);
  const double cx = 120;

  // Long hair of the queen falls behind the shoulders.
  if (rank == 11) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 24, 84);
    cairo_curve_to(cr, cx - 34, 110, cx - 34, 130, cx - 26, 140);
    cairo_line_to(cr, cx + 26, 140);
    cairo_curve_to(cr, cx + 34, 130, cx + 34, 110, cx + 24, 84);
    cairo_close_path(cr);
    FillInk(cr, Rgb(214, 160, 60));
  }

  // Robe with rounded shoulders, a gold collar and a central band.
  cairo_new_path(cr);
  // The hem at 172 lies past the card's middle at 168, so the clip set by CourtCard cuts it off
  // and no hem outline shows at the join.
  cairo_move_to(cr, 60, 172);
  cairo_curve_to(cr, 62, 140, 70, 124, 96, 120);
  cairo_line_to(cr, 144, 120);
  cairo_curve_to(cr, 170, 124, 178, 140, 180, 172);
  cairo_close_path(cr);
  FillInk(cr, robe);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - 12, 124, 24, 48);
  FillInk(cr, trim);
  cairo_new_path(cr);
  cairo_move_to(cr, 96, 120);
  cairo_line_to(cr, cx, 146);
  cairo_line_to(cr, 144, 120);
  cairo_line_to(cr, 134, 118);
  cairo_line_to(cr, cx, 132);
  cairo_line_to(cr, 106, 118);
  cairo_close_path(cr);
  FillInk(cr, kGold);
  for (int i = 0; i < 3; ++i) {
    Circle(cr, cx, 152 + i * 7, 2.2);
    SetColor(cr, kGold);
    cairo_fill(cr);
  }

  // Neck and head.
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - 7, 108, 14, 14);
  FillInk(cr, kSkin);
  Circle(cr, cx, 94, 19);
  FillInk(cr, kSkin);
  SetColor(cr, kInk);
  Circle(cr, cx - 7, 92, 2);
  Circle(cr, cx + 7, 92, 2);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_new_path(cr);
  // Cairo's y axis points down, so angles between 0 and pi trace the lower side of the circle and
  // the mouth curves into a smile.
  cairo_arc(cr, cx, 99, 6, 0.2 * M_PI, 0.8 * M_PI);
  cairo_stroke(cr);

  if (rank == 12) {
    // The king: a full beard and a tall pointed crown.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 18, 98);
    cairo_curve_to(cr, cx - 18, 122, cx - 6, 130, cx, 132);
    cairo_curve_to(cr, cx + 6, 130, cx + 18, 122, cx + 18, 98);
    cairo_curve_to(cr, cx + 10, 106, cx - 10, 106, cx - 18, 98);
    cairo_close_path(cr);
    FillInk(cr, Rgb(236, 234, 228));
    cairo_new_path(cr);
    // The crown's base at y 80 overlaps the head, whose top is at 75, so no gap shows between
    // them.
    cairo_move_to(cr, cx - 20, 80);
    cairo_line_to(cr, cx - 22, 56);
    cairo_line_to(cr, cx - 11, 68);
    cairo_line_to(cr, cx, 50);
    cairo_line_to(cr, cx + 11, 68);
    cairo_line_to(cr, cx + 22, 56);
    cairo_line_to(cr, cx + 20, 80);
    cairo_close_path(cr);
    FillInk(cr, kGold);
    Circle(cr, cx, 72, 3.5);
    SetColor(cr, suitColor);
    cairo_fill(cr);
    // A sword held upright at the side.
    cairo_new_path(cr);
    cairo_rectangle(cr, 160, 52, 6, 92);
    FillInk(cr, Rgb(214, 220, 228));
    cairo_new_path(cr);
    cairo_rectangle(cr, 150, 140, 26, 6);
    FillInk(cr, kGold);
  } else if (rank == 11) {
    // The queen: a low crown with round jewels and a flower.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 19, 80);
    cairo_line_to(cr, cx - 19, 66);
    cairo_line_to(cr, cx - 9, 72);
    cairo_line_to(cr, cx, 62);
    cairo_line_to(cr, cx + 9, 72);
    cairo_line_to(cr, cx + 19, 66);
    cairo_line_to(cr, cx + 19, 80);
    cairo_close_path(cr);
    FillInk(cr, kGold);
    for (int i = -1; i <= 1; ++i) {
      // Jewels sit 2 above the crown's three tips: x 101, 120 and 139, with y 64, 60 and 64.
      Circle(cr, cx + i * 19 * (i == 0 ? 0 : 1), i == 0 ? 60 : 64, 3.5);
      FillInk(cr, Rgb(250, 250, 250));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 82, 150);
    cairo_line_to(cr, 78, 110);
    SetColor(cr, Rgb(40, 120, 60));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Five petals stand 72 degrees apart around (78, 104). The stem is drawn before them and the
    // gold centre after, so both joins are hidden.
    for (int i = 0; i < 5; ++i) {
      double a = i * 2 * M_PI / 5;
      Circle(cr, 78 + 7 * cos(a), 104 + 7 * sin(a), 5);
      FillInk(cr, suitColor);
    }
    Circle(cr, 78, 104, 4);
    FillInk(cr, kGold);
  } else {
    // The jack: a brimmed cap with a feather, short hair and a halberd.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 20, 92);
    cairo_curve_to(cr, cx - 26, 100, cx - 24, 108, cx - 18, 110);
    cairo_line_to(cr, cx - 16, 92);
    cairo_close_path(cr);
    FillInk(cr, Rgb(140, 84, 40));
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 20, 92);
    cairo_curve_to(cr, cx + 26, 100, cx + 24, 108, cx + 18, 110);
    cairo_line_to(cr, cx + 16, 92);
    cairo_close_path(cr);
    FillInk(cr, Rgb(140, 84, 40));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 26, 84);
    cairo_curve_to(cr, cx - 20, 60, cx + 20, 60, cx + 26, 84);
    cairo_close_path(cr);
    FillInk(cr, robe);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 28, 80, 56, 6);
    FillInk(cr, kGold);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 12, 70);
    cairo_curve_to(cr, cx + 30, 50, cx + 44, 52, cx + 50, 46);
    cairo_curve_to(cr, cx + 44, 62, cx + 30, 66, cx + 16, 74);
    cairo_close_path(cr);
    FillInk(cr, Rgb(250, 250, 250));
    cairo_new_path(cr);
    // The shaft comes before the blade, which then covers its upper end.
    cairo_rectangle(cr, 74, 60, 5, 90);
    FillInk(cr, Rgb(150, 100, 60));
    cairo_new_path(cr);
    cairo_move_to(cr, 76, 48);
    cairo_line_to(cr, 86, 66);
    cairo_line_to(cr, 76, 74);
    cairo_line_to(cr, 66, 66);
    cairo_close_path(cr);
    FillInk(cr, Rgb(214, 220, 228));
  }
  DrawSuit(cr, suit, 62, 58, 22, suitColor);
}

void CourtCard(cairo_t* cr, Suit suit, int rank, Color color) {
  // The box is centred on (120, 168), the card's own centre. The half turn maps it onto itself
  // only while that holds.
  const double x = 44, y = 40, w = 152, h = 256;
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  SetColor(cr, Rgb(250, 240, 214));
  cairo_fill(cr);
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    if (half == 1) {
      // Together these map (x, y) to (240 - x, 336 - y), so the band from y 40 to 168 lands on 168
      // to 296. The numbers are the card's width and height and must change with them.
      cairo_translate(cr, 240, 336);
      cairo_rotate(cr, M_PI);
    }
    // The rectangle is set after the transform, so the clip turns with its half. Restoring at the
    // end of the pass lifts it; otherwise the second half would be limited to the overlap with the
    // first.
    cairo_rectangle(cr, x, y, w, h / 2);
    cairo_clip(cr);
    CourtHalf(cr, suit, rank, color);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + h / 2);
  cairo_line_to(cr, x + w, y + h / 2);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_rectangle(cr, x, y, w, h);
  SetColor(cr, color);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void AceCard(cairo_t* cr, Suit suit, Color color) {
  const double cx = 120, cy = 168;
  if (suit == Suit::Spades) {
    // The ace of spades carries the deck's ornament: a ring of dots and a double circle.
    Circle(cr, cx, cy, 78);
    SetColor(cr, color);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Circle(cr, cx, cy, 71);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 0; i < 36; ++i) {
      // 36 dots stand 10 degrees apart on a radius of 86, just outside the circle of radius 78.
      double a = i * 2 * M_PI / 36;
      Circle(cr, cx + 86 * cos(a), cy + 86 * sin(a), 2.2);
      cairo_fill(cr);
    }
    DrawSuit(cr, suit, cx, cy, 118, color);
    // This is the paper colour used in DrawClassicFace, so the middle spade looks cut out of the
    // big one. Change the two together.
    DrawSuit(cr, suit, cx, cy - 6, 40, Rgb(252, 249, 240));
    DrawSuit(cr, suit, cx, cy - 6, 28, color);
  } else {
    DrawSuit(cr, suit, cx, cy, 92, color);
  }
}

}  // namespace

void DrawClassicFace(Canvas& canvas, Suit suit, int rank) {
  cairo_t* cr = canvas.cr();
  const double w = kCardWidth, h = kCardHeight;
  Color color = ClassicSuitColor(suit);

  RoundedRect(cr, 1, 1, w - 2, h - 2, kCardRadius);
  SetColor(cr, Rgb(252, 249, 240));
  cairo_fill_preserve(cr);
  SetColor(cr, Rgb(120, 112, 100));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  CornerIndex(cr, suit, rank, color);
  cairo_save(cr);
  cairo_translate(cr, w, h);
  cairo_rotate(cr, M_PI);
  CornerIndex(cr, suit, rank, color);
  cairo_restore(cr);

  // The ace must be tested first, as 13 would also pass the court card test below.
  if (rank == 13) {
    AceCard(cr, suit, color);
  } else if (rank >= 10) {
    CourtCard(cr, suit, rank, color);
  } else {
    const double left = 78, right = 162, top = 64, bottom = 272;
    for (auto [fx, fy] : PipLayout(rank + 1)) {
      // Example: the second row of a seven, (0.5, 0.25), lands at (120, 116). Pips at exactly 0.5
      // stay upright; only those below the middle are turned.
      Pip(cr, suit, left + fx * (right - left), top + fy * (bottom - top), 44, fy > 0.5, color);
    }
  }
}

}  // namespace art
