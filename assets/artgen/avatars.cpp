/*
 * Draws 36 cartoon avatars from simple shapes and the coloured seat plates that hold them, and
 * saves them as PNG files. An avatar's features are worked out from its number alone, with no
 * randomness, so a number gives the same face wherever it is drawn. DrawAvatar paints onto a
 * canvas supplied by its caller, which lets other pictures reuse the faces.
 */
#include "canvas.h"
#include "pieces.h"
#include "widgets.h"
#include "writers.h"

#include <string>

namespace art {

namespace {

// Six background hues, six skin tones, six hair colours: every number gets its own mix.
const Color kBackgrounds[] = {Rgb(66, 133, 244), Rgb(234, 67, 53),  Rgb(52, 168, 83),
                              Rgb(251, 188, 5),  Rgb(155, 81, 224), Rgb(0, 172, 193)};
const Color kSkins[] = {Rgb(255, 220, 190), Rgb(240, 196, 160), Rgb(214, 160, 120),
                        Rgb(180, 124, 88),  Rgb(140, 92, 60),   Rgb(100, 66, 44)};
const Color kHair[] = {Rgb(40, 30, 24),  Rgb(110, 64, 30),   Rgb(220, 180, 90),
                       Rgb(170, 60, 30), Rgb(200, 200, 205), Rgb(30, 30, 60)};
const Color kShirts[] = {Rgb(250, 250, 250), Rgb(40, 44, 60),  Rgb(230, 90, 60),
                         Rgb(60, 120, 200),  Rgb(90, 170, 90), Rgb(240, 200, 60)};

}  // namespace

// Paints from back to front: tile, long hair, shoulders, neck, head, hair, beard, then the face,
// so moving a step changes what hides what. Sizes are shares of the width, so the canvas should be
// square. The number must be at least 1; 0 would make a negative and index before the tables.
void DrawAvatar(Canvas& c, int number) {
  cairo_t* cr = c.cr();
  const int i = number - 1;
  // Two digits in base six pick the features, so no two numbers share the same mix.
  const int a = i % 6, b = i / 6;
  const double s = c.width(), cx = s / 2;
  // The background gives a, and the skin then gives b, so these two alone tell the 36 numbers
  // apart. Number 18 has i = 17, a = 5, b = 2: background 5, skin 1, hair 1, shirt 3 and style 3,
  // the curls.
  Color bg = kBackgrounds[a];
  Color skin = kSkins[(a + b) % 6];
  Color hair = kHair[(2 * a + b + 1) % 6];
  Color shirt = kShirts[(a + 4 * b + 2) % 6];
  const int style = (a + 2 * b) % 6;
  // True for four of the 36 pairs (a, b): (1,1), (2,3), (3,2) and (4,4), which are numbers 8, 16,
  // 21 and 29.
  const bool glasses = (a * b) % 5 == 1;
  const bool beard = (style == 1 || style == 4) && b % 2 == 0;

  RoundedRect(cr, 0, 0, s, s, s * 0.18);
  cairo_pattern_t* p = VerticalGradient(0, s, Shade(bg, 0.25), Shade(bg, -0.25));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  // The fill above used up the path, so it is built again for the clip. The clip keeps the
  // shoulders inside the rounded corners until the last restore.
  RoundedRect(cr, 0, 0, s, s, s * 0.18);
  cairo_clip(cr);

  // Long hair is drawn behind the head.
  if (style == 2 || style == 5) {
    RoundedRect(cr, cx - s * 0.26, s * 0.2, s * 0.52, s * 0.55, s * 0.2);
    SetColor(cr, hair);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  // The centre lies below the bottom edge, so only the top of the circle shows, as shoulders
  // starting at 0.66 of the height.
  cairo_arc(cr, cx, s * 1.08, s * 0.42, M_PI, 2 * M_PI);
  SetColor(cr, shirt);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The neck overlaps both the shirt and the head; the head is painted later and hides its upper
  // end.
  cairo_rectangle(cr, cx - s * 0.07, s * 0.56, s * 0.14, s * 0.12);
  SetColor(cr, Shade(skin, -0.1));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, s * 0.44);
  cairo_scale(cr, 1, 1.12);
  Circle(cr, 0, 0, s * 0.2);
  // Restored before filling: the oval is already in the path, and the ears below need round,
  // unstretched circles.
  cairo_restore(cr);
  SetColor(cr, skin);
  cairo_fill(cr);
  Circle(cr, cx - s * 0.2, s * 0.46, s * 0.04);
  Circle(cr, cx + s * 0.2, s * 0.46, s * 0.04);
  cairo_fill(cr);

  SetColor(cr, hair);
  // Styles 2 and 5 reuse the crop and the parting in front of the long hair painted earlier.
  switch (style) {
    case 0:  // short crop
    case 2:
      cairo_new_path(cr);
      cairo_arc(cr, cx, s * 0.4, s * 0.21, M_PI * 1.05, M_PI * 1.95);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case 1:  // side parting
    case 5:
      cairo_new_path(cr);
      cairo_move_to(cr, cx - s * 0.22, s * 0.44);
      cairo_curve_to(cr, cx - s * 0.24, s * 0.16, cx + s * 0.24, s * 0.14, cx + s * 0.22, s * 0.42);
      cairo_curve_to(cr, cx + s * 0.1, s * 0.3, cx - s * 0.05, s * 0.32, cx - s * 0.22, s * 0.44);
      cairo_fill(cr);
      break;
    case 3:  // curls
      for (int k = 0; k < 7; ++k) {
        // Seven circles 30 degrees apart over the top of the head. This a hides the outer one,
        // which is no longer needed here.
        double a = M_PI * (1.0 + k / 6.0);
        Circle(cr, cx + s * 0.19 * cos(a), s * 0.38 + s * 0.17 * sin(a), s * 0.07);
      }
      cairo_fill(cr);
      break;
    case 4:  // cap
      cairo_new_path(cr);
      cairo_arc(cr, cx, s * 0.38, s * 0.21, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      SetColor(cr, Shade(bg, -0.45));
      cairo_fill(cr);
      // The brim runs from 0.05 left of the centre to 0.27 right of it, past the head's radius of
      // 0.2, so the cap looks to the right.
      RoundedRect(cr, cx - s * 0.05, s * 0.34, s * 0.32, s * 0.06, s * 0.03);
      cairo_fill(cr);
      break;
  }
  if (beard) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, s * 0.5, s * 0.19, 0.1 * M_PI, 0.9 * M_PI);
    // The inner arc runs backwards, so the closed shape is a crescent along the jaw and leaves the
    // mouth free.
    cairo_arc_negative(cr, cx, s * 0.52, s * 0.1, 0.9 * M_PI, 0.1 * M_PI);
    cairo_close_path(cr);
    // Set again because the cap style has changed the source to the cap's colour.
    SetColor(cr, hair);
    cairo_fill(cr);
  }

