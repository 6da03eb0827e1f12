#include "canvas.h"
#include "pieces.h"
#include "suits.h"
#include "widgets.h"
#include "writers.h"

#include <string>

namespace art {

namespace {

const Color kWhite = Rgb(255, 255, 255);
const Color kNavyTop = Rgb(40, 62, 112), kNavyBottom = Rgb(22, 34, 66);
const Color kGold = Rgb(255, 200, 60);

// Two curved arrows chasing each other round a circle: swap for another goal.
void SwapArrows(cairo_t* cr, double cx, double cy, double r, Color color) {
  SetColor(cr, color);
  cairo_set_line_width(cr, r * 0.24);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int half = 0; half < 2; ++half) {
    double a0 = half * M_PI + 0.35, a1 = half * M_PI + M_PI - 0.35;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, a0, a1 - 0.25);
    cairo_stroke(cr);
    double ex = cx + r * cos(a1), ey = cy + r * sin(a1);
    double tx = -sin(a1), ty = cos(a1);  // direction of travel at the arrow's end
    double nx = cos(a1), ny = sin(a1);
    cairo_new_path(cr);
    cairo_move_to(cr, ex + tx * r * 0.3, ey + ty * r * 0.3);
    cairo_line_to(cr, ex - tx * r * 0.2 + nx * r * 0.32, ey - ty * r * 0.2 + ny * r * 0.32);
    cairo_line_to(cr, ex - tx * r * 0.2 - nx * r * 0.32, ey - ty * r * 0.2 - ny * r * 0.32);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// A calendar page: a coloured binding band for the month and a white page for the day.
void CalendarPage(cairo_t* cr, double x, double y, double w, double h, Color band, bool rings) {
  RoundedRect(cr, x, y, w, h, w * 0.12);
  SetColor(cr, kWhite);
  cairo_fill(cr);
  cairo_save(cr);
  RoundedRect(cr, x, y, w, h, w * 0.12);
  cairo_clip(cr);
  cairo_rectangle(cr, x, y, w, h * 0.32);
  SetColor(cr, band);
  cairo_fill(cr);
  cairo_restore(cr);
  if (rings) {
    for (double fx : {0.3, 0.7}) {
      RoundedRect(cr, x + w * fx - w * 0.04, y - h * 0.06, w * 0.08, h * 0.16, w * 0.04);
      SetColor(cr, Rgb(60, 64, 76));
      cairo_fill(cr);
    }
  }
}

// An hourglass: a goal still being played for.
void Hourglass(cairo_t* cr, double cx, double cy, double size, Color frame, Color sand) {
  double w = size * 0.5, h = size * 0.8;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, cy - h / 2);
  cairo_line_to(cr, cx + w / 2, cy - h / 2);
  cairo_line_to(cr, cx + w * 0.06, cy);
  cairo_line_to(cr, cx + w / 2, cy + h / 2);
  cairo_line_to(cr, cx - w / 2, cy + h / 2);
  cairo_line_to(cr, cx - w * 0.06, cy);
  cairo_close_path(cr);
  SetColor(cr, Rgb(255, 255, 255, 0.35));
  cairo_fill_preserve(cr);
  SetColor(cr, frame);
  cairo_set_line_width(cr, size * 0.06);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.3, cy + h * 0.42);
  cairo_line_to(cr, cx + w * 0.3, cy + h * 0.42);
  cairo_line_to(cr, cx, cy + h * 0.15);
  cairo_close_path(cr);
  cairo_move_to(cr, cx - w * 0.25, cy - h * 0.3);
  cairo_line_to(cr, cx + w * 0.25, cy - h * 0.3);
  cairo_line_to(cr, cx, cy - h * 0.05);
  cairo_close_path(cr);
  SetColor(cr, sand);
  cairo_fill(cr);
  for (double dy : {-h / 2, h / 2}) {
    RoundedRect(cr, cx - w * 0.7, cy + dy - size * 0.05, w * 1.4, size * 0.1, size * 0.04);
    SetColor(cr, frame);
    cairo_fill(cr);
  }
}

