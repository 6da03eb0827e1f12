/*
 * Paints the patterned card back and runs the export that draws the deck and saves it under a root
 * folder. WriteCards gives each picture a new canvas, hands it to a face or back painter, then
 * saves it and adds the result to its total. DrawBack works from the bottom up, since later layers
 * cover earlier ones: paper, clipped panel with its pattern, frame lines, medallion, noise.
 */
#include "cards.h"

#include <cmath>

namespace art {

void DrawBack(Canvas& canvas, Color base, uint32_t seed) {
  cairo_t* cr = canvas.cr();
  const double w = kCardWidth, h = kCardHeight;

  // Inset by 1 because a 2-wide stroke reaches 1 to either side of its path, so the outline ends
  // on the canvas edge.
  RoundedRect(cr, 1, 1, w - 2, h - 2, kCardRadius);
  SetColor(cr, Rgb(250, 250, 252));
  cairo_fill_preserve(cr);
  SetColor(cr, Rgb(150, 156, 168));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  const double inset = 12;
  const double ix = inset, iy = inset, iw = w - 2 * inset, ih = h - 2 * inset;
  cairo_save(cr);
  RoundedRect(cr, ix, iy, iw, ih, kCardRadius - 8);
  cairo_clip(cr);
  cairo_pattern_t* fill = cairo_pattern_create_radial(w / 2, h / 2, 10, w / 2, h / 2, h * 0.6);
  Color light = Shade(base, 0.18), dark = Shade(base, -0.35);
  cairo_pattern_add_color_stop_rgb(fill, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, fill);
  cairo_paint(cr);
  cairo_pattern_destroy(fill);

  // A diagonal lattice with small diamonds at its crossings, as on printed casino backs.
  Color line = Shade(base, 0.45);
  line.a = 0.45;
  SetColor(cr, line);
  cairo_set_line_width(cr, 1.4);
  const double step = 18;
  for (double d = -h; d < w + h; d += step) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + h, h);
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d - h, h);
  }
  // One stroke for the whole lattice keeps the see-through colour even where lines cross; separate
  // strokes would build up there.
  cairo_stroke(cr);
  Color dot = Shade(base, 0.6);
  dot.a = 0.7;
  SetColor(cr, dot);
  for (double y = 0; y < h + step; y += step / 2) {
    int row = static_cast<int>(std::lround(y / (step / 2)));
    // Odd rows start half a step in: row 0 has dots at x 0, 18, 36 and row 1 at 9, 27, 45.
    for (double x = (row % 2) * step / 2; x < w + step; x += step) {
      cairo_move_to(cr, x, y - 2.6);
      cairo_line_to(cr, x + 2.6, y);
      cairo_line_to(cr, x, y + 2.6);
      cairo_line_to(cr, x - 2.6, y);
      cairo_close_path(cr);
    }
  }
  cairo_fill(cr);
  // The clip must go before the frame is stroked: the outer frame line runs along the clip's edge
  // and would lose half its width.
  cairo_restore(cr);

  // Inner frame lines.
  RoundedRect(cr, ix + 6, iy + 6, iw - 12, ih - 12, kCardRadius - 12);
  SetColor(cr, Rgb(255, 255, 255, 0.75));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundedRect(cr, ix, iy, iw, ih, kCardRadius - 8);
  SetColor(cr, Shade(base, -0.45));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  // Central medallion with a white spade.
  const double cx = w / 2, cy = h / 2;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 1.25);
  Circle(cr, 0, 0, 54);
  cairo_restore(cr);
  SetColor(cr, Shade(base, -0.25));
  cairo_fill_preserve(cr);
  SetColor(cr, Rgb(255, 255, 255, 0.9));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 1.25);
  Circle(cr, 0, 0, 46);
  cairo_restore(cr);
  SetColor(cr, Rgb(255, 255, 255, 0.5));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  DrawSuit(cr, Suit::Spades, cx, cy, 66, Rgb(255, 255, 255));
  DrawSuit(cr, Suit::Spades, cx, cy - 3, 30, Shade(base, -0.1));
  AddNoise(canvas, 0.02, seed);
}

int WriteCards(const std::string& root) {
  int written = 0;
  for (Suit suit : {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades}) {
    for (int rank = 1; rank <= 13; ++rank) {
      std::string code = CardCode(suit, rank);
      Canvas modern(kCardWidth, kCardHeight, kCardKeptScale);
      DrawNewFace(modern, suit, rank);
      written += modern.Save(root, "Images/Cards/New/" + code);
      Canvas classic(kCardWidth, kCardHeight, kCardKeptScale);
      DrawClassicFace(classic, suit, rank);
      written += classic.Save(root, "Images/Cards/Classic/" + code);
    }
  }
  struct Back {
    const char* name;
    Color base;
  };
  const Back backs[] = {
      {"Blue", Rgb(30, 84, 170)}, {"Red", Rgb(178, 32, 46)}, {"Black", Rgb(44, 47, 56)}};
  // Fixed seeds, 11 to 13 in list order, so a rerun passes the same one for the same back.
  uint32_t seed = 11;
  for (const Back& back : backs) {
    Canvas canvas(kCardWidth, kCardHeight, kCardKeptScale);
    DrawBack(canvas, back.base, seed++);
    written += canvas.Save(root, std::string("Images/Cards/BackofCards/") + back.name + "Back");
  }
  return written;
}

}  // namespace art
