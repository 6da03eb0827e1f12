/*
 * Paints the reaction pictures: three good and three bad faces, each as two separately saved
 * layers, plus a speech bubble and the parts of the picker. The small helpers each draw one
 * feature, mostly placed relative to the shared centre kMid, and the GoodFace, GoodLayer, BadFace
 * and BadLayer functions combine them. WriteReactions runs these through a table of function
 * pointers, one fresh canvas per layer, and returns the sum of what Canvas::Save reports. Helpers
 * paint over what is already there, so the order of calls decides what lies on top.
 */
#include "canvas.h"
#include "widgets.h"
#include "writers.h"

#include <string>

namespace art {

namespace {

// Every reaction is drawn on the same square so its two layers line up exactly.
constexpr double kSize = 192, kMid = kSize / 2, kFace = 74;
const Color kInk = Rgb(70, 36, 20);
const Color kWhite = Rgb(255, 255, 255);

// The shadow, moved 3 right and 6 down, goes first so that only its lower right rim stays visible.
// With a radius of 74 around 96 the face leaves 22 pixels on each side for the second layer's
// extras.
void FaceDisc(cairo_t* cr, Color top, Color bottom) {
  Circle(cr, kMid + 3, kMid + 6, kFace);
  SetColor(cr, Rgb(0, 0, 0, 0.18));
  cairo_fill(cr);
  GlossDisc(cr, kMid, kMid, kFace, top, bottom, Shade(bottom, -0.35), 4);
}

void YellowFace(cairo_t* cr) {
  FaceDisc(cr, Rgb(255, 226, 90), Rgb(250, 170, 30));
}

// Strokes the current path and clears it, so a caller that needs the same outline again has to
// rebuild it.
void Stroke(cairo_t* cr, double width, Color color) {
  SetColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Happy closed eyes: two upward arcs.
void SmilingEyes(cairo_t* cr) {
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    // With y pointing down, angles from 1.1 to 1.9 pi pass over the top of the circle, which makes
    // the arc an arch.
    cairo_arc(cr, kMid + side * 28, kMid - 12, 14, M_PI * 1.1, M_PI * 1.9);
    Stroke(cr, 8, kInk);
  }
}

// Round open eyes with a highlight; `wide` for fright.
void OpenEyes(cairo_t* cr, double dy, bool wide) {
  for (int side : {-1, 1}) {
    double x = kMid + side * 27, y = kMid - 14 + dy;
    if (wide) {
      Circle(cr, x, y, 17);
      SetColor(cr, kWhite);
      cairo_fill_preserve(cr);
      Stroke(cr, 3, kInk);
    }
    // The scale applies only while the path is built. Restoring leaves the path as it is, so the
    // pupil remains an ellipse 1.3 times as tall as wide.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 1.3);
    // The pupil is smaller in the wide eye, so more of the white around it shows.
    Circle(cr, 0, 0, wide ? 8 : 10);
    cairo_restore(cr);
    SetColor(cr, kInk);
    cairo_fill(cr);
    // The highlight is offset to the right in both eyes instead of being mirrored, as if lit from
    // one side.
    Circle(cr, x + 3, y - 5, 3.5);
    SetColor(cr, kWhite);
    cairo_fill(cr);
  }
}

void Blush(cairo_t* cr) {
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, kMid + side * 46, kMid + 16);
    // Stretches the circle to 28 by 20; the fill is partly transparent, so the face colour shows
    // through.
    cairo_scale(cr, 1.4, 1);
    Circle(cr, 0, 0, 10);
    cairo_restore(cr);
    SetColor(cr, Rgb(255, 90, 90, 0.45));
    cairo_fill(cr);
  }
}

// Brows tilted in (angry) or out (sad, worried).
void Brows(cairo_t* cr, double tilt, double dy) {
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    // A positive tilt lowers the inner end and raises the outer one. With tilt 1.2 and dy 4 the
    // brow runs from y = 72 inside to 48 outside, an angry slant; a negative tilt turns it round.
    cairo_move_to(cr, kMid + side * 12, kMid - 40 + dy + tilt * 10);
    cairo_line_to(cr, kMid + side * 42, kMid - 40 + dy - tilt * 10);
    Stroke(cr, 8, kInk);
  }
}

