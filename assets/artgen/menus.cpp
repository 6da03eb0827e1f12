/*
 * Paints the menu pictures with cairo: popups, match results, goal tiles and badges, settings
 * icons and plain interface parts. WriteMenus is a run of independent blocks; each one makes its
 * own Canvas, paints it from back to front and passes it to the save lambda with a path relative
 * to the root. The lambda adds up what Canvas::Save returns, and that sum is the function's
 * result. The helpers in the unnamed namespace draw what several pictures have in common and take
 * their measures from the canvas size or from a radius, so one helper serves different sizes.
 */
#include "canvas.h"
#include "cards.h"
#include "pieces.h"
#include "suits.h"
#include "widgets.h"
#include "writers.h"

#include <string>

namespace art {

namespace {

const Color kWhite = Rgb(255, 255, 255);
// Used by ClockArrow alone; the other white drawings take kWhite, so a change here recolours just
// the clock arrows.
const Color kIconInk = Rgb(255, 255, 255);

// A popup background: a framed panel with a coloured header band.
void Popup(Canvas& c, Color header, Color body) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // The shadow must come first so that the panel covers its middle. Its box ends at h - 12 and the
  // panel's at h - 16, which lets it show below.
  SoftShadow(cr, 16, 20, w - 32, h - 32, 36, 14, 0.35);
  GlossPanel(cr, 12, 12, w - 24, h - 28, 36, Shade(body, 0.1), Shade(body, -0.2),
             Rgb(255, 255, 255, 0.9), 5);
  // The header band is a plain rectangle, so it is clipped to a rounded box 5 pixels inside the
  // panel edge: it follows the corners and leaves the frame visible. The save and restore pair
  // confines the clip; without it later drawing, such as the stars of WonBg, would be cut as well.
  cairo_save(cr);
  RoundedRect(cr, 17, 17, w - 34, h - 38, 32);
  cairo_clip(cr);
  cairo_pattern_t* band = VerticalGradient(0, 120, Shade(header, 0.2), Shade(header, -0.15));
  cairo_set_source(cr, band);
  cairo_rectangle(cr, 0, 0, w, 110);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this drops the one made here; without
  // it every popup would leak a gradient.
  cairo_pattern_destroy(band);
  cairo_restore(cr);
  // Drawn after the restore, at the y where the band ends, as a faint seam between header and
  // body.
  cairo_move_to(cr, 30, 110);
  cairo_line_to(cr, w - 30, 110);
  SetColor(cr, Rgb(255, 255, 255, 0.35));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A square settings icon tile holding a drawing.
void IconTile(Canvas& c, Color top, Color bottom) {
  // The inset of 4 pixels leaves room for the outer half of the 3 pixel border, which would
  // otherwise be cut at the canvas edge.
  GlossPanel(c.cr(), 4, 4, c.width() - 8, c.height() - 8, 24, top, bottom, Rgb(255, 255, 255, 0.85),
             3);
}

// Strokes an open arc of 1.45 pi, about 261 degrees, and sets a triangular head on its end.
// Cairo's y axis points down, so growing angles run clockwise on screen.
void ClockArrow(cairo_t* cr, double cx, double cy, double r, bool clockwise) {
  cairo_new_path(cr);
  double a0 = -M_PI * 0.85, a1 = M_PI * 0.6;
  if (clockwise) {
    cairo_arc(cr, cx, cy, r, a0, a1);
  } else {
    // Mirrors the clockwise arc left to right by turning each angle t into -pi - t: -153 degrees
    // becomes -27 and 108 becomes -288. The angles now fall, so the negative variant is needed;
    // cairo_arc would raise the end to 72 degrees and draw the 99 degree gap instead.
    cairo_arc_negative(cr, cx, cy, r, -M_PI - a0, -M_PI - a1);
  }
  SetColor(cr, kIconInk);
  cairo_set_line_width(cr, r * 0.22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  double end = clockwise ? a1 : -M_PI - a1;
  double ex = cx + r * cos(end), ey = cy + r * sin(end);
  double tangent = end + (clockwise ? M_PI / 2 : -M_PI / 2);
  cairo_new_path(cr);
  cairo_move_to(cr, ex + r * 0.45 * cos(tangent), ey + r * 0.45 * sin(tangent));
  cairo_line_to(cr, ex + r * 0.35 * cos(end), ey + r * 0.35 * sin(end));
  cairo_line_to(cr, ex - r * 0.35 * cos(end), ey - r * 0.35 * sin(end));
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Toggle(Canvas& c, bool on) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // A corner radius of half the panel's height turns the panel into a pill with semicircular ends.
  GlossPanel(cr, 4, 4, w - 8, h - 8, (h - 8) / 2, on ? Rgb(92, 214, 96) : Rgb(150, 156, 168),
             on ? Rgb(28, 140, 52) : Rgb(90, 96, 110), kWhite, 3);
  // The knob centre lies half the canvas height from the end it rests at: on a 200 by 96 canvas, x
  // = 152 when on and 48 when off.
  double knob = on ? w - h / 2 : h / 2;
  GlossDisc(cr, knob, h / 2, h / 2 - 10, Rgb(255, 255, 255), Rgb(214, 218, 226), Rgb(0, 0, 0, 0.2),
            2);
  UseFont(cr, Font::SansBold, h * 0.32);
  SetColor(cr, kWhite);
  // The label goes into the part the knob leaves free: centred on x = 72 for ON and 123.2 for OFF
  // at 200 by 96.
  TextCentered(cr, on ? "ON" : "OFF", on ? h * 0.75 : w - h * 0.8, h / 2);
}

}  // namespace

int WriteMenus(const std::string& root) {
  int n = 0;
  // Every picture has to go through this lambda to be counted in the returned total.
  auto save = [&](Canvas& c, const std::string& path) { n += c.Save(root, path); };

  // Popup backgrounds of the round end and the game result.
  {
    Canvas c(960, 680);
    Popup(c, Rgb(44, 120, 220), Rgb(30, 50, 96));
    save(c, "Images/PopupStable/GeneralPopup");
  }
  {
    Canvas c(960, 680);
    Popup(c, Rgb(240, 180, 40), Rgb(40, 90, 60));
    cairo_t* cr = c.cr();
    // The stars run from x = 80 to 886 and alternate between y = 60 and 80, which keeps them
    // within the header band that Popup ends at 110.
    for (int i = 0; i < 14; ++i) {
      Star(cr, 80 + i * 62, 60 + (i % 2) * 20, 10, 4, Rgb(255, 255, 255, 0.5));
    }
    save(c, "Images/PopupStable/WonBg");
  }
  {
    Canvas c(960, 680);
    Popup(c, Rgb(170, 40, 50), Rgb(50, 40, 56));
    save(c, "Images/PopupStable/LostBg");
  }

  // Results of the last matches.
  {
    Canvas c(80, 80);
    GlossDisc(c.cr(), 40, 40, 36, Rgb(92, 214, 96), Rgb(28, 140, 52), kWhite, 3);
    UseFont(c.cr(), Font::SansBold, 38);
    SetColor(c.cr(), kWhite);
    TextCentered(c.cr(), "W", 40, 41);
    save(c, "Images/StatisticPopup/MatchWin");
  }
  {
    Canvas c(80, 80);
    GlossDisc(c.cr(), 40, 40, 36, Rgb(255, 104, 104), Rgb(180, 30, 44), kWhite, 3);
    UseFont(c.cr(), Font::SansBold, 38);
    SetColor(c.cr(), kWhite);
    TextCentered(c.cr(), "L", 40, 41);
    save(c, "Images/StatisticPopup/MatchLose");
  }
  {
    // Same canvas and disc measures as the win and lose marks, so the three line up when shown in
    // one row.
    Canvas c(80, 80);
    GlossDisc(c.cr(), 40, 40, 36, Rgb(120, 130, 150), Rgb(70, 78, 96), kWhite, 3);
    save(c, "Images/StatisticPopup/MatchEmpty");
  }

  // Goal tiles, badges and their small parts.
  {
    Canvas c(220, 260);
    GlossPanel(c.cr(), 6, 6, 208, 248, 26, Rgb(150, 110, 30), Rgb(80, 56, 10), Rgb(255, 214, 110),
               4);
    save(c, "Images/Goals/DarkGold");
  }
  {
    Canvas c(220, 260);
    GlossPanel(c.cr(), 6, 6, 208, 248, 26, Rgb(80, 90, 110), Rgb(40, 46, 60), Rgb(150, 160, 180),
               4);
    save(c, "Images/Goals/LockedTile");
  }
  // The section letter picks both the drawing and the file name, giving BadgeB1 to BadgeN4. Tiers
  // must stay within 1 to 4, because BadgeMedal indexes a table of four rims with them.
  for (char section : {'B', 'G', 'W', 'N'}) {
    for (int tier = 1; tier <= 4; ++tier) {
      Canvas c(180, 180);
      BadgeMedal(c, section, tier);
      save(c, std::string("Images/Goals/Badge") + section + std::to_string(tier));
    }
  }
  {
    Canvas c(96, 96);
    Padlock(c.cr(), 48, 50, 80, Rgb(230, 232, 238));
    save(c, "Images/Goals/Lock");
  }
  {
    Canvas c(96, 96);
    Star(c.cr(), 48, 50, 44, 19, Rgb(255, 210, 60));
    // A smaller, half transparent star 4 pixels higher serves as the highlight, so it has to
    // follow the solid one.
    Star(c.cr(), 48, 46, 24, 10, Rgb(255, 245, 190, 0.6));
    save(c, "Images/Goals/Star");
  }

  // Settings icons.
  struct Swatch {
    const char* name;
    Color base;
  };
  const Swatch tables[] = {{"Green", Rgb(21, 115, 14)},
                           {"Blue", Rgb(29, 89, 157)},
                           {"Red", Rgb(151, 40, 58)},
                           {"Black", Rgb(50, 54, 68)}};
  for (const Swatch& t : tables) {
    Canvas c(160, 160);
    cairo_t* cr = c.cr();
    RoundedRect(cr, 6, 6, 148, 148, 26);
    // The inner circle sits 10 pixels above the outer one, which moves the light spot up. The
    // outer radius of 110 reaches past the tile's corners, at most about 105 from the centre, so
    // the blend spans the whole tile.
    cairo_pattern_t* p = cairo_pattern_create_radial(80, 70, 10, 80, 80, 110);
    Color hi = Shade(t.base, 0.2), lo = Shade(t.base, -0.4);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    // Keeps the path so that the white outline below follows the same rounded box.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    DrawSuit(cr, Suit::Spades, 80, 80, 70, Rgb(255, 255, 255, 0.25));
    save(c, std::string("Images/BigSetting/Icons/Bg") + t.name);
  }
  const Swatch backs[] = {
      {"Blue", Rgb(30, 84, 170)}, {"Red", Rgb(178, 32, 46)}, {"Black", Rgb(44, 47, 56)}};
  // Each back receives its own seed: 41 for Blue, 42 for Red and 43 for Black. Reordering the
  // array would change which seed a colour gets.
  uint32_t seed = 41;
  for (const Swatch& b : backs) {
    Canvas back(kCardWidth, kCardHeight);
    DrawBack(back, b.base, seed++);
    Canvas c(120, 168);
    // The scale has to be set before the source, since cairo fixes a source to the transformation
    // in force when it is set. The 120 by 168 icon then shows a 240 by 336 area of the card at
    // half size.
    cairo_scale(c.cr(), 0.5, 0.5);
    cairo_set_source_surface(c.cr(), back.surface(), 0, 0);
    cairo_paint(c.cr());
    save(c, std::string("Images/BigSetting/Icons/") + b.name + "Back");
  }
  {
    // Goes through the same half-size copy as the backs, so faces and backs come out as icons of
    // equal size.
    Canvas face(kCardWidth, kCardHeight);
    DrawNewFace(face, Suit::Spades, 13);
    Canvas c(120, 168);
    cairo_scale(c.cr(), 0.5, 0.5);
    cairo_set_source_surface(c.cr(), face.surface(), 0, 0);
    cairo_paint(c.cr());
    save(c, "Images/BigSetting/Icons/NewCard");
  }
  {
    Canvas face(kCardWidth, kCardHeight);
    DrawClassicFace(face, Suit::Hearts, 12);
    Canvas c(120, 168);
    cairo_scale(c.cr(), 0.5, 0.5);
    cairo_set_source_surface(c.cr(), face.surface(), 0, 0);
    cairo_paint(c.cr());
    save(c, "Images/BigSetting/Icons/ClassicCard");
  }
  // Shared by the clock, line and card order tiles; the sound tiles choose their own colours by
  // state.
  const Color tileTop = Rgb(70, 150, 240), tileBottom = Rgb(26, 80, 170);
  for (bool on : {true, false}) {
    Canvas c(200, 96);
    Toggle(c, on);
    save(c, on ? "Images/BigSetting/Icons/TurnedOn" : "Images/BigSetting/Icons/TurnedOff");
  }
  for (bool clockwise : {true, false}) {
    Canvas c(128, 128);
    IconTile(c, tileTop, tileBottom);
    ClockArrow(c.cr(), 64, 64, 36, clockwise);
    save(c,
         clockwise ? "Images/BigSetting/Icons/ClockIcon" : "Images/BigSetting/Icons/AntiClockIcon");
  }
  for (int lines : {1, 2}) {
    Canvas c(128, 128);
    IconTile(c, tileTop, tileBottom);
    for (int row = 0; row < lines; ++row) {
      // A single row sits at y = 66, two rows at 50 and 84. A card 26 wide is 36.4 high, so the
      // two rows overlap by about 2 pixels.
      double y = lines == 1 ? 66 : 50 + row * 34;
      for (int i = 0; i < 4; ++i) {
        // Cards 20 apart and 26 wide overlap like a held hand, and the tilt goes from -0.18 to
        // 0.18 radians in equal steps to form a slight fan.
        MiniCard(c.cr(), 34 + i * 20, y, 26, (i - 1.5) * 0.12, "", Rgb(0, 0, 0));
      }
    }
    save(c, lines == 1 ? "Images/BigSetting/Icons/SingleLine" : "Images/BigSetting/Icons/TwoLines");
  }
  for (bool high : {true, false}) {
    Canvas c(128, 128);
    IconTile(c, tileTop, tileBottom);
    const char* order[] = {"2", "7", "A"};
    for (int i = 0; i < 3; ++i) {
      // Reading the array backwards gives A, 7, 2 for high first; forwards gives 2, 7, A. Later
      // cards cover the right edge of earlier ones.
      MiniCard(c.cr(), 36 + i * 28, 64, 34, 0, order[high ? 2 - i : i], Rgb(196, 18, 42));
    }
    save(c, high ? "Images/BigSetting/Icons/HighFirst" : "Images/BigSetting/Icons/LowFirst");
  }
  // Each pass saves two pictures, a square tile for the big settings and a disc for the small
  // ones, in the same green or grey that Toggle uses.
  for (bool on : {true, false}) {
    Canvas c(128, 128);
    IconTile(c, on ? Rgb(92, 214, 96) : Rgb(150, 156, 168),
             on ? Rgb(28, 140, 52) : Rgb(90, 96, 110));
    Speaker(c.cr(), 64, 64, 76, on, kWhite);
    save(c, on ? "Images/BigSetting/Icons/SoundOn" : "Images/BigSetting/Icons/SoundOff");
    Canvas s(96, 96);
    GlossDisc(s.cr(), 48, 48, 44, on ? Rgb(92, 214, 96) : Rgb(150, 156, 168),
              on ? Rgb(28, 140, 52) : Rgb(90, 96, 110), kWhite, 3);
    Speaker(s.cr(), 48, 48, 56, on, kWhite);
    save(s, on ? "Images/SmallSetting/SmallSettingSoundOn"
               : "Images/SmallSetting/SmallSettingSoundOff");
  }

  // Generic pieces the scene builders combine into anything else.
  {
    Canvas c(600, 420);
    // Same colours as GeneralPopup, but the header keeps its fixed height of 110 and so fills a
    // larger share of this smaller panel.
    Popup(c, Rgb(44, 120, 220), Rgb(30, 50, 96));
    save(c, "Images/UI/Panel");
  }
  {
    Canvas c(320, 110);
    SoftShadow(c.cr(), 10, 12, 300, 86, 30, 6, 0.25);
    GlossPanel(c.cr(), 8, 8, 304, 90, 30, Rgb(255, 196, 60), Rgb(232, 120, 20), Rgb(150, 70, 0), 3);
    save(c, "Images/UI/Button");
  }
  {
    // Repeats the measures of the button above, so the two can be exchanged in a layout by colour
    // alone.
    Canvas c(320, 110);
    SoftShadow(c.cr(), 10, 12, 300, 86, 30, 6, 0.25);
    GlossPanel(c.cr(), 8, 8, 304, 90, 30, Rgb(92, 214, 96), Rgb(28, 140, 52), Rgb(10, 80, 20), 3);
    save(c, "Images/UI/ButtonGreen");
  }
  {
    Canvas c(128, 128);
    GlossDisc(c.cr(), 64, 64, 58, Rgb(255, 196, 60), Rgb(232, 120, 20), kWhite, 4);
    save(c, "Images/UI/RoundButton");
  }
  {
    // A flat colour has no detail to lose when stretched, so a tiny picture is enough.
    Canvas c(16, 16);
    SetColor(c.cr(), Rgb(0, 0, 0));
    cairo_paint(c.cr());
    save(c, "Images/UI/Black");
  }
  {
    Canvas c(16, 16);
    SetColor(c.cr(), kWhite);
    cairo_paint(c.cr());
    save(c, "Images/UI/White");
  }
  {
    Canvas c(128, 128);
    // A radius of 63 leaves one pixel around the circle for its smoothed edge.
    Circle(c.cr(), 64, 64, 63);
    SetColor(c.cr(), kWhite);
    cairo_fill(c.cr());
    save(c, "Images/UI/WhiteCircle");
  }
  {
    Canvas c(520, 48);
    RoundedRect(c.cr(), 2, 2, 516, 44, 22);
    SetColor(c.cr(), Rgb(10, 16, 30, 0.75));
    cairo_fill_preserve(c.cr());
    SetColor(c.cr(), Rgb(255, 255, 255, 0.8));
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    save(c, "Images/UI/BarFrame");
  }
  {
    Canvas c(508, 36);
    // Covers the whole canvas without a border, so a bar has no empty margin at its ends. At 508
    // by 36 it is 12 smaller each way than BarFrame, leaving 6 pixels on every side when centred
    // in it.
    GlossPanel(c.cr(), 0, 0, 508, 36, 18, Rgb(120, 236, 110), Rgb(30, 160, 50), kWhite, 0);
    save(c, "Images/UI/BarFill");
  }
  {
    Canvas c(640, 120);
    SoftShadow(c.cr(), 12, 12, 616, 96, 48, 8, 0.3);
    RoundedRect(c.cr(), 10, 10, 620, 96, 48);
    SetColor(c.cr(), Rgb(20, 24, 36, 0.9));
    cairo_fill_preserve(c.cr());
    SetColor(c.cr(), Rgb(255, 214, 90));
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    save(c, "Images/UI/Toast");
  }
  {
    Canvas c(96, 96);
    GlossDisc(c.cr(), 48, 48, 42, Rgb(255, 104, 104), Rgb(180, 30, 44), kWhite, 4);
    Cross(c.cr(), 48, 48, 44, kWhite);
    save(c, "Images/UI/CloseButton");
  }
  return n;
}

}  // namespace art
