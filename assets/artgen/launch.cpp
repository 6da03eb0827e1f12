/*
 * Draws the three pictures of the launch screen with cairo and writes them below the asset root.
 * WriteLaunch makes one canvas per picture, hands it to a drawing function, then saves it and
 * counts the result. Each drawing function paints strictly from back to front, so the order of its
 * steps decides what covers what. Nothing mutable is shared between calls, which lets main run
 * this writer on a thread beside the others.
 */
#include "canvas.h"
#include "suits.h"
#include "writers.h"

#include <cmath>

namespace art {

namespace {

const Color kGoldLight = Rgb(255, 226, 120);
const Color kGoldDark = Rgb(196, 128, 24);

// The caller owns the returned pattern and must destroy it. cairo_set_source takes its own
// reference, so that may happen straight after the fill or stroke. The stops run in user
// coordinates from y0 to y1, so pass the top and bottom of the shape being painted, or it shows
// only part of the range.
cairo_pattern_t* GoldGradient(double y0, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.95, 0.72, 0.22);
  cairo_pattern_add_color_stop_rgb(p, 1, kGoldDark.r, kGoldDark.g, kGoldDark.b);
  return p;
}

// The logo: a gold-rimmed medallion holding a glossy spade, with a ribbon reading SPADES.
void DrawLogo(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const double cx = canvas.width() / 2.0, cy = 270, r = 230;

  // The shadow goes down first, 10 lower and 8 larger than the medallion. Its bottom reaches y 518
  // against the rim's 500, while its top at 42 stays hidden behind the rim's 40.
  Circle(cr, cx, cy + 10, r + 8);
  SetColor(cr, Rgb(0, 0, 0, 0.3));
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  cairo_pattern_t* gold = GoldGradient(cy - r, cy + r);
  cairo_set_source(cr, gold);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);
  Circle(cr, cx, cy, r - 18);
  // The inner circle of the gradient sits 60 above the centre, so the light seems to fall from
  // above.
  cairo_pattern_t* inner = cairo_pattern_create_radial(cx, cy - 60, 10, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(inner, 0, 0.16, 0.3, 0.62);
  cairo_pattern_add_color_stop_rgb(inner, 1, 0.04, 0.08, 0.22);
  cairo_set_source(cr, inner);
  cairo_fill(cr);
  cairo_pattern_destroy(inner);
  // The dots gather in one path and are filled together after the loop, which relies on Circle
  // adding to the path. They stand 7.5 degrees apart at radius 198, just inside the blue disc's
  // edge at 212.
  for (int i = 0; i < 48; ++i) {
    double a = i * 2 * M_PI / 48;
    Circle(cr, cx + (r - 32) * cos(a), cy + (r - 32) * sin(a), 3);
  }
  SetColor(cr, Rgb(255, 220, 120, 0.8));
  cairo_fill(cr);

  // The spade, with a gold outline and a glossy upper half.
  cairo_new_path(cr);
  SuitPath(cr, Suit::Spades, cx, cy - 6, 300);
  SetColor(cr, Rgb(255, 214, 100));
  cairo_set_line_width(cr, 14);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The outline is stroked before the fill and keeps the path for it. The fill then covers the
  // inner half of the 14 wide line, leaving about 7 of gold outside the spade.
  cairo_stroke_preserve(cr);
  cairo_pattern_t* body = VerticalGradient(cy - 150, cy + 150, Rgb(58, 62, 76), Rgb(10, 10, 16));
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  // The fill used up the path, so the spade is built again as a clip for the gloss. The outer save
  // and restore confine that clip; without them the ribbon would be cut to the spade as well.
  cairo_save(cr);
  SuitPath(cr, Suit::Spades, cx, cy - 6, 300);
  cairo_clip(cr);
  cairo_new_path(cr);
  // The scale stretches the circle into an ellipse from y 40 to 260. cairo_restore brings back the
  // matrix but keeps the path, so the gradient below is again in unscaled units. It fades to
  // nothing at y 250, before the ellipse ends, so no lower edge shows.
  cairo_save(cr);
  cairo_translate(cr, cx - 40, cy - 120);
  cairo_scale(cr, 1.4, 1);
  Circle(cr, 0, 0, 110);
  cairo_restore(cr);
  cairo_pattern_t* gloss =
      VerticalGradient(cy - 200, cy - 20, Rgb(255, 255, 255, 0.35), Rgb(255, 255, 255, 0));
  cairo_set_source(cr, gloss);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
  cairo_restore(cr);

  // The ribbon.
  const double by = 470, bh = 130, bx = 60, bw = canvas.width() - 120.0;
  // The two notched tails hang 20 lower than the band and run 30 under each of its ends. They must
  // be painted before it so that it hides their straight inner edges.
  cairo_new_path(cr);
  cairo_move_to(cr, bx - 40, by + 20);
  cairo_line_to(cr, bx + 30, by + 20);
  cairo_line_to(cr, bx + 30, by + bh + 20);
  cairo_line_to(cr, bx - 40, by + bh + 20);
  cairo_line_to(cr, bx - 10, by + bh / 2 + 20);
  cairo_close_path(cr);
  cairo_move_to(cr, bx + bw + 40, by + 20);
  cairo_line_to(cr, bx + bw - 30, by + 20);
  cairo_line_to(cr, bx + bw - 30, by + bh + 20);
  cairo_line_to(cr, bx + bw + 40, by + bh + 20);
  cairo_line_to(cr, bx + bw + 10, by + bh / 2 + 20);
  cairo_close_path(cr);
  SetColor(cr, Rgb(130, 16, 30));
  cairo_fill(cr);
  RoundedRect(cr, bx, by, bw, bh, 22);
  cairo_pattern_t* red = VerticalGradient(by, by + bh, Rgb(232, 56, 66), Rgb(150, 18, 34));
  cairo_set_source(cr, red);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(red);
  // The medallion's pattern was released earlier, so the variable takes a new one fitted to the
  // band's height.
  gold = GoldGradient(by, by + bh);
  cairo_set_source(cr, gold);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_pattern_destroy(gold);

  UseFont(cr, Font::SansBold, 104);
  cairo_new_path(cr);
  // The letters are added as a path, not drawn as text, because the gold copy needs both a
  // gradient fill and an outline. This first copy, shifted 4 right and 6 down, is their shadow.
  TextPathCentered(cr, "SPADES", cx + 4, by + bh / 2 + 6);
  SetColor(cr, Rgb(80, 0, 10, 0.6));
  cairo_fill(cr);
  cairo_new_path(cr);
  TextPathCentered(cr, "SPADES", cx, by + bh / 2);
  gold = GoldGradient(by + 20, by + bh - 20);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  SetColor(cr, Rgb(90, 40, 0));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The ring behind the logo: a glow, rays and a dotted gold circle, transparent in the middle.
void DrawLogoCircle(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // One value serves as the centre on both axes and as the outer radius, so the canvas must be
  // square.
  const double c = canvas.width() / 2.0;
  cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, c * 0.5, c, c, c);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.4, 0);
  // The glow peaks a quarter of the way from radius 0.5c to c, at 0.625c, almost exactly under the
  // gold ring at 0.62c. Both end stops are transparent, which keeps the middle and the rim clear.
  cairo_pattern_add_color_stop_rgba(glow, 0.25, 1, 0.85, 0.4, 0.35);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.4, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  for (int i = 0; i < 24; ++i) {
    // Each ray is a triangle 6 degrees wide at its base, and they start 15 degrees apart, leaving
    // gaps of 9.
    double a = i * 2 * M_PI / 24, d = M_PI / 60;
    cairo_move_to(cr, c + c * 0.62 * cos(a - d), c + c * 0.62 * sin(a - d));
    cairo_line_to(cr, c + c * 0.98 * cos(a), c + c * 0.98 * sin(a));
    cairo_line_to(cr, c + c * 0.62 * cos(a + d), c + c * 0.62 * sin(a + d));
    cairo_close_path(cr);
  }
  SetColor(cr, Rgb(255, 230, 150, 0.25));
  cairo_fill(cr);
  Circle(cr, c, c, c * 0.62);
  SetColor(cr, Rgb(255, 214, 100));
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  Circle(cr, c, c, c * 0.58);
  SetColor(cr, Rgb(255, 214, 100, 0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 60; ++i) {
    double a = i * 2 * M_PI / 60;
    // Every fifth dot is twice as large, giving 12 big ones 30 degrees apart, like the hours on a
    // clock.
    Circle(cr, c + c * 0.67 * cos(a), c + c * 0.67 * sin(a), i % 5 == 0 ? 6 : 3);
  }
  SetColor(cr, Rgb(255, 236, 170));
  cairo_fill(cr);
}

// The launch background: deep night blue with light rays and scattered faint suit symbols.
void DrawLaunchBackground(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.width(), h = canvas.height();
  cairo_pattern_t* sky = cairo_pattern_create_radial(w / 2, h * 0.42, 20, w / 2, h / 2, w * 0.7);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.3, 0.6);
  cairo_pattern_add_color_stop_rgb(sky, 0.6, 0.05, 0.1, 0.28);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.02, 0.03, 0.1);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  for (int i = 0; i < 36; ++i) {
    // Rays 5 degrees wide alternate with gaps of 5. Their length of 2000 passes the farthest
    // corner, about 1146 away on a 1920 by 1080 canvas, so their ends stay out of sight.
    double a = i * 2 * M_PI / 36, d = M_PI / 72;
    cairo_move_to(cr, w / 2, h * 0.42);
    cairo_line_to(cr, w / 2 + 2000 * cos(a - d), h * 0.42 + 2000 * sin(a - d));
    cairo_line_to(cr, w / 2 + 2000 * cos(a + d), h * 0.42 + 2000 * sin(a + d));
    cairo_close_path(cr);
  }
  SetColor(cr, Rgb(255, 255, 255, 0.035));
  cairo_fill(cr);
  // A small linear congruential generator with a fixed seed repeats the same scatter on every run.
  // Unsigned overflow wraps by definition, and the top 24 bits divided by 2^24 give a value from 0
  // up to but not including 1. The first draw is about 0.239, which puts the first symbol near x
  // 458 of 1920.
  uint32_t state = 7;
  auto next = [&state]() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / static_cast<double>(1 << 24);
  };
  for (int i = 0; i < 40; ++i) {
    // Each symbol takes five draws in a fixed order: x, y, size, turn and opacity. Adding,
    // dropping or reordering one moves all the symbols after it.
    double x = next() * w, y = next() * h, size = 30 + next() * 90;
    Suit suit = static_cast<Suit>(i % 4);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, (next() - 0.5) * 0.8);
    DrawSuit(cr, suit, 0, 0, size, Rgb(255, 255, 255, 0.04 + 0.04 * next()));
    cairo_restore(cr);
  }
  AddNoise(canvas, 0.015, 5);
}

}  // namespace

int WriteLaunch(const std::string& root) {
  int written = 0;
  // Each is kept at the size the launch screen shows it: 600x480, 720x720; the backdrop, soft
  // throughout, at half the screen.
  Canvas logo(800, 640, 0.75);
  DrawLogo(logo);
  written += logo.Save(root, "Images/Launch/Logo");
  Canvas circle(800, 800, 0.9);
  DrawLogoCircle(circle);
  written += circle.Save(root, "Images/Launch/LogoCircle");
  Canvas background(1920, 1080, 0.5);
  DrawLaunchBackground(background);
  // JPEG has no transparency, which suits the backdrop because the sky covers the whole canvas
  // opaquely first. The other two pictures need their clear surroundings and go through Save.
  written += background.SaveJpeg(root, "Images/Launch/Background");
  return written;
}

}  // namespace art