// A wide open laughing mouth with the tongue showing.
void LaughMouth(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, kMid - 44, kMid + 12);
  cairo_curve_to(cr, kMid - 40, kMid + 66, kMid + 40, kMid + 66, kMid + 44, kMid + 12);
  cairo_close_path(cr);
  SetColor(cr, Rgb(120, 30, 30));
  cairo_fill_preserve(cr);
  Stroke(cr, 4, kInk);
  cairo_save(cr);
  // The stroke used up the mouth's path, so it is built again as a clip that holds teeth and
  // tongue inside the mouth.
  cairo_move_to(cr, kMid - 44, kMid + 12);
  cairo_curve_to(cr, kMid - 40, kMid + 66, kMid + 40, kMid + 66, kMid + 44, kMid + 12);
  cairo_close_path(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, kMid - 46, kMid + 10, 92, 12);
  SetColor(cr, kWhite);
  cairo_fill(cr);
  // The tongue's top is at kMid + 38 and the mouth's lowest point at about kMid + 52, so the clip
  // leaves just a low mound of this circle.
  Circle(cr, kMid, kMid + 58, 20);
  SetColor(cr, Rgb(255, 110, 120));
  cairo_fill(cr);
  cairo_restore(cr);
}

// A curved line mouth: smile (bend > 0), frown (bend < 0).
void LineMouth(cairo_t* cr, double width, double bend, double dy) {
  cairo_new_path(cr);
  cairo_move_to(cr, kMid - width / 2, kMid + 30 + dy);
  // Both control points are shifted by bend, which moves the middle of the curve by three quarters
  // of it: a bend of 26 lowers the middle by 19.5.
  cairo_curve_to(cr, kMid - width / 4, kMid + 30 + dy + bend, kMid + width / 4,
                 kMid + 30 + dy + bend, kMid + width / 2, kMid + 30 + dy);
  Stroke(cr, 8, kInk);
}

// A shaky zigzag mouth of a nervous grin.
void WobblyMouth(cairo_t* cr) {
  cairo_new_path(cr);
  // The mouth is a white rounded box, which the lines below split into two rows of four teeth,
  // each 18 wide.
  RoundedRect(cr, kMid - 36, kMid + 24, 72, 28, 12);
  SetColor(cr, kWhite);
  cairo_fill_preserve(cr);
  Stroke(cr, 4, kInk);
  // All four lines are gathered in one path and drawn by the single stroke at the end.
  cairo_move_to(cr, kMid - 36, kMid + 38);
  cairo_line_to(cr, kMid + 36, kMid + 38);
  for (double x : {-18.0, 0.0, 18.0}) {
    cairo_move_to(cr, kMid + x, kMid + 24);
    cairo_line_to(cr, kMid + x, kMid + 52);
  }
  Stroke(cr, 3, kInk);
}

void Sunglasses(cairo_t* cr) {
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, kMid + side * 6, kMid - 28);
    cairo_line_to(cr, kMid + side * 54, kMid - 28);
    // The two curves lead back to the lens's starting corner, so the outline is closed when
    // filled. Multiplying x by side mirrors the other lens.
    cairo_curve_to(cr, kMid + side * 54, kMid + 4, kMid + side * 40, kMid + 6, kMid + side * 28,
                   kMid + 4);
    cairo_curve_to(cr, kMid + side * 14, kMid + 2, kMid + side * 6, kMid - 8, kMid + side * 6,
                   kMid - 28);
    SetColor(cr, Rgb(24, 26, 36));
    cairo_fill(cr);
  }
  // One bar across both lenses joins them and reaches 6 pixels beyond each.
  cairo_move_to(cr, kMid - 60, kMid - 26);
  cairo_line_to(cr, kMid + 60, kMid - 26);
  Stroke(cr, 6, Rgb(24, 26, 36));
}

// A heart centred on (cx, cy), `size` wide.
void Heart(cairo_t* cr, double cx, double cy, double size, Color color) {
  double s = size / 2;
  cairo_new_path(cr);
  // Starts at the lower tip, climbs the left side to the notch and returns down the right. For
  // size 44 the tip is 19.8 below the centre and the notch 9.9 above it.
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.3, cy, cx - s * 0.9, cy - s * 1.1, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.1, cx + s * 1.3, cy, cx, cy + s * 0.9);
  SetColor(cr, color);
  cairo_fill_preserve(cr);
  Stroke(cr, 3, kWhite);
}