  Color ink = Rgb(40, 30, 30);
  SetColor(cr, ink);
  Circle(cr, cx - s * 0.075, s * 0.44, s * 0.022);
  Circle(cr, cx + s * 0.075, s * 0.44, s * 0.022);
  cairo_fill(cr);
  cairo_new_path(cr);
  // With y growing downwards these angles are the lower part of the circle, which makes a smile.
  cairo_arc(cr, cx, s * 0.5, s * 0.07, 0.15 * M_PI, 0.85 * M_PI);
  cairo_set_line_width(cr, s * 0.018);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Circle(cr, cx - s * 0.12, s * 0.5, s * 0.03);
  Circle(cr, cx + s * 0.12, s * 0.5, s * 0.03);
  SetColor(cr, Rgb(255, 120, 120, 0.35));
  cairo_fill(cr);
  if (glasses) {
    SetColor(cr, ink);
    cairo_set_line_width(cr, s * 0.014);
    Circle(cr, cx - s * 0.075, s * 0.44, s * 0.05);
    Circle(cr, cx + s * 0.075, s * 0.44, s * 0.05);
    cairo_stroke(cr);
    // The lenses are centred 0.075 from the middle with radius 0.05, so their inner edges are at
    // 0.025, exactly where the bridge starts and ends.
    cairo_move_to(cr, cx - s * 0.025, s * 0.44);
    cairo_line_to(cr, cx + s * 0.025, s * 0.44);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

namespace {

// A seat plate: a coloured frame that holds the avatar and the player's name.
void Plate(Canvas& c, Color color) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  SoftShadow(cr, 10, 12, w - 20, h - 20, 26, 8, 0.3);
  GlossPanel(cr, 8, 8, w - 16, h - 16, 26, Shade(color, 0.25), Shade(color, -0.3),
             Rgb(255, 255, 255, 0.9), 4);
  // The avatar's well uses the width for both sides: on a 220 by 270 plate it is 176 square and
  // ends at 198, leaving the strip below for the name.
  RoundedRect(cr, 22, 22, w - 44, w - 44, 20);
  SetColor(cr, Rgb(0, 0, 0, 0.3));
  cairo_fill(cr);
}

}  // namespace

// Returns the number of files written. The limit of 36 is six times six, the full set of base-six
// pairs DrawAvatar can tell apart.
int WriteAvatars(const std::string& root) {
  int n = 0;
  for (int number = 1; number <= 36; ++number) {
    Canvas c(256, 256);
    DrawAvatar(c, number);
    n += c.Save(root, "Images/Avatars/" + std::to_string(number));
  }
  struct PlateColor {
    const char* name;
    Color color;
  };
  const PlateColor plates[] = {{"BlueContainer", Rgb(40, 110, 220)},
                               {"RedContainer", Rgb(210, 40, 54)},
                               {"PurpleContainer", Rgb(130, 60, 200)},
                               {"GoldContainer", Rgb(226, 164, 30)}};
  for (const PlateColor& p : plates) {
    Canvas c(220, 270);
    Plate(c, p.color);
    n += c.Save(root, std::string("Images/PlayerBoard/") + p.name);
  }
  return n;
}

}  // namespace art
