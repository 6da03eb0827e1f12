#include "cards.h"

namespace art {

namespace {

// A four-colour deck: each suit has its own hue, so a glance tells clubs from spades.
Color NewSuitColor(Suit suit) {
  switch (suit) {
    case Suit::Clubs:
      return Rgb(22, 140, 72);
    case Suit::Diamonds:
      return Rgb(24, 104, 210);
    case Suit::Hearts:
      return Rgb(222, 38, 56);
    case Suit::Spades:
      return Rgb(28, 30, 38);
  }
  return Rgb(0, 0, 0);
}

// The rank and a suit symbol stacked in one corner; drawn again turned half round.
void CornerIndex(cairo_t* cr, Suit suit, int rank, Color color) {
  std::string label = RankLabel(rank);
  SetColor(cr, color);
  UseFont(cr, rank == 9 ? Font::SansCondensedBold : Font::SansBold, 58);
  TextCentered(cr, label, 42, 44);
  DrawSuit(cr, suit, 42, 98, 38, color);
}

// A crown silhouette for the court cards, centred on (cx, cy).
void Crown(cairo_t* cr, double cx, double cy, double w, Color color) {
  double h = w * 0.6;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, cy + h / 2);
  cairo_line_to(cr, cx - w / 2, cy - h / 2);
  cairo_line_to(cr, cx - w / 4, cy);
  cairo_line_to(cr, cx, cy - h / 2);
  cairo_line_to(cr, cx + w / 4, cy);
  cairo_line_to(cr, cx + w / 2, cy - h / 2);
  cairo_line_to(cr, cx + w / 2, cy + h / 2);
  cairo_close_path(cr);
  SetColor(cr, color);
  cairo_fill(cr);
  for (int i = -2; i <= 2; i += 2) {
    Circle(cr, cx + i * w / 4, cy - h / 2 - w * 0.07, w * 0.08);
    cairo_fill(cr);
  }
}

}  // namespace

void DrawNewFace(Canvas& canvas, Suit suit, int rank) {
  cairo_t* cr = canvas.cr();
  const double w = kCardWidth, h = kCardHeight;
  Color color = NewSuitColor(suit);

  RoundedRect(cr, 1, 1, w - 2, h - 2, kCardRadius);
  cairo_pattern_t* paper = VerticalGradient(0, h, Rgb(255, 255, 255), Rgb(240, 242, 246));
  cairo_set_source(cr, paper);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(paper);
  SetColor(cr, Rgb(190, 196, 208));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  // A thin suit-coloured band along the left edge is the flat look's signature.
  cairo_save(cr);
  RoundedRect(cr, 1, 1, w - 2, h - 2, kCardRadius);
  cairo_clip(cr);
  Color band = color;
  band.a = 0.08;
  SetColor(cr, band);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
  RoundedRect(cr, 8, 8, w - 16, h - 16, kCardRadius - 6);
  SetColor(cr, Rgb(255, 255, 255, 0.85));
  cairo_fill(cr);

  CornerIndex(cr, suit, rank, color);
  cairo_save(cr);
  cairo_translate(cr, w, h);
  cairo_rotate(cr, M_PI);
  CornerIndex(cr, suit, rank, color);
  cairo_restore(cr);

  const double cx = w / 2, cy = h / 2;
  if (rank == 13) {
    DrawSuit(cr, suit, cx, cy, 150, color);
  } else if (rank >= 10) {
    // Court cards: a suit-coloured medallion with a white crown and letter.
    Circle(cr, cx, cy, 66);
    SetColor(cr, color);
    cairo_fill(cr);
    Circle(cr, cx, cy, 58);
    SetColor(cr, Rgb(255, 255, 255, 0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Crown(cr, cx, cy - 30, rank == 10 ? 36 : (rank == 11 ? 44 : 52), Rgb(255, 214, 90));
    SetColor(cr, Rgb(255, 255, 255));
    UseFont(cr, Font::SansBold, 60);
    TextCentered(cr, RankLabel(rank), cx, cy + 16);
  } else {
    DrawSuit(cr, suit, cx, cy, 118, color);
    // A soft highlight keeps the big symbol from looking like a flat stamp.
    cairo_save(cr);
    SuitPath(cr, suit, cx, cy, 118);
    cairo_clip(cr);
    cairo_pattern_t* gloss =
        VerticalGradient(cy - 60, cy + 40, Rgb(255, 255, 255, 0.28), Rgb(255, 255, 255, 0));
    cairo_set_source(cr, gloss);
    cairo_paint(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
  }
}

}  // namespace art