// A four-pointed sparkle.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Color color) {
  cairo_new_path(cr);
  // Alternates four points at r with four at a quarter of r, 45 degrees between them, which gives
  // thin spikes. The first line_to on an empty path acts as a move_to.
  for (int i = 0; i < 4; ++i) {
    double a = i * M_PI / 2;
    cairo_line_to(cr, cx + r * cos(a), cy + r * sin(a));
    cairo_line_to(cr, cx + r * 0.25 * cos(a + M_PI / 4), cy + r * 0.25 * sin(a + M_PI / 4));
  }
  cairo_close_path(cr);
  SetColor(cr, color);
  cairo_fill(cr);
}

// A drop of water, the point upward.
void Drop(cairo_t* cr, double cx, double cy, double size, Color color) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - size);
  cairo_curve_to(cr, cx + size * 0.2, cy - size * 0.5, cx + size * 0.6, cy - size * 0.1,
                 cx + size * 0.6, cy + size * 0.25);
  // Begins exactly where the right side ends and runs through the bottom to the left side, so the
  // outline has no kink or extra line.
  cairo_arc(cr, cx, cy + size * 0.25, size * 0.6, 0, M_PI);
  cairo_curve_to(cr, cx - size * 0.6, cy - size * 0.1, cx - size * 0.2, cy - size * 0.5, cx,
                 cy - size);
  SetColor(cr, color);
  cairo_fill_preserve(cr);
  Stroke(cr, 3, kWhite);
  Circle(cr, cx - size * 0.22, cy + size * 0.2, size * 0.14);
  SetColor(cr, Rgb(255, 255, 255, 0.8));
  cairo_fill(cr);
}

// A thumb raised from a closed fist.
void ThumbsUp(cairo_t* cr, double cx, double cy, double size) {
  // All measures are in tenths of size, so hand and outlines scale together.
  double u = size / 10;
  cairo_new_path(cr);
  RoundedRect(cr, cx - u * 3.2, cy - u * 0.6, u * 6, u * 5, u * 1.4);
  SetColor(cr, Rgb(255, 206, 80));
  cairo_fill_preserve(cr);
  Stroke(cr, u * 0.5, kInk);
  // The thumb reaches 0.8 u into the fist and is painted over it, so the two read as one hand.
  RoundedRect(cr, cx - u * 2.2, cy - u * 5, u * 2.4, u * 5.2, u * 1.2);
  SetColor(cr, Rgb(255, 206, 80));
  cairo_fill_preserve(cr);
  Stroke(cr, u * 0.5, kInk);
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, cx + u * 0.6, cy - u * 0.6 + i * u * 1.25);
    cairo_line_to(cr, cx + u * 2.8, cy - u * 0.6 + i * u * 1.25);
  }
  Stroke(cr, u * 0.4, kInk);
  // The cuff overlaps the fist's left edge by 0.2 u, so it is drawn last to cover that outline.
  RoundedRect(cr, cx - u * 4.6, cy - u * 0.4, u * 1.6, u * 4.8, u * 0.5);
  SetColor(cr, Rgb(60, 120, 220));
  cairo_fill(cr);
}

// A puff of steam blown out sideways, for anger: a small cloud and its speed lines.
void SteamPuff(cairo_t* cr, double cx, double cy, double r, int side) {
  cairo_new_path(cr);
  Circle(cr, cx, cy, r * 0.6);
  // Without a new sub-path cairo would join the circles with a straight line from the current
  // point.
  cairo_new_sub_path(cr);
  Circle(cr, cx + side * r * 0.55, cy - r * 0.2, r * 0.5);
  cairo_new_sub_path(cr);
  Circle(cr, cx + side * r * 0.9, cy + r * 0.2, r * 0.42);
  SetColor(cr, Rgb(250, 250, 252));
  cairo_fill(cr);
  // The speed lines lie opposite to the direction of side, between the cloud and the place it is
  // blown from.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, cx - side * r * 0.7, cy + i * r * 0.35);
    cairo_line_to(cr, cx - side * r * 1.05, cy + i * r * 0.45);
  }
  Stroke(cr, 4, Rgb(250, 250, 252));
}

// The anger mark: four curved corners round a centre.
void AngerMark(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 4; ++i) {
    double a = M_PI / 4 + i * M_PI / 2;
    double x = cx + r * cos(a), y = cy + r * sin(a);
    cairo_new_path(cr);
    // Each arc is centred out on a diagonal and spans the part facing the middle, so it bulges
    // inward and comes within 0.4 r of the centre.
    cairo_arc(cr, x, y, r * 0.6, a + M_PI * 0.6, a + M_PI * 1.4);
    Stroke(cr, r * 0.32, Rgb(230, 30, 40));
  }
}

