/*
 * Paints panels, discs and icons straight onto a cairo context, with the icons laid out as
 * fractions of the size they are given. The panels and the disc share FillAndOutline for their
 * body, and the glossy ones then lay a translucent white highlight over it. Speaker borrows Cross
 * for its muted state, and Trophy finishes with a Star. Colours, line widths and caps set here
 * stay on the context afterwards, so a caller that needs its old settings must save and restore
 * them.
 */
#include "widgets.h"

#include <algorithm>

namespace art {

namespace {

// Fills the current path with a vertical gradient from y0 to y1 and outlines it when a border
// width is given; the path is used up either way.
void FillAndOutline(cairo_t* cr, double y0, double y1, Color top, Color bottom, Color border,
                    double borderWidth) {
  cairo_pattern_t* fill = VerticalGradient(y0, y1, top, bottom);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours can be released here.
  cairo_pattern_destroy(fill);
  if (borderWidth > 0) {
    SetColor(cr, border);
    cairo_set_line_width(cr, borderWidth);
    // The stroke is centred on the edge, so half the border lies outside the shape: a width of 4
    // adds 2 on each side.
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

}  // namespace

void GlossPanel(cairo_t* cr, double x, double y, double w, double h, double r, Color top,
                Color bottom, Color border, double borderWidth) {
  RoundedRect(cr, x, y, w, h, r);
  FillAndOutline(cr, y, y + h, top, bottom, border, borderWidth);
  // Keeps the highlight clear of the border. With h = 100 and a border of 4 the inset is 6, and
  // the highlight is (100 - 12) * 0.45 = 39.6 tall. Panels must be larger than twice the inset
  // both ways, or the highlight's size turns negative.
  double inset = borderWidth + 2;
  RoundedRect(cr, x + inset, y + inset, w - 2 * inset, (h - 2 * inset) * 0.45,
              std::max(1.0, r - inset));
  cairo_pattern_t* gloss =
      VerticalGradient(y, y + h * 0.5, Rgb(255, 255, 255, 0.28), Rgb(255, 255, 255, 0.02));
  cairo_set_source(cr, gloss);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
}

void FlatPanel(cairo_t* cr, double x, double y, double w, double h, double r, Color top,
               Color bottom, Color border, double borderWidth) {
  RoundedRect(cr, x, y, w, h, r);
  FillAndOutline(cr, y, y + h, top, bottom, border, borderWidth);
}

void GlossDisc(cairo_t* cr, double cx, double cy, double r, Color top, Color bottom, Color border,
               double borderWidth) {
  Circle(cr, cx, cy, r);
  FillAndOutline(cr, cy - r, cy + r, top, bottom, border, borderWidth);
  cairo_save(cr);
  // Squashes a circle into the highlight ellipse. For r = 100 it is 150 wide and reaches from
  // 86.25 to 3.75 above the centre, so it stays in the upper half.
  cairo_translate(cr, cx, cy - r * 0.45);
  cairo_scale(cr, 1, 0.55);
  Circle(cr, 0, 0, r * 0.75);
  cairo_restore(cr);
  SetColor(cr, Rgb(255, 255, 255, 0.22));
  cairo_fill(cr);
}

void CheckMark(cairo_t* cr, double cx, double cy, double size, Color color) {
  cairo_new_path(cr);
  // The points span 0.86 of the size, and the round caps add 0.08 at each end, which brings the
  // mark to about the full size.
  cairo_move_to(cr, cx - size * 0.42, cy + size * 0.02);
  cairo_line_to(cr, cx - size * 0.12, cy + size * 0.3);
  cairo_line_to(cr, cx + size * 0.44, cy - size * 0.3);
  SetColor(cr, color);
  cairo_set_line_width(cr, size * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Cross(cairo_t* cr, double cx, double cy, double size, Color color) {
  double d = size * 0.38;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - d, cy - d);
  cairo_line_to(cr, cx + d, cy + d);
  // Both bars go into one path and one stroke, so a translucent colour isn't laid twice where they
  // meet.
  cairo_move_to(cr, cx + d, cy - d);
  cairo_line_to(cr, cx - d, cy + d);
  SetColor(cr, color);
  cairo_set_line_width(cr, size * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Speaker(cairo_t* cr, double cx, double cy, double size, bool on, Color color) {
  double s = size / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.8, cy - s * 0.28);
  cairo_line_to(cr, cx - s * 0.4, cy - s * 0.28);
  cairo_line_to(cr, cx + s * 0.1, cy - s * 0.7);
  cairo_line_to(cr, cx + s * 0.1, cy + s * 0.7);
  cairo_line_to(cr, cx - s * 0.4, cy + s * 0.28);
  cairo_line_to(cr, cx - s * 0.8, cy + s * 0.28);
  cairo_close_path(cr);
  SetColor(cr, color);
  cairo_fill(cr);
  cairo_set_line_width(cr, size * 0.07);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (on) {
    for (int i = 1; i <= 2; ++i) {
      cairo_new_path(cr);
      // The arcs are centred on the cone's mouth and open to the right, 45 degrees either way,
      // with radii of 0.58 and 0.86 of s.
      cairo_arc(cr, cx + s * 0.1, cy, s * (0.3 + 0.28 * i), -M_PI / 4, M_PI / 4);
      cairo_stroke(cr);
    }
  } else {
    // Sits to the right of the cone, where the waves would be, and sets its own line width.
    Cross(cr, cx + s * 0.55, cy, s * 0.8, color);
  }
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, Color color) {
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Starts at the top, since y grows downwards, and turns 36 degrees a step. Even steps give the
    // five tips and odd ones the notches between them. The first line_to acts as a move_to because
    // the path is empty.
    double a = -M_PI / 2 + i * M_PI / 5;
    double r = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + r * cos(a), cy + r * sin(a));
  }
  cairo_close_path(cr);
  SetColor(cr, color);
  cairo_fill(cr);
}

void ArrowDown(cairo_t* cr, double cx, double cy, double w, double h, Color color) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.22, cy - h / 2);
  cairo_line_to(cr, cx + w * 0.22, cy - h / 2);
  // The shaft is 0.44 of the width and fills the upper half; the head takes the lower half, down
  // to the tip.
  cairo_line_to(cr, cx + w * 0.22, cy);
  cairo_line_to(cr, cx + w / 2, cy);
  cairo_line_to(cr, cx, cy + h / 2);
  cairo_line_to(cr, cx - w / 2, cy);
  cairo_line_to(cr, cx - w * 0.22, cy);
  cairo_close_path(cr);
  SetColor(cr, color);
  cairo_fill_preserve(cr);
  SetColor(cr, Rgb(0, 0, 0, 0.35));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Padlock(cairo_t* cr, double cx, double cy, double size, Color color) {
  double s = size / 2;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - s * 0.15, s * 0.45, M_PI, 2 * M_PI);
  SetColor(cr, color);
  cairo_set_line_width(cr, s * 0.18);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.45, cy - s * 0.15);
  // The legs end at cy, below the body's top edge at cy - 0.05 * s, so the body drawn next hides
  // their ends.
  cairo_line_to(cr, cx - s * 0.45, cy);
  cairo_move_to(cr, cx + s * 0.45, cy - s * 0.15);
  cairo_line_to(cr, cx + s * 0.45, cy);
  cairo_stroke(cr);
  RoundedRect(cr, cx - s * 0.7, cy - s * 0.05, s * 1.4, s * 1.0, s * 0.15);
  cairo_fill(cr);
  Circle(cr, cx, cy + s * 0.38, s * 0.13);
  SetColor(cr, Rgb(0, 0, 0, 0.45));
  cairo_fill(cr);
}