// A medal on a ribbon, the symbol of the achievements section.
void RibbonMedal(cairo_t* cr, double cx, double cy, double size, Color color) {
  SetColor(cr, color);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - size * 0.32, cy - size * 0.46);
  cairo_line_to(cr, cx - size * 0.12, cy - size * 0.46);
  cairo_line_to(cr, cx + size * 0.08, cy - size * 0.02);
  cairo_line_to(cr, cx - size * 0.1, cy + size * 0.02);
  cairo_close_path(cr);
  cairo_move_to(cr, cx + size * 0.32, cy - size * 0.46);
  cairo_line_to(cr, cx + size * 0.12, cy - size * 0.46);
  cairo_line_to(cr, cx - size * 0.08, cy - size * 0.02);
  cairo_line_to(cr, cx + size * 0.1, cy + size * 0.02);
  cairo_close_path(cr);
  cairo_fill(cr);
  Circle(cr, cx, cy + size * 0.18, size * 0.3);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  Star(cr, cx, cy + size * 0.18, size * 0.17, size * 0.075, kWhite);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A pointing hand with its finger up: tap here. Every part is outlined first and filled after,
// so the outline runs round the whole hand and not between its parts.
void PointingHand(cairo_t* cr, double cx, double cy, double size, Color fill, Color ink) {
  const double u = size / 10;
  auto parts = [&] {
    cairo_new_path(cr);
    RoundedRect(cr, cx - u * 1.9, cy - u * 4.8, u * 1.9, u * 6, u * 0.95);  // index finger
    RoundedRect(cr, cx - u * 2.6, cy - u * 0.4, u * 5.6, u * 5, u * 1.6);   // palm
    for (int i = 0; i < 3; ++i)                                             // folded fingers
      RoundedRect(cr, cx + i * u * 1.2 - u * 0.1, cy - u * 1.3, u * 1.35, u * 2.4, u * 0.67);
    cairo_save(cr);
    cairo_translate(cr, cx - u * 2.0, cy + u * 1.8);
    cairo_rotate(cr, -0.8);
    RoundedRect(cr, -u * 2.4, -u * 1.0, u * 3, u * 2.0, u * 1.0);  // thumb
    cairo_restore(cr);
  };
  parts();
  SetColor(cr, ink);
  cairo_set_line_width(cr, u * 0.9);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  parts();
  SetColor(cr, fill);
  cairo_fill(cr);
  SetColor(cr, Shade(ink, 0.3));
  cairo_set_line_width(cr, u * 0.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 1; i < 3; ++i) {
    cairo_move_to(cr, cx + i * u * 1.2 - u * 0.1, cy - u * 0.9);
    cairo_line_to(cr, cx + i * u * 1.2 - u * 0.1, cy + u * 0.6);
  }
  cairo_move_to(cr, cx - u * 0.05, cy - u * 0.9);
  cairo_line_to(cr, cx - u * 0.05, cy + u * 0.6);
  cairo_stroke(cr);
}

// A glossy bar: the dark track or the coloured fill of a progress bar.
void Bar(Canvas& c, Color top, Color bottom, Color border) {
  const double h = c.height();
  GlossPanel(c.cr(), 1, 1, c.width() - 2, h - 2, (h - 2) / 2, top, bottom, border,
             border.a > 0 ? 2 : 0);
}

// A goal kind's symbol: tricks taken, a successful nil or a game won.
void KindSymbol(Canvas& c, int kind) {
  cairo_t* cr = c.cr();
  const double s = c.width(), m = s / 2;
  Color discs[] = {Rgb(60, 140, 240), Rgb(150, 80, 220), Rgb(240, 160, 30)};
  GlossDisc(cr, m, m, m - 6, Shade(discs[kind], 0.2), Shade(discs[kind], -0.3), kWhite, 4);
  if (kind == 0) {
    MiniCard(cr, m - s * 0.1, m, s * 0.32, -0.3, "", kWhite);
    MiniCard(cr, m + s * 0.1, m, s * 0.32, 0.3, "", kWhite);
    DrawSuit(cr, Suit::Spades, m + s * 0.1, m, s * 0.18, Rgb(30, 30, 40));
  } else if (kind == 1) {
    UseFont(cr, Font::SansBold, s * 0.3);
    SetColor(cr, kWhite);
    TextCentered(cr, "NIL", m, m);
  } else {
    Trophy(cr, m, m, s * 0.5);
  }
}

}  // namespace