using Draw = void (*)(cairo_t*);

void GoodFace0(cairo_t* cr) {  // laughing
  YellowFace(cr);
  SmilingEyes(cr);
  LaughMouth(cr);
  Blush(cr);
}
void GoodLayer0(cairo_t* cr) {  // sparkles
  Sparkle(cr, 30, 36, 22, Rgb(255, 250, 180));
  Sparkle(cr, 164, 44, 18, Rgb(255, 240, 120));
  Sparkle(cr, 168, 150, 14, kWhite);
  Sparkle(cr, 22, 140, 12, Rgb(255, 240, 120));
}
// The closed eyes belong to the face alone; the heart eyes of GoodLayer1 are placed over them at
// the same distance from the centre.
void GoodFace1(cairo_t* cr) {  // in love
  YellowFace(cr);
  SmilingEyes(cr);
  LineMouth(cr, 56, 26, 0);
  Blush(cr);
}
void GoodLayer1(cairo_t* cr) {  // heart eyes and floating hearts
  Heart(cr, kMid - 28, kMid - 14, 44, Rgb(240, 40, 80));
  Heart(cr, kMid + 28, kMid - 14, 44, Rgb(240, 40, 80));
  Heart(cr, 28, 36, 36, Rgb(255, 80, 120));
  Heart(cr, 160, 30, 34, Rgb(255, 80, 120));
  Heart(cr, 168, 100, 26, Rgb(240, 40, 80));
}
void GoodFace2(cairo_t* cr) {  // cool
  YellowFace(cr);
  Sunglasses(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, kMid - 24, kMid + 34);
  // The right end is 10 pixels higher than the left, which makes the smile lopsided.
  cairo_curve_to(cr, kMid - 4, kMid + 48, kMid + 20, kMid + 44, kMid + 34, kMid + 24);
  Stroke(cr, 8, kInk);
}
void GoodLayer2(cairo_t* cr) {  // gleam and a thumbs-up
  // Placed to fall on the right lens drawn by GoodFace2, so moving the glasses means moving this
  // too.
  Sparkle(cr, kMid + 40, kMid - 22, 16, kWhite);
  ThumbsUp(cr, 148, 136, 80);
}
void BadFace0(cairo_t* cr) {  // crying
  YellowFace(cr);
  Brows(cr, -1, 2);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    // The arcs sit 6 pixels lower than those of SmilingEyes, which leaves room for the lowered
    // outer ends of the brows.
    cairo_arc(cr, kMid + side * 28, kMid - 6, 13, M_PI * 1.1, M_PI * 1.9);
    Stroke(cr, 7, kInk);
  }
  LineMouth(cr, 52, -24, 14);
}
void BadLayer0(cairo_t* cr) {  // tears
  const Color tear = Rgb(80, 170, 255);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, kMid + side * 30, kMid);
    cairo_curve_to(cr, kMid + side * 38, kMid + 30, kMid + side * 50, kMid + 50, kMid + side * 48,
                   kMid + 84);
    Stroke(cr, 12, Rgb(80, 170, 255, 0.85));
    // Hides the end of the tear stream. The drop's body ends near y = 188, just inside the 192
    // pixel square.
    Drop(cr, kMid + side * 50, kMid + 80, 14, tear);
  }
}
void BadFace1(cairo_t* cr) {  // angry
  // The one face that is not yellow, hence the direct call instead of YellowFace.
  FaceDisc(cr, Rgb(255, 140, 90), Rgb(220, 50, 40));
  Brows(cr, 1.2, 4);
  OpenEyes(cr, 6, false);
  LineMouth(cr, 50, -20, 18);
}
void BadLayer1(cairo_t* cr) {  // steam and the anger mark
  // Side -1 blows the left puff to the left and 1 the right puff to the right, both away from the
  // face.
  SteamPuff(cr, 30, 132, 22, -1);
  SteamPuff(cr, 162, 132, 22, 1);
  AngerMark(cr, 146, 26, 14);
}
void BadFace2(cairo_t* cr) {  // nervous
  YellowFace(cr);
  Brows(cr, -0.8, -4);
  OpenEyes(cr, 0, true);
  WobblyMouth(cr);
}
void BadLayer2(cairo_t* cr) {  // the sweat drop
  Drop(cr, kMid + 60, kMid - 48, 26, Rgb(90, 190, 255));
  Drop(cr, kMid - 64, kMid - 30, 14, Rgb(90, 190, 255));
}

