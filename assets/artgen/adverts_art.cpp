/*
 * Draws the house adverts, the close button, the rating dialog with its stars and buttons, and the
 * reminder icons, and writes them as image files. Each advert starts with AdFrame, which paints
 * the background, headline and call to play, and then puts its own pictures on top, so the order
 * of drawing decides what covers what. Smaller pictures such as cards, avatars and badges are
 * drawn on their own canvases first and placed by PaintPicture. Adverts are saved as JPEG one at a
 * time by number, the rest as PNG in one go.
 */
#include "canvas.h"
#include "cards.h"
#include "pieces.h"
#include "suits.h"
#include "widgets.h"
#include "writers.h"

#include <cmath>
#include <string>

namespace art {

namespace {

const Color kWhite = Rgb(255, 255, 255);
constexpr int kAdWidth = 1920, kAdHeight = 1080;

// Paints a finished picture centred on (cx, cy), scaled and turned, with a soft shadow.
void PaintPicture(cairo_t* cr, const Canvas& picture, double cx, double cy, double scale,
                  double angle, bool shadow) {
  cairo_save(cr);
  // Cairo applies the last transform first: the picture is scaled, then turned about its own
  // centre, then moved to (cx, cy).
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  const double w = picture.width(), h = picture.height();
  // Drawn inside the scaled space, so the shadow turns and shrinks with the picture: at scale 0.7
  // its 10-unit drop becomes 7.
  if (shadow) SoftShadow(cr, -w / 2 + 6, -h / 2 + 10, w, h, 20, 10, 0.3);
  cairo_set_source_surface(cr, picture.surface(), -w / 2, -h / 2);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The common frame of a house advert: a radial background, the headline and the line below it,
// and a call to play.
void AdFrame(Canvas& c, Color inner, Color outer, const std::string& title,
             const std::string& line) {
  cairo_t* cr = c.cr();
  // The outer radius of 1250 reaches past the corners, which lie about 1101 from the centre (960,
  // 540), so the blend covers the whole picture.
  cairo_pattern_t* p = cairo_pattern_create_radial(960, 620, 80, 960, 540, 1250);
  cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // Faint rays, one every 15 degrees. Each is about 7 degrees wide, so the gaps are about as wide
  // as the rays, and a length of 1400 runs past the farthest corner.
  for (int i = 0; i < 24; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 960, 620);
    cairo_rotate(cr, i * M_PI / 12);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 1400, -90);
    cairo_line_to(cr, 1400, 90);
    cairo_close_path(cr);
    SetColor(cr, Rgb(255, 255, 255, 0.035));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  UseFont(cr, Font::SansBold, 112);
  // The dark copy goes down first, 6 to the right and 8 lower, so that the white title covers most
  // of it and the rest reads as a shadow.
  SetColor(cr, Rgb(0, 0, 0, 0.35));
  TextCentered(cr, title, 966, 146);
  SetColor(cr, kWhite);
  TextCentered(cr, title, 960, 138);
  UseFont(cr, Font::Sans, 54);
  SetColor(cr, Rgb(255, 240, 190));
  TextCentered(cr, line, 960, 250);
  SoftShadow(cr, 700, 930, 520, 120, 56, 10, 0.3);
  GlossPanel(cr, 700, 926, 520, 116, 56, Rgb(92, 224, 100), Rgb(28, 150, 52), kWhite, 5);
  UseFont(cr, Font::SansBold, 60);
  SetColor(cr, kWhite);
  TextCentered(cr, "PLAY NOW", 960, 984);
}

void BotsAdvert(Canvas& c) {
  AdFrame(c, Rgb(200, 50, 60), Rgb(50, 10, 30), "Beat the Competitive Bots",
          "Sharp partners, tough rivals, every bid counts");
  cairo_t* cr = c.cr();
  // A round table seen from above with three bot faces and a played trick in the middle.
  cairo_save(cr);
  // The squash applies only while the path is built, giving an ellipse 420 by 231. Restoring
  // before the stroke keeps the rim 26 thick all the way round; stroking under the scale would
  // thin it at top and bottom.
  cairo_translate(cr, 960, 600);
  cairo_scale(cr, 1, 0.55);
  Circle(cr, 0, 0, 420);
  cairo_restore(cr);
  SetColor(cr, Rgb(21, 115, 14));
  cairo_fill_preserve(cr);
  SetColor(cr, Rgb(120, 70, 30));
  cairo_set_line_width(cr, 26);
  cairo_stroke(cr);
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds};
  const int ranks[] = {13, 12, 11};
  for (int i = 0; i < 3; ++i) {
    Canvas face(kCardWidth, kCardHeight);
    DrawNewFace(face, suits[i], ranks[i]);
    // Centres at x 860, 960 and 1060 with turns of -0.25, 0 and 0.25 radians make an overlapping
    // fan, the later card on top.
    PaintPicture(cr, face, 860 + i * 100, 660, 0.7, (i - 1) * 0.25, true);
  }
  const double seats[][2] = {{560, 600}, {960, 440}, {1360, 600}};
  const int faces[] = {5, 17, 28};
  for (int i = 0; i < 3; ++i) {
    Canvas avatar(256, 256);
    DrawAvatar(avatar, faces[i]);
    // The avatar is 256 * 0.84, about 215 across, so this 236 tile shows as a white border of
    // roughly 10 on each side.
    RoundedRect(cr, seats[i][0] - 118, seats[i][1] - 118, 236, 236, 46);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    PaintPicture(cr, avatar, seats[i][0], seats[i][1], 0.84, 0, false);
  }
  Canvas badge(180, 180);
  BadgeMedal(badge, 'W', 3);
  PaintPicture(cr, badge, 1560, 800, 1.1, 0.2, false);
}

void GoalsAdvert(Canvas& c) {
  AdFrame(c, Rgb(40, 120, 220), Rgb(10, 24, 70), "New Goals Every Day",
          "Win tricks, nils and games for points and stars");
  cairo_t* cr = c.cr();
  const char* titles[] = {"Win 10 Bids", "Win 2 Nils", "Win 1 Game"};
  const double fills[] = {1.0, 0.5, 0.0};
  for (int i = 0; i < 3; ++i) {
    // Rows start at 340, 525 and 710. The last one ends at 870, clear of the PLAY NOW panel at
    // 926, so a fourth row would not fit at this spacing.
    const double y = 340 + i * 185;
    SoftShadow(cr, 400, y + 6, 1120, 160, 34, 8, 0.3);
    GlossPanel(cr, 400, y, 1120, 160, 34, Rgb(62, 96, 160), Rgb(30, 50, 96), kWhite, 3);
    UseFont(cr, Font::SansBold, 52);
    SetColor(cr, kWhite);
    cairo_move_to(cr, 450, y + 70);
    cairo_show_text(cr, titles[i]);
    RoundedRect(cr, 450, y + 100, 640, 34, 17);
    SetColor(cr, Rgb(10, 16, 30, 0.8));
    cairo_fill(cr);
    // The bar's length is the share of 640 that is done: 0.5 gives 320. A goal at zero shows just
    // the dark track.
    if (fills[i] > 0) {
      GlossPanel(cr, 450, y + 100, 640 * fills[i], 34, 17, Rgb(255, 226, 100), Rgb(236, 150, 20),
                 kWhite, 0);
    }
    // Only the first goal is full, so it gets the tick; the others show their reward instead.
    if (i == 0) {
      GlossDisc(cr, 1400, y + 80, 52, Rgb(92, 224, 100), Rgb(28, 150, 52), kWhite, 4);
      CheckMark(cr, 1400, y + 82, 60, kWhite);
    } else {
      UseFont(cr, Font::SansBold, 56);
      SetColor(cr, Rgb(255, 226, 100));
      TextCentered(cr, i == 1 ? "+150" : "+300", 1390, y + 80);
    }
  }
  Star(cr, 1640, 380, 120, 52, Rgb(255, 210, 60));
  Star(cr, 1640, 372, 70, 30, Rgb(255, 245, 190, 0.6));
}

void BadgesAdvert(Canvas& c) {
  AdFrame(c, Rgb(150, 80, 220), Rgb(30, 10, 60), "Collect All 16 Badges",
          "Bronze to diamond for tricks, goals, wins and nils");
  const char sections[] = {'B', 'G', 'W', 'N'};
  for (int row = 0; row < 4; ++row) {
    for (int tier = 1; tier <= 4; ++tier) {
      Canvas badge(180, 180);
      BadgeMedal(badge, sections[row], tier);
      // Subtracting 2.5 centres four columns on 960: x is 645, 855, 1065 and 1275. Rows run from
      // 380 to 824, and a badge is 144 high at this scale, so the last row ends at 896, above the
      // PLAY NOW panel.
      const double x = 960 + (tier - 2.5) * 210, y = 380 + row * 148;
      PaintPicture(c.cr(), badge, x, y, 0.8, 0, false);
    }
  }
}

void CardsAdvert(Canvas& c) {
  AdFrame(c, Rgb(30, 150, 90), Rgb(6, 40, 24), "Play It Your Way",
          "Two card styles, three backs, four table colours");
  cairo_t* cr = c.cr();
  for (int i = 0; i < 5; ++i) {
    Canvas face(kCardWidth, kCardHeight);
    // Five cards over four suits: the fifth repeats the suit of the first, but the rank climbs
    // from 9 to 13, so no card appears twice.
    DrawNewFace(face, static_cast<Suit>(i % 4), 9 + i);
    // Distance from the middle card lowers the outer ones: y is 636, 618, 600, 618, 636, which
    // with the growing turn forms an arc.
    PaintPicture(cr, face, 560 + (i - 2) * 90, 600 + std::abs(i - 2) * 18, 1.0, (i - 2) * 0.2,
                 true);
  }
  for (int i = 0; i < 5; ++i) {
    Canvas face(kCardWidth, kCardHeight);
    // Starting two suits later gives this fan a different suit from the left one at every rank.
    DrawClassicFace(face, static_cast<Suit>((i + 2) % 4), 9 + i);
    PaintPicture(cr, face, 1360 + (i - 2) * 90, 600 + std::abs(i - 2) * 18, 1.0, (i - 2) * 0.2,
                 true);
  }
  const Color backs[] = {Rgb(30, 84, 170), Rgb(178, 32, 46), Rgb(44, 47, 56)};
  for (int i = 0; i < 3; ++i) {
    Canvas back(kCardWidth, kCardHeight);
    DrawBack(back, backs[i], 41 + i);
    PaintPicture(cr, back, 860 + i * 100, 790, 0.5, (i - 1) * 0.15, true);
  }
}

// A rounded square with a white spade, in the style of the program's own icon.
void AppIcon(Canvas& c) {
  // Every measure is a share of the width, so the icon keeps its proportions at other sizes, but
  // the canvas has to be square.
  const double s = c.width();
  GlossPanel(c.cr(), s * 0.04, s * 0.04, s * 0.92, s * 0.92, s * 0.2, Rgb(40, 160, 60),
             Rgb(10, 90, 30), kWhite, s * 0.02);
  DrawSuit(c.cr(), Suit::Spades, s / 2, s * 0.5, s * 0.56, kWhite);
}

}  // namespace

