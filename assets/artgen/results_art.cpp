// The art of the results side of the table: the victory ornaments that the other families do not
// draw, the level-up pieces, and the icons of the statistics and new-game popups.

#include "canvas.h"
#include "suits.h"
#include "widgets.h"
#include "writers.h"

namespace art {

namespace {
const Color kGold = Rgb(255, 204, 64);
const Color kGoldDark = Rgb(190, 128, 20);
}  // namespace

int WriteResults(const std::string& root) {
  int n = 0;
  auto save = [&](Canvas& c, const std::string& path) { n += c.Save(root, path); };
  {
    // A trumpet pointing left: a bell, a tube and three valves.
    Canvas c(300, 200);
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = VerticalGradient(40, 160, kGold, kGoldDark);
    cairo_set_source(cr, g);
    cairo_move_to(cr, 20, 40);
    cairo_curve_to(cr, 80, 80, 90, 90, 120, 92);
    cairo_line_to(cr, 280, 92);
    cairo_line_to(cr, 280, 112);
    cairo_line_to(cr, 120, 112);
    cairo_curve_to(cr, 90, 114, 80, 124, 20, 164);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 3; ++i) {
      RoundedRect(cr, 160 + 32 * i, 60, 16, 34, 5);
      SetColor(cr, kGoldDark);
      cairo_fill(cr);
    }
    save(c, "Images/Victory/Trumpet");
  }
  {
    Canvas c(180, 180);
    GlossDisc(c.cr(), 90, 90, 84, kGold, kGoldDark, Rgb(255, 240, 180), 5);
    UseFont(c.cr(), Font::SerifBold, 110);
    SetColor(c.cr(), Rgb(90, 50, 0));
    TextCentered(c.cr(), "\u2660", 90, 92);
    save(c, "Images/Victory/GoldSpade");
  }
  {
    // A crown: five points on a band.
    Canvas c(320, 220);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 20, 190);
    cairo_line_to(cr, 20, 60);
    cairo_line_to(cr, 90, 120);
    cairo_line_to(cr, 160, 30);
    cairo_line_to(cr, 230, 120);
    cairo_line_to(cr, 300, 60);
    cairo_line_to(cr, 300, 190);
    cairo_close_path(cr);
    cairo_pattern_t* g = VerticalGradient(30, 190, kGold, kGoldDark);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (double x : {20.0, 160.0, 300.0}) {
      Circle(cr, x, x == 160.0 ? 30 : 60, 14);
      SetColor(cr, Rgb(230, 60, 80));
      cairo_fill(cr);
    }
    save(c, "Images/LevelUp/Crown");
  }
  {
    Canvas c(460, 110);
    cairo_t* cr = c.cr();
    for (double side : {0.0, 1.0}) {
      double x = side == 0 ? 0 : 400;
      cairo_move_to(cr, x, 30);
      cairo_line_to(cr, x + 60, 30);
      cairo_line_to(cr, x + 60, 100);
      cairo_line_to(cr, x, 100);
      cairo_line_to(cr, side == 0 ? x + 20 : x + 40, 65);
      cairo_close_path(cr);
      SetColor(cr, Rgb(150, 20, 40));
      cairo_fill(cr);
    }
    GlossPanel(cr, 40, 10, 380, 80, 14, Rgb(240, 70, 90), Rgb(170, 25, 45), Rgb(255, 190, 190), 3);
    save(c, "Images/LevelUp/Ribbon");
  }
  {
    // Confetti: seeded little rectangles in the party colours.
    Canvas c(540, 420);
    cairo_t* cr = c.cr();
    const Color colours[] = {Rgb(255, 214, 92), Rgb(44, 255, 104), Rgb(90, 170, 255),
                             Rgb(255, 84, 91), Rgb(230, 130, 255)};
    std::uint32_t s = 12345;
    for (int i = 0; i < 90; ++i) {
      s = s * 1103515245u + 12345u;
      double x = (s >> 8) % 540, y = (s >> 4) % 420, a = ((s >> 12) % 360) * 3.14159 / 180;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, a);
      cairo_rectangle(cr, -6, -3, 12, 6);
      SetColor(cr, colours[i % 5]);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    save(c, "Images/LevelUp/Confetti");
  }
  // Three bars of a chart in a square of the given size whose corner is at (x, y).
  auto bars = [](cairo_t* cr, double x, double y, double size) {
    double u = size / 10;
    const double heights[] = {4, 7, 5.5};
    for (int i = 0; i < 3; ++i) {
      RoundedRect(cr, x + u * (1.5 + 2.5 * i), y + u * (9 - heights[i]), u * 1.8, u * heights[i],
                  u * 0.4);
      SetColor(cr, i == 1 ? kGold : Rgb(240, 240, 240));
      cairo_fill(cr);
    }
  };
  {
    Canvas c(96, 96);
    bars(c.cr(), 0, 0, 96);
    save(c, "Images/StatisticPopup/StatsButton");
  }
  {
    // The popup's title icon: the same chart on a disc.
    Canvas c(140, 140);
    GlossDisc(c.cr(), 70, 70, 64, Rgb(90, 170, 255), Rgb(30, 80, 170), kGold, 5);
    bars(c.cr(), 28, 26, 84);
    save(c, "Images/StatisticPopup/Icon");
  }
  {
    Canvas c(140, 140);
    GlossDisc(c.cr(), 70, 70, 64, Rgb(70, 220, 120), Rgb(20, 130, 60), kGold, 5);
    UseFont(c.cr(), Font::SerifBold, 80);
    SetColor(c.cr(), Rgb(255, 255, 255));
    TextCentered(c.cr(), "\u2660", 70, 72);
    save(c, "Images/NewGame/Icon");
  }
  {
    // The table's play button: a white triangle pointing right, with a soft shadow.
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    for (int shadow = 1; shadow >= 0; --shadow) {
      const double d = shadow ? 3 : 0;
      cairo_new_path(cr);
      cairo_move_to(cr, 26 + d, 14 + d);
      cairo_line_to(cr, 82 + d, 48 + d);
      cairo_line_to(cr, 26 + d, 82 + d);
      cairo_close_path(cr);
      if (shadow)
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
      else
        SetColor(cr, Rgb(255, 255, 255));
      cairo_fill(cr);
    }
    save(c, "Images/NewGame/PlayButton");
  }
  return n;
}

}  // namespace art