// A complete small face scaled by r around any centre, unlike the features above that are tied to
// kMid.
void Smiley(cairo_t* cr, double cx, double cy, double r) {
  Circle(cr, cx, cy, r);
  SetColor(cr, Rgb(255, 214, 70));
  cairo_fill_preserve(cr);
  Stroke(cr, r * 0.08, kInk);
  Circle(cr, cx - r * 0.35, cy - r * 0.25, r * 0.12);
  Circle(cr, cx + r * 0.35, cy - r * 0.25, r * 0.12);
  SetColor(cr, kInk);
  cairo_fill(cr);
  cairo_new_path(cr);
  // Here the angles pass through the bottom of the circle, so the arc curves as a smile.
  cairo_arc(cr, cx, cy + r * 0.05, r * 0.55, 0.15 * M_PI, 0.85 * M_PI);
  Stroke(cr, r * 0.12, kInk);
}

}  // namespace

int WriteReactions(const std::string& root) {
  int n = 0;
  auto save = [&](Canvas& c, const std::string& path) { n += c.Save(root, path); };
  // The first index is the reaction, the second the layer: 0 for the face, saved with A, and 1 for
  // what goes over it, saved with B. GoodB2, for instance, is the gleam with the thumb. Both
  // tables need the same shape, as one loop walks them.
  const Draw good[3][2] = {
      {GoodFace0, GoodLayer0}, {GoodFace1, GoodLayer1}, {GoodFace2, GoodLayer2}};
  const Draw bad[3][2] = {{BadFace0, BadLayer0}, {BadFace1, BadLayer1}, {BadFace2, BadLayer2}};
  for (int i = 0; i < 3; ++i) {
    for (int layer = 0; layer < 2; ++layer) {
      const std::string suffix = std::string(layer == 0 ? "A" : "B") + std::to_string(i);
      Canvas g(static_cast<int>(kSize), static_cast<int>(kSize));
      good[i][layer](g.cr());
      save(g, "Images/Reactions/Good" + suffix);
      Canvas b(static_cast<int>(kSize), static_cast<int>(kSize));
      bad[i][layer](b.cr());
      save(b, "Images/Reactions/Bad" + suffix);
    }
  }
  {
    // The seat's speech bubble, its tail at the bottom left.
    Canvas c(280, 260);
    cairo_t* cr = c.cr();
    RoundedRect(cr, 10, 10, 260, 200, 60);
    // The tail is left open: filling closes it by itself, while the stroke draws no line across
    // its root.
    cairo_move_to(cr, 60, 200);
    cairo_line_to(cr, 40, 250);
    cairo_line_to(cr, 120, 205);
    SetColor(cr, kWhite);
    cairo_fill_preserve(cr);
    SetColor(cr, Rgb(60, 70, 90, 0.8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A slightly smaller white box covers the ends of the tail's outline that reach into the
    // bubble.
    RoundedRect(cr, 14, 14, 252, 192, 56);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    save(c, "Images/Reactions/Bubble");
  }
  {
    Canvas c(128, 128);
    // Matches the size and colours of Images/UI/RoundButton, with the smiley added on top.
    GlossDisc(c.cr(), 64, 64, 58, Rgb(255, 196, 60), Rgb(232, 120, 20), kWhite, 4);
    Smiley(c.cr(), 64, 64, 34);
    save(c, "Images/Reactions/EmojiButton");
  }
  {
    // The picker: a panel that holds the six reaction buttons in a row.
    Canvas c(900, 200);
    SoftShadow(c.cr(), 12, 16, 876, 172, 50, 8, 0.3);
    GlossPanel(c.cr(), 10, 10, 880, 176, 50, Rgb(44, 70, 128), Rgb(20, 30, 62), kWhite, 4);
    save(c, "Images/Reactions/Picker");
  }
  {
    // Six of these side by side take 840 pixels, which fits the picker panel's 880. The fill is
    // translucent, so the panel shows through.
    Canvas c(140, 140);
    GlossDisc(c.cr(), 70, 70, 64, Rgb(255, 255, 255, 0.3), Rgb(255, 255, 255, 0.1),
              Rgb(255, 255, 255, 0.7), 3);
    save(c, "Images/Reactions/PickerButton");
  }
  return n;
}

}  // namespace art