// Numbers count from 1. Returns 1 when the file was written, and 0 when writing failed or the
// number is out of range. The range check uses kHouseAdverts, not the table's length, so that
// constant must not exceed the number of functions listed here.
int WriteHouseAdvert(const std::string& root, int number) {
  void (*adverts[])(Canvas&) = {BotsAdvert, GoalsAdvert, BadgesAdvert, CardsAdvert};
  if (number < 1 || number > kHouseAdverts) return 0;
  Canvas c(kAdWidth, kAdHeight);
  adverts[number - 1](c);
  return c.SaveJpeg(root, "Images/Ads/House" + std::to_string(number));
}

// Returns how many files were written: each successful save adds 1 and a failed one adds 0,
// without stopping the rest.
int WriteAdverts(const std::string& root) {
  int n = 0;
  auto save = [&](Canvas& c, const std::string& path) { n += c.Save(root, path); };
  {
    Canvas c(110, 110);
    Circle(c.cr(), 55, 55, 50);
    SetColor(c.cr(), Rgb(0, 0, 0, 0.6));
    cairo_fill_preserve(c.cr());
    SetColor(c.cr(), kWhite);
    cairo_set_line_width(c.cr(), 5);
    cairo_stroke(c.cr());
    Cross(c.cr(), 55, 55, 56, kWhite);
    save(c, "Images/Ads/Close");
  }

  // The rating dialog.
  {
    Canvas c(1000, 700);
    cairo_t* cr = c.cr();
    SoftShadow(cr, 16, 20, 968, 668, 44, 14, 0.35);
    FlatPanel(cr, 12, 12, 976, 672, 44, Rgb(44, 70, 128), Rgb(20, 30, 62), kWhite, 5);
    save(c, "Images/Review/Dialog");
  }
  {
    Canvas c(200, 200);
    GlossDisc(c.cr(), 100, 100, 92, Rgb(255, 120, 140), Rgb(210, 30, 70), kWhite, 6);
    DrawSuit(c.cr(), Suit::Hearts, 100, 104, 100, kWhite);
    save(c, "Images/Review/Icon");
  }
  for (bool on : {true, false}) {
    Canvas c(140, 140);
    if (on) {
      // Layers from back to front: a darker, larger star for the rim, the gold face, then a small
      // pale star set higher as a highlight.
      Star(c.cr(), 70, 74, 66, 29, Rgb(200, 120, 0));
      Star(c.cr(), 70, 72, 60, 26, Rgb(255, 210, 50));
      Star(c.cr(), 70, 66, 32, 14, Rgb(255, 245, 190, 0.6));
    } else {
      Star(c.cr(), 70, 74, 66, 29, Rgb(255, 255, 255, 0.6));
      Star(c.cr(), 70, 72, 58, 25, Rgb(60, 70, 100));
    }
    save(c, on ? "Images/Review/StarOn" : "Images/Review/StarOff");
  }
  for (bool rate : {true, false}) {
    Canvas c(380, 120);
    // Both buttons share one size and shape and differ only in colour, so they line up when placed
    // side by side.
    SoftShadow(c.cr(), 10, 14, 360, 96, 34, 6, 0.25);
    if (rate) {
      GlossPanel(c.cr(), 8, 8, 364, 98, 34, Rgb(92, 224, 100), Rgb(28, 150, 52), Rgb(10, 80, 20),
                 3);
    } else {
      GlossPanel(c.cr(), 8, 8, 364, 98, 34, Rgb(150, 156, 168), Rgb(90, 96, 110), Rgb(50, 54, 64),
                 3);
    }
    save(c, rate ? "Images/Review/RateButton" : "Images/Review/NotNowButton");
  }

  // The reminder's icon, and a white silhouette for status bars that draw icons in one colour.
  {
    Canvas c(256, 256);
    AppIcon(c);
    save(c, "Images/Notification/Icon");
  }
  {
    Canvas c(96, 96);
    DrawSuit(c.cr(), Suit::Spades, 48, 48, 80, kWhite);
    save(c, "Images/Notification/SmallIcon");
  }
  return n;
}

}  // namespace art
