/*
 * Paints the bidding, table, broken-spade and victory pictures and saves them under a root folder.
 * WriteGameUi is the way in: for each picture it opens a canvas of a chosen size, calls a painter,
 * and saves the result under a fixed path while adding to a running total. The painters take their
 * measurements mostly from the canvas, so one painter can serve several pictures in different
 * sizes or colours. They keep no state between calls, and within each one the drawing order
 * decides what covers what.
 */
#include "canvas.h"
#include "suits.h"
#include "widgets.h"
#include "writers.h"

#include <string>

namespace art {

namespace {

// The greens colour both the green buttons and SuccessMark, so a change here shows in the bidding
// and the table pictures.
const Color kGreenTop = Rgb(92, 214, 96), kGreenBottom = Rgb(28, 140, 52);
const Color kGrayTop = Rgb(120, 136, 156), kGrayBottom = Rgb(62, 74, 92);

// Where the tail of a bid bubble points.
enum class Tail { Down, Right, Up, Left };

// The margin m leaves room for the tail on any side, so the panel stays in the same place
// whichever way the tail points. On a 160 by 130 canvas the panel spans x 26 to 134 and y 26 to
// 104.
void BidBubble(Canvas& c, Color top, Color bottom, Tail tail) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height(), m = 26;
  cairo_new_path(cr);
  switch (tail) {
    case Tail::Down:
      // The tail's base lies 2 inside the panel's edge and its tip 4 from the canvas edge: with a
      // height of 130 it runs from y 102 to 126.
      cairo_move_to(cr, w / 2 - 18, h - m - 2);
      cairo_line_to(cr, w / 2, h - 4);
      cairo_line_to(cr, w / 2 + 18, h - m - 2);
      break;
    case Tail::Up:
      cairo_move_to(cr, w / 2 - 18, m + 2);
      cairo_line_to(cr, w / 2, 4);
      cairo_line_to(cr, w / 2 + 18, m + 2);
      break;
    case Tail::Right:
      cairo_move_to(cr, w - m - 2, h / 2 - 18);
      cairo_line_to(cr, w - 4, h / 2);
      cairo_line_to(cr, w - m - 2, h / 2 + 18);
      break;
    case Tail::Left:
      cairo_move_to(cr, m + 2, h / 2 - 18);
      cairo_line_to(cr, 4, h / 2);
      cairo_line_to(cr, m + 2, h / 2 + 18);
      break;
  }
  cairo_close_path(cr);
  SetColor(cr, bottom);
  cairo_fill_preserve(cr);
  SetColor(cr, Rgb(255, 255, 255));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The panel is drawn after the tail to hide the white line across its base, so the two read as
  // one shape. A corner radius of half the height gives round ends.
  GlossPanel(cr, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2, top, bottom, Rgb(255, 255, 255), 4);
}

void Button(Canvas& c, Color top, Color bottom) {
  // The shadow goes down first and its box sits lower than the panel's: on a 120-high canvas it
  // spans y 10 to 114 against 6 to 110, so it shows along the bottom edge.
  SoftShadow(c.cr(), 8, 10, c.width() - 16, c.height() - 16, 22, 6, 0.25);
  GlossPanel(c.cr(), 6, 6, c.width() - 12, c.height() - 16, 22, top, bottom, Shade(bottom, -0.35),
             3);
}

void TurnGlow(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2.0;
  // The fade runs from 0.55 r to r, which makes a ring, not a disc. On a 200-wide canvas it is
  // clear up to 55, strongest at 68.5 and clear again at 100. Cairo carries the end stops on
  // beyond both circles, so the middle and the corners stay empty.
  cairo_pattern_t* glow = cairo_pattern_create_radial(r, r, r * 0.55, r, r, r);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.35, 0.0);
  cairo_pattern_add_color_stop_rgba(glow, 0.3, 1, 0.9, 0.35, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.35, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
}

void Ripple(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2.0;
  Circle(cr, r, r, r - 8);
  SetColor(cr, Rgb(255, 236, 150, 0.9));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  Circle(cr, r, r, r - 20);
  SetColor(cr, Rgb(255, 236, 150, 0.35));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void NilMark(Canvas& c) {
  cairo_t* cr = c.cr();
  GlossPanel(cr, 4, 4, c.width() - 8, c.height() - 8, (c.height() - 8) / 2.0, Rgb(70, 60, 130),
             Rgb(34, 26, 80), Rgb(255, 214, 90), 4);
  UseFont(cr, Font::SansBold, 18);
  SetColor(cr, Rgb(255, 214, 90));
  // The label is centred on x 34, not on the panel, so most of the 160-wide strip to its right
  // stays empty. The position is fixed and does not follow the canvas width.
  TextCentered(cr, "NIL", 34, c.height() / 2.0);
}

void NilFail(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2.0;
  Circle(cr, r, r, r - 6);
  SetColor(cr, Rgb(220, 40, 50, 0.92));
  cairo_fill_preserve(cr);
  SetColor(cr, Rgb(255, 255, 255));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  Cross(cr, r, r, r * 1.1, Rgb(255, 255, 255));
}

// Serves both the 72 and the 56 size. The disc and the tick scale with the width, while the margin
// and border stay at 4 units and so look heavier on the small one.
void SuccessMark(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2.0;
  GlossDisc(cr, r, r, r - 4, kGreenTop, kGreenBottom, Rgb(255, 255, 255), 4);
  CheckMark(cr, r, r + 2, r * 1.1, Rgb(255, 255, 255));
}

void TrickBox(Canvas& c) {
  cairo_t* cr = c.cr();
  RoundedRect(cr, 3, 3, c.width() - 6, c.height() - 6, 16);
  SetColor(cr, Rgb(0, 0, 0, 0.35));
  cairo_fill_preserve(cr);
  SetColor(cr, Rgb(255, 255, 255, 0.55));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Two small stacked cards tell the player that tricks land here.
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    // Each card is drawn around its own centre, so it tilts in place: the first at x 34 by -0.2
    // radians, the second at x 42 by 0.05.
    cairo_translate(cr, 34 + i * 8, c.height() / 2.0);
    cairo_rotate(cr, -0.2 + i * 0.25);
    RoundedRect(cr, -12, -17, 24, 34, 4);
    SetColor(cr, Rgb(250, 250, 252));
    cairo_fill_preserve(cr);
    SetColor(cr, Rgb(80, 90, 110));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The x of 42 is the centre of the second card, which lies on top. If the cards move, this has
  // to move with them.
  DrawSuit(cr, Suit::Spades, 42, c.height() / 2.0, 14, Rgb(30, 30, 40));
}

void TeamBox(Canvas& c, Color top, Color bottom) {
  SoftShadow(c.cr(), 10, 10, c.width() - 20, c.height() - 20, 20, 8, 0.3);
  GlossPanel(c.cr(), 8, 8, c.width() - 16, c.height() - 16, 20, top, bottom,
             Rgb(255, 255, 255, 0.8), 3);
}

void SpadeWhole(Canvas& c) {
  cairo_t* cr = c.cr();
  const double m = c.width() / 2.0;
  cairo_new_path(cr);
  // The width sets the spade's size and its centre in both directions, so the canvas is expected
  // to be square.
  SuitPath(cr, Suit::Spades, m, m, c.width() * 0.8);
  SetColor(cr, Rgb(255, 255, 255));
  cairo_set_line_width(cr, 12);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The white line is drawn before the fill, which then hides its inner half. Of the 12 units, 6
  // remain as an outline around the spade.
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = VerticalGradient(0, c.height(), Rgb(70, 74, 92), Rgb(8, 8, 14));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The broken spade: the whole spade split along a jagged crack, halves pushed apart.
void SpadeBroken(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width();
  // Points on the crack from top to bottom, as fractions of the width. Both halves use the same
  // list, so their torn edges match.
  const double crack[][2] = {{0.5, 0.0},   {0.46, 0.22}, {0.55, 0.38},
                             {0.44, 0.55}, {0.53, 0.7},  {0.48, 1.0}};
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    // The half is turned about the canvas centre and pushed 10 sideways. The left one leans left
    // and the right one right, so the crack opens wider at the top: 150 above the centre, the turn
    // adds about 12 to each half's shift.
    cairo_translate(cr, w / 2 + (side == 0 ? -10 : 10), w / 2);
    cairo_rotate(cr, side == 0 ? -0.08 : 0.08);
    cairo_translate(cr, -w / 2, -w / 2);
    cairo_new_path(cr);
    // The outline runs from the outer top corner down the crack to the outer bottom corner,
    // keeping one side of the spade. It is built after the transform, so the cut moves with its
    // half. The white outline is cut by it too and does not follow the crack.
    cairo_move_to(cr, side == 0 ? 0 : w, 0);
    for (auto& p : crack)
      cairo_line_to(cr, p[0] * w, p[1] * w);
    cairo_line_to(cr, side == 0 ? 0 : w, w);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    SuitPath(cr, Suit::Spades, w / 2, w / 2, w * 0.78);
    SetColor(cr, Rgb(255, 255, 255));
    cairo_set_line_width(cr, 12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = VerticalGradient(0, w, Rgb(70, 74, 92), Rgb(8, 8, 14));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Lifts the clip and the transform before the other half. Cairo clips can only shrink, so
    // without this the right half would be drawn only where both sides overlap.
    cairo_restore(cr);
  }
}

void Caption(Canvas& c, const std::string& text, Color top, Color bottom) {
  cairo_t* cr = c.cr();
  // The height alone sets the font size, 90 on a 150-high canvas; a longer text does not make it
  // smaller here.
  UseFont(cr, Font::SansBold, c.height() * 0.6);
  cairo_new_path(cr);
  TextPathCentered(cr, text, c.width() / 2.0, c.height() / 2.0);
  SetColor(cr, Rgb(40, 10, 0));
  cairo_set_line_width(cr, 12);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  // The gradient spans only the band around the letters, y 30 to 120 on a 150-high canvas, so the
  // text shows most of the colour change.
  cairo_pattern_t* p = VerticalGradient(c.height() * 0.2, c.height() * 0.8, top, bottom);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Particle(Canvas& c, Color color) {
  const double r = c.width() / 2.0;
  cairo_pattern_t* glow = cairo_pattern_create_radial(r, r, 0, r, r, r);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
  // Only the red, green and blue of the given colour are used; the fade sets its own alpha, from a
  // white core to nothing at the rim.
  cairo_pattern_add_color_stop_rgba(glow, 0.3, color.r, color.g, color.b, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, color.r, color.g, color.b, 0);
  cairo_set_source(c.cr(), glow);
  cairo_paint(c.cr());
  cairo_pattern_destroy(glow);
  Star(c.cr(), r, r, r * 0.8, r * 0.18, Rgb(255, 255, 255, 0.9));
}

void Burst(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2.0;
  for (int i = 0; i < 16; ++i) {
    // Rays are 22.5 degrees apart and d is half a ray's width, 5.625 degrees, so rays and gaps are
    // equally wide at 11.25.
    double a = i * 2 * M_PI / 16, d = M_PI / 32;
    cairo_move_to(cr, r, r);
    cairo_line_to(cr, r + r * cos(a - d), r + r * sin(a - d));
    cairo_line_to(cr, r + r * cos(a + d), r + r * sin(a + d));
    cairo_close_path(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(r, r, 0, r, r, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.6, 0);
  cairo_set_source(cr, p);
  // The rays were gathered into one path, so a single fill lets one gradient fade them together
  // towards the rim.
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void OliveCrown(Canvas& c) {
  cairo_t* cr = c.cr();
  const double cx = c.width() / 2.0, cy = c.height() * 0.55, r = c.width() * 0.38;
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 9; ++i) {
      // With y pointing down, pi / 2 is the bottom of the circle. Leaves climb from 0.35 radians
      // on either side of it to 2.59, which leaves the wreath open at the top.
      double a = M_PI / 2 + side * (0.35 + i * 0.28);
      double x = cx + r * cos(a), y = cy + r * sin(a);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, a + side * 1.2);
      cairo_scale(cr, 1, 0.45);
      Circle(cr, 0, 0, 22);
      // The leaf is a circle squashed to 22 by 9.9. Its path keeps that shape after the restore,
      // which must come before the next leaf sets its own position and angle.
      cairo_restore(cr);
      SetColor(cr, i % 2 ? Rgb(120, 170, 60) : Rgb(90, 140, 40));
      cairo_fill(cr);
    }
  }
}

}  // namespace

int WriteGameUi(const std::string& root) {
  int n = 0;
  // Captures the counter by reference, so every save adds its result to the total that is
  // returned.
  auto save = [&](Canvas& c, const std::string& path) { n += c.Save(root, path); };
  {
    Canvas c(120, 120);
    Button(c, kGrayTop, kGrayBottom);
    save(c, "Images/Bidding/GraySmallButton");
  }
  {
    Canvas c(120, 120);
    Button(c, kGreenTop, kGreenBottom);
    save(c, "Images/Bidding/GreenSmallButton");
  }
  {
    Canvas c(250, 120);
    Button(c, kGreenTop, kGreenBottom);
    save(c, "Images/Bidding/GreenBigButton");
  }
  {
    Canvas c(250, 120);
    Button(c, kGrayTop, kGrayBottom);
    save(c, "Images/Bidding/GrayBigButton");
  }
  struct Bubble {
    const char* name;
    Color top, bottom;
    Tail tail;
  };
  const Bubble bubbles[] = {
      {"BidBlue", Rgb(84, 160, 255), Rgb(26, 86, 190), Tail::Down},
      {"BidRedRight", Rgb(255, 104, 104), Rgb(190, 30, 44), Tail::Right},
      {"BidPurple", Rgb(190, 120, 255), Rgb(110, 44, 180), Tail::Up},
      {"BidGold", Rgb(255, 214, 90), Rgb(206, 140, 20), Tail::Left},
      {"BidRedLeft", Rgb(255, 104, 104), Rgb(190, 30, 44), Tail::Left},
      {"BidBlueUp", Rgb(84, 160, 255), Rgb(26, 86, 190), Tail::Up},
  };
  for (const Bubble& b : bubbles) {
    // Same size for the six bubbles, so swapping one for another does not shift the panel inside
    // the picture.
    Canvas c(160, 130);
    BidBubble(c, b.top, b.bottom, b.tail);
    save(c, std::string("Images/Bidding/") + b.name);
  }
  {
    Canvas c(160, 160);
    GlossDisc(c.cr(), 80, 80, 74, Rgb(255, 224, 110), Rgb(210, 140, 20), Rgb(255, 255, 255), 5);
    DrawSuit(c.cr(), Suit::Spades, 80, 80, 80, Rgb(30, 30, 40));
    save(c, "Images/Bidding/TopIcon");
  }
  {
    Canvas c(200, 200);
    TurnGlow(c);
    save(c, "Images/Table/TurnIndicator");
  }
  {
    Canvas c(80, 90);
    ArrowDown(c.cr(), 40, 45, 70, 80, Rgb(255, 214, 70));
    save(c, "Images/Table/TurnArrow");
  }
  {
    Canvas c(200, 200);
    Ripple(c);
    save(c, "Images/Table/TurnRipple");
  }
  {
    Canvas c(160, 64);
    NilMark(c);
    save(c, "Images/Table/NilMark");
  }
  {
    Canvas c(96, 96);
    NilFail(c);
    save(c, "Images/Table/NilFail");
  }
  {
    Canvas c(72, 72);
    SuccessMark(c);
    save(c, "Images/Table/SuccessMark");
  }
  {
    Canvas c(56, 56);
    SuccessMark(c);
    save(c, "Images/Table/Tick");
  }
  {
    Canvas c(150, 80);
    TrickBox(c);
    save(c, "Images/Table/TrickBox");
  }
  {
    Canvas c(360, 150);
    TeamBox(c, Rgb(70, 140, 240), Rgb(24, 70, 160));
    save(c, "Images/Table/TeamBoxBlue");
  }
  {
    Canvas c(360, 150);
    TeamBox(c, Rgb(240, 90, 90), Rgb(160, 28, 40));
    save(c, "Images/Table/TeamBoxRed");
  }
  {
    Canvas c(220, 110);
    // An alpha of 0.9 in both colours is what sets this box apart from the two team boxes, which
    // pass solid ones.
    TeamBox(c, Rgb(60, 70, 90, 0.9), Rgb(24, 28, 40, 0.9));
    save(c, "Images/Table/SeatBox");
  }
  {
    Canvas c(300, 300);
    SpadeWhole(c);
    save(c, "Images/SpadesBroken/Spade");
  }
  {
    Canvas c(300, 300);
    SpadeBroken(c);
    save(c, "Images/SpadesBroken/Broken");
  }
  {
    Canvas c(900, 150);
    Caption(c, "SPADES BROKEN!", Rgb(255, 240, 150), Rgb(240, 130, 20));
    save(c, "Images/SpadesBroken/Caption");
  }
  {
    Canvas c(48, 48);
    Particle(c, Rgb(255, 200, 80));
    save(c, "Images/SpadesBroken/Particle");
  }
  {
    Canvas c(800, 800);
    Burst(c);
    save(c, "Images/Victory/Burst");
  }
  {
    Canvas c(64, 64);
    Particle(c, Rgb(255, 120, 200));
    save(c, "Images/Victory/Firework");
  }
  {
    Canvas c(300, 240);
    OliveCrown(c);
    save(c, "Images/Victory/OliveCrown");
  }
  {
    Canvas c(200, 200);
    Trophy(c.cr(), 100, 104, 180);
    save(c, "Images/Victory/Trophy");
  }
  {
    Canvas c(900, 150);
    Caption(c, "YOU WON!", Rgb(255, 250, 170), Rgb(250, 160, 20));
    save(c, "Images/Victory/WinTitle");
  }
  return n;
}

}  // namespace art