int WriteGoals(const std::string& root) {
  int n = 0;
  auto save = [&](Canvas& c, const std::string& path) { n += c.Save(root, path); };

  // The goals popup and its header pieces.
  {
    Canvas c(1400, 940);
    cairo_t* cr = c.cr();
    SoftShadow(cr, 18, 24, 1364, 900, 44, 16, 0.35);
    FlatPanel(cr, 14, 14, 1372, 900, 44, Rgb(44, 70, 128), Rgb(20, 30, 62), kWhite, 5);
    RoundedRect(cr, 40, 200, 1320, 690, 30);
    SetColor(cr, Rgb(0, 0, 0, 0.25));
    cairo_fill(cr);
    save(c, "Images/Goals/Popup");
  }
  {
    Canvas c(200, 200);
    GlossDisc(c.cr(), 100, 100, 92, Rgb(255, 214, 90), Rgb(226, 132, 20), kWhite, 6);
    // A target: rings and an arrow in the bull's-eye.
    for (int ring = 0; ring < 3; ++ring) {
      Circle(c.cr(), 100, 104, 58 - ring * 19);
      SetColor(c.cr(), ring % 2 ? kWhite : Rgb(210, 40, 50));
      cairo_fill(c.cr());
    }
    cairo_move_to(c.cr(), 100, 104);
    cairo_line_to(c.cr(), 160, 44);
    SetColor(c.cr(), Rgb(60, 40, 30));
    cairo_set_line_width(c.cr(), 8);
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_stroke(c.cr());
    save(c, "Images/Goals/PopupIcon");
  }
  {
    // The table's goals button: the same target on a round button.
    Canvas c(128, 128);
    GlossDisc(c.cr(), 64, 64, 58, Rgb(255, 196, 60), Rgb(232, 120, 20), kWhite, 4);
    for (int ring = 0; ring < 3; ++ring) {
      Circle(c.cr(), 64, 66, 36 - ring * 12);
      SetColor(c.cr(), ring % 2 ? Rgb(210, 40, 50) : kWhite);
      cairo_fill(c.cr());
    }
    save(c, "Images/Goals/GoalsButton");
  }
  {
    // The counter marker on a button: a red dot with an exclamation mark.
    Canvas c(64, 64);
    GlossDisc(c.cr(), 32, 32, 28, Rgb(255, 90, 80), Rgb(200, 20, 30), kWhite, 4);
    UseFont(c.cr(), Font::SansBold, 34);
    SetColor(c.cr(), kWhite);
    TextCentered(c.cr(), "!", 32, 32);
    save(c, "Images/Goals/Counter");
  }
  {
    // The date: month on the band, day on the page, both written by the scene.
    Canvas c(140, 150);
    SoftShadow(c.cr(), 10, 16, 120, 126, 14, 5, 0.3);
    CalendarPage(c.cr(), 10, 14, 120, 126, Rgb(220, 50, 56), true);
    save(c, "Images/Goals/Calendar");
  }
  {
    Canvas c(96, 96);
    Star(c.cr(), 48, 50, 44, 19, Rgb(0, 0, 0, 0.35));
    Star(c.cr(), 48, 50, 36, 15, Rgb(255, 255, 255, 0.25));
    save(c, "Images/Goals/StarEmpty");
  }

  // The two section buttons: a dark button, a white cover the scene fades, white tinted icons.
  {
    Canvas c(520, 130);
    GlossPanel(c.cr(), 6, 6, 508, 118, 34, kNavyTop, kNavyBottom, Rgb(255, 255, 255, 0.6), 3);
    save(c, "Images/Goals/SectionButton");
  }
  {
    Canvas c(520, 130);
    RoundedRect(c.cr(), 6, 6, 508, 118, 34);
    SetColor(c.cr(), Rgb(255, 255, 255, 0.2));
    cairo_fill_preserve(c.cr());
    SetColor(c.cr(), kWhite);
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
    save(c, "Images/Goals/SectionCover");
  }
  {
    Canvas c(128, 128);
    cairo_t* cr = c.cr();
    CalendarPage(cr, 16, 22, 96, 92, kWhite, false);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 16, 50, 96, 5);
    cairo_fill(cr);
    CheckMark(cr, 64, 84, 44, kWhite);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (double x : {40.0, 88.0}) {
      RoundedRect(cr, x - 5, 12, 10, 22, 5);
      SetColor(cr, kWhite);
      cairo_fill(cr);
    }
    save(c, "Images/Goals/DailyIcon");
  }
  {
    Canvas c(128, 128);
    RibbonMedal(c.cr(), 64, 64, 116, kWhite);
    save(c, "Images/Goals/AchievementIcon");
  }

  // A goal row in its three states, and what each state shows.
  for (bool claimed : {false, true}) {
    Canvas c(1280, 200);
    cairo_t* cr = c.cr();
    SoftShadow(cr, 10, 14, 1260, 176, 32, 7, 0.3);
    if (claimed) {
      GlossPanel(cr, 8, 8, 1264, 180, 32, Rgb(44, 130, 80), Rgb(24, 80, 50), Rgb(150, 240, 170), 3);
    } else {
      GlossPanel(cr, 8, 8, 1264, 180, 32, Rgb(62, 96, 160), Rgb(30, 50, 96),
                 Rgb(255, 255, 255, 0.75), 3);
    }
    // The well on the left holds the goal's symbol; the one on the right its button.
    RoundedRect(cr, 26, 26, 148, 148, 26);
    RoundedRect(cr, 930, 30, 324, 140, 28);
    SetColor(cr, Rgb(0, 0, 0, 0.22));
    cairo_fill(cr);
    save(c, claimed ? "Images/Goals/GoalRowClaimed" : "Images/Goals/GoalRow");
  }
  for (int kind = 0; kind < 3; ++kind) {
    Canvas c(128, 128);
    KindSymbol(c, kind);
    const char* names[] = {"KindBids", "KindNils", "KindWins"};
    save(c, std::string("Images/Goals/") + names[kind]);
  }
  {
    Canvas c(300, 116);
    SoftShadow(c.cr(), 10, 14, 280, 92, 34, 6, 0.25);
    GlossPanel(c.cr(), 8, 8, 284, 94, 34, Rgb(92, 224, 100), Rgb(28, 150, 52), Rgb(10, 80, 20), 3);
    save(c, "Images/Goals/ClaimButton");
  }
  {
    Canvas c(116, 116);
    GlossDisc(c.cr(), 58, 58, 52, Rgb(90, 170, 255), Rgb(30, 90, 200), kWhite, 4);
    SwapArrows(c.cr(), 58, 58, 27, kWhite);
    save(c, "Images/Goals/SkipButton");
  }
  {
    Canvas c(116, 116);
    GlossDisc(c.cr(), 58, 58, 52, Rgb(120, 132, 160), Rgb(66, 74, 98), kWhite, 4);
    Hourglass(c.cr(), 58, 58, 70, kWhite, kGold);
    save(c, "Images/Goals/InProgress");
  }
  {
    // The tick of a claimed goal and of a full badge bar.
    Canvas c(96, 96);
    GlossDisc(c.cr(), 48, 48, 42, Rgb(92, 224, 100), Rgb(28, 150, 52), kWhite, 4);
    CheckMark(c.cr(), 48, 50, 50, kWhite);
    save(c, "Images/Goals/Tick");
  }
  {
    Canvas c(640, 44);
    Bar(c, Rgb(10, 16, 30, 0.8), Rgb(30, 40, 60, 0.8), Rgb(255, 255, 255, 0.7));
    save(c, "Images/Goals/BarBack");
  }
  {
    Canvas c(640, 44);
    Bar(c, Rgb(255, 226, 100), Rgb(236, 150, 20), Rgb(0, 0, 0, 0));
    save(c, "Images/Goals/BarFill");
  }

  // Badge tiles: the lock in two layers, the bar, its cover, the glow and the tap hint.
  {
    Canvas c(150, 150);
    GlossDisc(c.cr(), 75, 75, 68, Rgb(70, 80, 100), Rgb(30, 36, 50), Rgb(255, 255, 255, 0.5), 4);
    save(c, "Images/Goals/LockBase");
  }
  {
    Canvas c(96, 96);
    Padlock(c.cr(), 48, 50, 80, kWhite);
    save(c, "Images/Goals/LockIcon");
  }
  {
    Canvas c(180, 26);
    Bar(c, Rgb(10, 16, 30, 0.85), Rgb(30, 40, 60, 0.85), Rgb(0, 0, 0, 0));
    save(c, "Images/Goals/BadgeBarBack");
  }
  {
    Canvas c(180, 26);
    Bar(c, Rgb(120, 236, 110), Rgb(30, 160, 50), Rgb(0, 0, 0, 0));
    save(c, "Images/Goals/BadgeBarFill");
  }
  {
    // A frame laid over the bar of a locked tile, open in the middle so the fill shows.
    Canvas c(188, 34);
    RoundedRect(c.cr(), 2, 2, 184, 30, 15);
    SetColor(c.cr(), Rgb(255, 214, 110));
    cairo_set_line_width(c.cr(), 4);
    cairo_stroke(c.cr());
    save(c, "Images/Goals/BarCover");
  }
  {
    Canvas c(300, 340);
    cairo_pattern_t* glow = cairo_pattern_create_radial(150, 170, 20, 150, 170, 165);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.92, 0.5, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0.55, 1, 0.78, 0.2, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.7, 0.1, 0);
    cairo_set_source(c.cr(), glow);
    cairo_paint(c.cr());
    cairo_pattern_destroy(glow);
    save(c, "Images/Goals/Glow");
  }
  {
    Canvas c(96, 96);
    PointingHand(c.cr(), 50, 50, 76, kWhite, Rgb(40, 44, 60));
    save(c, "Images/Goals/TapHint");
  }
  return n;
}

}  // namespace art
