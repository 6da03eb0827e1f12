#include "canvas.h"
#include "suits.h"
#include "writers.h"

#include <cmath>

namespace art {

namespace {

// The table is laid out on a 1920x1080 screen; its picture is drawn at a fraction of that and
// stretched when drawn. The cloth has no sharp detail, so a quarter of the pixels look the same
// through the renderer's filtering, and the file is a fraction of the size.
constexpr int kLayoutWidth = 1920, kLayoutHeight = 1080;
constexpr double kPictureScale = 0.5;

// Draws a felt table: a lit centre, a faint printed suit pattern, a table line and a vignette.
void DrawTable(Canvas& canvas, Color base, uint32_t seed) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_scale(cr, kPictureScale, kPictureScale);
  const double w = kLayoutWidth, h = kLayoutHeight;
  const double cx = w / 2, cy = h / 2;

  cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy * 0.9, 0, cx, cy, w * 0.65);
  Color mid = Shade(base, 0.12), edge = Shade(base, -0.42);
  cairo_pattern_add_color_stop_rgb(light, 0, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(light, 0.55, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(light, 1, edge.r, edge.g, edge.b);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);

  // A damask of tiny suit symbols, barely darker than the cloth.
  Color ink = Shade(base, -0.5);
  ink.a = 0.07;
  const double step = 96;
  int row = 0;
  for (double y = step / 2; y < h + step; y += step / 2, ++row) {
    for (double x = (row % 2) * step / 2; x < w + step; x += step) {
      Suit suit = static_cast<Suit>((row + static_cast<int>(x / step)) % 4);
      DrawSuit(cr, suit, x, y, 22, ink);
    }
  }

  // The printed line of the playing area.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 0.5);
  Circle(cr, 0, 0, w * 0.36);
  cairo_restore(cr);
  Color ring = Shade(base, 0.35);
  ring.a = 0.16;
  SetColor(cr, ring);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 0.5);
  Circle(cr, 0, 0, w * 0.36 - 18);
  cairo_restore(cr);
  ring.a = 0.08;
  SetColor(cr, ring);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  DrawSuit(cr, Suit::Spades, cx, cy, 180, Color{ring.r, ring.g, ring.b, 0.07});

  cairo_pattern_t* vignette = cairo_pattern_create_radial(cx, cy, h * 0.45, cx, cy, w * 0.62);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.4);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
  cairo_restore(cr);

  AddNoise(canvas, 0.035, seed);
}

}  // namespace

int WriteTables(const std::string& root) {
  // One light cloth, tinted by the table colour when drawn.
  Canvas canvas(static_cast<int>(kLayoutWidth * kPictureScale),
                static_cast<int>(kLayoutHeight * kPictureScale));
  DrawTable(canvas, Rgb(236, 236, 236), 105);
  return canvas.SaveJpeg(root, "Images/Table/Felt") ? 1 : 0;
}

}  // namespace art
