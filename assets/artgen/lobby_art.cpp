/*
 * Draws the pictures of the Lobby and writes them below the asset root: the backdrop, the two mode
 * buttons with their icons, the profile plate, the switch, the warning strip and the level star.
 * WriteLobby gives each picture its own block and canvas, so line widths, caps and colours set for
 * one cannot leak into the next. The cup and the swords take a centre and a size, which lets the
 * large buttons and the small icons share them. Apart from the warning's exclamation mark no text
 * is drawn.
 */
#include "canvas.h"
#include "pieces.h"
#include "suits.h"
#include "widgets.h"
#include "writers.h"

#include <random>
#include <string>

namespace art {

namespace {

const Color kWhite = Rgb(255, 255, 255);

// A cup with steam: an easy, relaxed game.
void Cup(cairo_t* cr, double cx, double cy, double size, Color color) {
  // One colour serves all the parts, which overlap in places, so it should be opaque; a
  // translucent one would show the overlaps. The steam rises 0.42 of size above cy and the saucer
  // ends 0.43 below it, which keeps the whole symbol centred although the bowl alone sits low.
  SetColor(cr, color);
  double w = size * 0.56, h = size * 0.42;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, cy - h * 0.1);
  cairo_line_to(cr, cx + w / 2, cy - h * 0.1);
  // The two curves mirror each other and meet at the bottom centre. The second ends where the
  // outline began, so no close is needed.
  cairo_curve_to(cr, cx + w / 2, cy + h * 0.7, cx + w * 0.25, cy + h * 0.9, cx, cy + h * 0.9);
  cairo_curve_to(cr, cx - w * 0.25, cy + h * 0.9, cx - w / 2, cy + h * 0.7, cx - w / 2,
                 cy - h * 0.1);
  cairo_fill(cr);
  cairo_new_path(cr);
  // Only the right half of the circle is drawn, so the handle opens towards the cup.
  cairo_arc(cr, cx + w * 0.52, cy + h * 0.28, h * 0.24, -M_PI / 2, M_PI / 2);
  cairo_set_line_width(cr, size * 0.06);
  cairo_stroke(cr);
  RoundedRect(cr, cx - w * 0.7, cy + h * 0.9, w * 1.4, size * 0.05, size * 0.025);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -1; i <= 1; ++i) {
    double x = cx + i * w * 0.28;
    cairo_new_path(cr);
    cairo_move_to(cr, x, cy - h * 0.3);
    // The control points pull the lower part to the left and the upper part to the right, which
    // bends each wisp into an S.
    cairo_curve_to(cr, x - size * 0.07, cy - h * 0.55, x + size * 0.07, cy - h * 0.75, x,
                   cy - h * 1.0);
    cairo_set_line_width(cr, size * 0.045);
    cairo_stroke(cr);
  }
}

// Two crossed swords: a game against the sharp bots.
void Swords(cairo_t* cr, double cx, double cy, double size, Color color) {
  SetColor(cr, color);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side : {-1, 1}) {
    // Both swords are the same upright drawing, turned 45 degrees to either side about the centre.
    // The save and restore undo the first turn; without them the second would start from it and
    // the blades would not cross.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, side * M_PI / 4);
    double l = size * 0.9;
    cairo_new_path(cr);
    // Here the origin is the crossing point and negative y leads to the tip. The blade runs from
    // -0.45 of size to about 0.2, and the guard, grip and pommel follow down to about 0.5.
    cairo_move_to(cr, -size * 0.05, -l / 2 + size * 0.08);
    cairo_line_to(cr, 0, -l / 2);
    cairo_line_to(cr, size * 0.05, -l / 2 + size * 0.08);
    cairo_line_to(cr, size * 0.05, l * 0.22);
    cairo_line_to(cr, -size * 0.05, l * 0.22);
    cairo_close_path(cr);
    cairo_fill(cr);
    RoundedRect(cr, -size * 0.17, l * 0.22, size * 0.34, size * 0.06, size * 0.03);
    // The grip starts slightly above the guard's lower edge, so the two join without a gap.
    RoundedRect(cr, -size * 0.035, l * 0.25, size * 0.07, size * 0.2, size * 0.03);
    cairo_fill(cr);
    Circle(cr, 0, l * 0.25 + size * 0.22, size * 0.05);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// A mode button of the Lobby in the table's bidding style, its symbol in a disc on the left.
void ModeButton(Canvas& c, Color top, Color bottom, Color border, bool relax) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  SoftShadow(cr, 12, 16, w - 24, h - 28, 40, 8, 0.3);
  GlossPanel(cr, 10, 10, w - 20, h - 26, 40, top, bottom, border, 4);
  // The disc's place and size follow from the height alone. At 240 high, cy is 112 and r is 82, so
  // the disc spans 30 to 194 both ways and the symbol is drawn at size 123. A wider button only
  // gains room on the right.
  const double cy = (h - 16) / 2, r = cy - 30;
  Circle(cr, 30 + r, cy, r);
  SetColor(cr, Rgb(0, 0, 0, 0.2));
  cairo_fill(cr);
  if (relax) {
    Cup(cr, 30 + r, cy, r * 1.5, kWhite);
  } else {
    Swords(cr, 30 + r, cy, r * 1.5, kWhite);
  }
}

}  // namespace

