/*
 * Draws the pictures for the spades-broken effect: a caption ribbon, a single shard and a full
 * burst. Shard and Spark are the building blocks; the burst scatters them around a circle with a
 * fixed random seed, so repeated runs of the same build give the same picture.
 */
#include "canvas.h"
#include "suits.h"
#include "widgets.h"
#include "writers.h"

#include <random>
#include <string>

namespace art {

namespace {

// A jagged dark fragment of the spade, lit on one edge.
void ShardPath(cairo_t* cr, double cx, double cy, double size, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, -size * 0.5, size * 0.3);
  cairo_line_to(cr, -size * 0.1, -size * 0.5);
  cairo_line_to(cr, size * 0.5, -size * 0.1);
  cairo_line_to(cr, size * 0.15, size * 0.45);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// The outline is stroked after the fill so that it stays visible, and its width follows the size,
// so small and large shards look alike.
void Shard(cairo_t* cr, double cx, double cy, double size, double angle) {
  ShardPath(cr, cx, cy, size, angle);
  SetColor(cr, Rgb(36, 38, 52));
  cairo_fill_preserve(cr);
  SetColor(cr, Rgb(255, 255, 255, 0.85));
  cairo_set_line_width(cr, size * 0.08);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The glow fades from white through the colour to fully transparent at r, the same radius as the
// filled circle, so no hard edge shows.
void Spark(cairo_t* cr, double cx, double cy, double r, Color color) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0.35, color.r, color.g, color.b, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, color.r, color.g, color.b, 0);
  cairo_set_source(cr, glow);
  Circle(cr, cx, cy, r);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

}  // namespace

int WriteSpadesBrokenExtras(const std::string& root) {
  int n = 0;
  auto save = [&](Canvas& c, const std::string& path) { n += c.Save(root, path); };
  {
    // The caption in the game's own words on a dark ribbon.
    Canvas c(960, 200);
    cairo_t* cr = c.cr();
    // The points at x 46 and 914 are pulled in by 40 to cut a notch into each end of the ribbon.
    cairo_move_to(cr, 6, 40);
    cairo_line_to(cr, 954, 40);
    cairo_line_to(cr, 914, 100);
    cairo_line_to(cr, 954, 160);
    cairo_line_to(cr, 6, 160);
    cairo_line_to(cr, 46, 100);
    cairo_close_path(cr);
    SetColor(cr, Rgb(20, 22, 34, 0.85));
    cairo_fill_preserve(cr);
    SetColor(cr, Rgb(255, 214, 90));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    UseFont(cr, Font::SansBold, 84);
    cairo_new_path(cr);
    TextPathCentered(cr, "Spades Broken!", 480, 100);
    SetColor(cr, Rgb(40, 10, 0));
    cairo_set_line_width(cr, 12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Outline first, fill second: the gradient covers the inner half of the 12-unit stroke and
    // leaves about 6 around the letters. The path must survive the stroke for that fill.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = VerticalGradient(50, 150, Rgb(255, 240, 150), Rgb(240, 130, 20));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    save(c, "Images/SpadesBroken/Banner");
  }
  {
    Canvas c(48, 48);
    Shard(c.cr(), 24, 24, 38, 0.3);
    save(c, "Images/SpadesBroken/Shard");
  }
  {
    // The whole burst at once: sparks and shards flung out from the centre.
    Canvas c(640, 640);
    cairo_t* cr = c.cr();
    std::mt19937 rng(5);
    // The three distributions share one generator, so adding, removing or reordering a draw
    // changes the rest of the burst.
    std::uniform_real_distribution<double> jitter(-0.15, 0.15), reach(150, 300), size(14, 30);
    for (int i = 0; i < 28; ++i) {
      double a = i * 2 * M_PI / 28 + jitter(rng), d = reach(rng);
      double x = 320 + d * cos(a), y = 320 + d * sin(a);
      // The trail starts 90 short of the tip. With a reach of 150 to 300 it begins 60 to 210 from
      // the centre, leaving the middle open.
      cairo_move_to(cr, 320 + (d - 90) * cos(a), 320 + (d - 90) * sin(a));
      cairo_line_to(cr, x, y);
      SetColor(cr, Rgb(255, 220, 120, 0.5));
      cairo_set_line_width(cr, 4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      // Multiples of 3 become shards, turned along their ray: 10 shards and 18 sparks out of 28.
      if (i % 3 == 0) {
        Shard(cr, x, y, size(rng) * 1.4, a);
      } else {
        Spark(cr, x, y, size(rng), i % 2 ? Rgb(255, 200, 80) : Rgb(255, 140, 60));
      }
    }
    save(c, "Images/SpadesBroken/Burst");
  }
  return n;
}

}  // namespace art
