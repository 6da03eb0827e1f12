/*
 * Draws small pictures that other art code places inside its own canvases or saves directly.
 * MiniCard paints at a given point and angle on any context, while BadgeMedal fills a whole square
 * canvas in layers: scalloped edge, rim, face, section symbol and tier stars. The medal for
 * section B uses MiniCard for its symbol.
 */
#include "pieces.h"

#include "suits.h"
#include "widgets.h"

namespace art {

namespace {
const Color kWhite = Rgb(255, 255, 255);
}  // namespace

void MiniCard(cairo_t* cr, double cx, double cy, double w, double angle, const char* label,
              Color ink) {
  cairo_save(cr);
  // Moving the origin to the card's centre first makes the rotation turn the card about its
  // middle; the restore undoes both for the caller.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  RoundedRect(cr, -w / 2, -w * 0.7, w, w * 1.4, w * 0.12);
  SetColor(cr, Rgb(252, 252, 252));
  cairo_fill_preserve(cr);
  SetColor(cr, Rgb(60, 70, 90));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  SetColor(cr, ink);
  UseFont(cr, Font::SansBold, w * 0.42);
  TextCentered(cr, label, 0, 0);
  cairo_restore(cr);
}

// A badge medal: a coloured disc in a rim with a section symbol and its tier in stars.
void BadgeMedal(Canvas& c, char section, int tier) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2.0;
  Color rims[] = {Rgb(205, 127, 50), Rgb(192, 198, 208), Rgb(255, 200, 60), Rgb(120, 220, 255)};
  // No range check guards this lookup, so callers must pass a tier from 1 to 4.
  Color rim = rims[tier - 1];
  Color face = section == 'B'   ? Rgb(40, 100, 200)
               : section == 'G' ? Rgb(40, 150, 80)
               : section == 'W' ? Rgb(190, 40, 60)
                                : Rgb(110, 50, 170);
  // Twelve circles, 30 degrees apart, form the scalloped edge. They reach r - 4, and the discs
  // drawn next hide their inner parts.
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    Circle(cr, r + (r - 18) * cos(a), r + (r - 18) * sin(a), 14);
  }
  SetColor(cr, Shade(rim, -0.2));
  cairo_fill(cr);
  GlossDisc(cr, r, r, r - 16, Shade(rim, 0.3), Shade(rim, -0.25), Shade(rim, -0.5), 3);
  GlossDisc(cr, r, r, r - 32, Shade(face, 0.25), Shade(face, -0.3), Rgb(255, 255, 255, 0.7), 2);
  const double s = r * 0.62;
  switch (section) {
    case 'B':
      MiniCard(cr, r - s * 0.2, r - 4, s * 0.55, -0.25, "", kWhite);
      MiniCard(cr, r + s * 0.2, r - 4, s * 0.55, 0.25, "", kWhite);
      DrawSuit(cr, Suit::Spades, r + s * 0.2, r - 4, s * 0.3, Rgb(30, 30, 40));
      break;
    case 'G':
      CheckMark(cr, r, r - 4, s, kWhite);
      break;
    case 'W':
      Trophy(cr, r, r - 2, s * 1.1);
      break;
    default:
      UseFont(cr, Font::SansBold, s * 0.55);
      SetColor(cr, kWhite);
      TextCentered(cr, "NIL", r, r - 6);
      break;
  }
  for (int i = 0; i < tier; ++i) {
    // Centres the row for any tier: two stars sit at -11 and 11, three at -22, 0 and 22.
    Star(cr, r + (i - (tier - 1) / 2.0) * 22, r + r * 0.5, 10, 4.5, Rgb(255, 230, 110));
  }
}

}  // namespace art