int WriteLobby(const std::string& root) {
  int n = 0;
  // Captures n by reference, so each call adds its result to the total. The backdrop adds its own
  // because it is saved as JPEG.
  auto save = [&](Canvas& c, const std::string& path) { n += c.Save(root, path); };
  {
    // A deep teal room with the four suits scattered faintly over it.
    Canvas c(1920, 1080);
    cairo_t* cr = c.cr();
    // The outer radius of 1200 passes the corners, about 1101 from the centre, so the shade keeps
    // changing right to the edges.
    cairo_pattern_t* p = cairo_pattern_create_radial(960, 420, 100, 960, 540, 1200);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.1, 0.36, 0.42);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.03, 0.1, 0.16);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // The fixed seed makes repeated runs of one build scatter the suits alike. Any draw added to
    // the loop shifts all later symbols.
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> x(0, 1920), y(0, 1080), size(40, 120), turn(-0.6, 0.6);
    for (int i = 0; i < 70; ++i) {
      cairo_save(cr);
      // Moving the origin first makes the turn happen about the symbol's own centre, and the
      // restore keeps these moves from piling up over the 70 rounds.
      cairo_translate(cr, x(rng), y(rng));
      cairo_rotate(cr, turn(rng));
      DrawSuit(cr, static_cast<Suit>(i % 4), 0, 0, size(rng), Rgb(255, 255, 255, 0.05));
      cairo_restore(cr);
    }
    n += c.SaveJpeg(root, "Images/Lobby/Background");
  }
  {
    Canvas c(640, 240);
    ModeButton(c, Rgb(92, 224, 100), Rgb(28, 150, 52), Rgb(10, 80, 20), true);
    save(c, "Images/Lobby/RelaxButton");
  }
  {
    Canvas c(640, 240);
    ModeButton(c, Rgb(255, 110, 90), Rgb(190, 30, 40), Rgb(100, 10, 20), false);
    save(c, "Images/Lobby/CompetitiveButton");
  }
  {
    Canvas c(128, 128);
    // The same green pair as on the Relax button; change both together to keep the mode
    // recognisable. The red pair below matches the Competitive button in the same way.
    GlossDisc(c.cr(), 64, 64, 58, Rgb(92, 224, 100), Rgb(28, 150, 52), kWhite, 4);
    Cup(c.cr(), 64, 66, 84, kWhite);
    save(c, "Images/Lobby/RelaxIcon");
  }
  {
    Canvas c(128, 128);
    GlossDisc(c.cr(), 64, 64, 58, Rgb(255, 110, 90), Rgb(190, 30, 40), kWhite, 4);
    Swords(c.cr(), 64, 64, 84, kWhite);
    save(c, "Images/Lobby/CompetitiveIcon");
  }
  {
    // The player's plate: a well for the avatar on the left, name and level on the right.
    Canvas c(800, 240);
    cairo_t* cr = c.cr();
    SoftShadow(cr, 12, 16, 776, 212, 40, 8, 0.3);
    GlossPanel(cr, 10, 10, 780, 214, 40, Rgb(44, 70, 128), Rgb(20, 30, 62), Rgb(255, 255, 255, 0.8),
               4);
    // The well is a 174 square inside a panel that spans 10 to 224 in height, which leaves an even
    // margin of 20 at the left, top and bottom.
    RoundedRect(cr, 30, 30, 174, 174, 30);
    SetColor(cr, Rgb(0, 0, 0, 0.3));
    cairo_fill(cr);
    save(c, "Images/Lobby/ProfilePlate");
  }
  {
    // The game type switch: a track and the knob that slides to "Partner" or "Solo".
    Canvas c(520, 110);
    // A corner radius of 51 is half the height of 102, which makes the ends full half circles. The
    // fill keeps the path so that the border follows the same shape.
    RoundedRect(c.cr(), 4, 4, 512, 102, 51);
    SetColor(c.cr(), Rgb(10, 16, 30, 0.7));
    cairo_fill_preserve(c.cr());
    SetColor(c.cr(), Rgb(255, 255, 255, 0.8));
    cairo_set_line_width(c.cr(), 4);
    cairo_stroke(c.cr());
    save(c, "Images/Lobby/SwitchTrack");
  }
  {
    // The knob's canvas is half as wide as the track's 520, so its two positions side by side span
    // the track exactly. At 88 high against 102 it leaves a rim of 7 above and below when centred.
    Canvas c(260, 96);
    GlossPanel(c.cr(), 4, 4, 252, 88, 44, Rgb(255, 214, 90), Rgb(226, 132, 20), kWhite, 3);
    save(c, "Images/Lobby/SwitchKnob");
  }
  {
    // The warning that an unfinished game counts as a loss.
    Canvas c(1000, 120);
    cairo_t* cr = c.cr();
    GlossPanel(cr, 4, 4, 992, 112, 30, Rgb(255, 200, 70), Rgb(220, 130, 20), Rgb(120, 60, 0), 3);
    cairo_move_to(cr, 60, 22);
    cairo_line_to(cr, 104, 98);
    cairo_line_to(cr, 16, 98);
    cairo_close_path(cr);
    SetColor(cr, Rgb(60, 30, 0));
    cairo_fill(cr);
    UseFont(cr, Font::SansBold, 50);
    SetColor(cr, Rgb(255, 210, 80));
    // The mark sits at y 74, below the triangle's middle height of 60, because the triangle is
    // wider towards its base and its centre of mass lies near 73.
    TextCentered(cr, "!", 60, 74);
    save(c, "Images/Lobby/Warning");
  }
  {
    Canvas c(110, 110);
    // The darker, larger star must come first: the lighter one covers its middle and leaves a
    // border, 12 deep at the points and 6 at the inner corners.
    Star(c.cr(), 55, 58, 52, 24, Rgb(255, 200, 50));
    Star(c.cr(), 55, 58, 40, 18, Rgb(255, 228, 110));
    save(c, "Images/Lobby/LevelStar");
  }
  return n;
}

}  // namespace art