void Trophy(cairo_t* cr, double cx, double cy, double size) {
  double s = size / 2;
  Color gold = Rgb(250, 200, 60), dark = Rgb(180, 120, 20);
  cairo_new_path(cr);
  cairo_arc(cr, cx - s * 0.55, cy - s * 0.45, s * 0.25, M_PI / 2, 3 * M_PI / 2);
  // cairo_arc joins the current point to its start, so a straight line links the two handles at cy
  // - 0.7 * s. The opaque cup painted afterwards covers it, which is why the handles must come
  // first.
  cairo_arc(cr, cx + s * 0.55, cy - s * 0.45, s * 0.25, -M_PI / 2, M_PI / 2);
  SetColor(cr, dark);
  cairo_set_line_width(cr, s * 0.1);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.6, cy - s * 0.8);
  cairo_line_to(cr, cx + s * 0.6, cy - s * 0.8);
  cairo_curve_to(cr, cx + s * 0.6, cy - s * 0.1, cx + s * 0.3, cy + s * 0.15, cx, cy + s * 0.2);
  cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.15, cx - s * 0.6, cy - s * 0.1, cx - s * 0.6,
                 cy - s * 0.8);
  cairo_close_path(cr);
  cairo_pattern_t* p = VerticalGradient(cy - s, cy + s * 0.2, Rgb(255, 236, 140), gold);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, dark);
  cairo_set_line_width(cr, s * 0.05);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - s * 0.1, cy + s * 0.2, s * 0.2, s * 0.35);
  SetColor(cr, gold);
  cairo_fill(cr);
  RoundedRect(cr, cx - s * 0.45, cy + s * 0.55, s * 0.9, s * 0.3, s * 0.06);
  SetColor(cr, dark);
  cairo_fill(cr);
  Star(cr, cx, cy - s * 0.4, s * 0.22, s * 0.1, Rgb(255, 255, 255, 0.9));
}

}  // namespace art
