/*
 * Draws the pictures of the settings screens and the small menu with cairo and saves them as
 * images under root. WriteSettings is the one entry point and adds up the counts of three writers.
 * Each writer gives every picture a fresh Canvas, draws on it from back to front and hands it to
 * Save, so no drawing state carries over to the next picture. Within a picture the order of calls
 * matters, since later shapes cover earlier ones. The signs from Person to MenuBars work in
 * fractions of the size passed in, so that one number scales them.
 */
#include "canvas.h"
#include "pieces.h"
#include "suits.h"
#include "widgets.h"
#include "writers.h"

#include <string>

namespace art {

namespace {

const Color kWhite = Rgb(255, 255, 255);
const Color kTileTop = Rgb(70, 150, 240), kTileBottom = Rgb(26, 80, 170);

// The two ends of the gradient and the edge colour. Only WideButton reads border; the discs and
// tiles use top and bottom with a white edge.
struct Gloss {
  Color top, bottom, border;
};
const Gloss kGreen = {Rgb(92, 224, 100), Rgb(28, 150, 52), Rgb(10, 80, 20)};
const Gloss kRed = {Rgb(255, 110, 100), Rgb(196, 30, 44), Rgb(110, 10, 20)};
const Gloss kOrange = {Rgb(255, 196, 60), Rgb(232, 120, 20), Rgb(150, 70, 0)};
const Gloss kBlue = {Rgb(90, 170, 255), Rgb(30, 90, 200), Rgb(10, 40, 110)};

// A wide glossy button with a soft shadow; its caption is written by the scene.
void WideButton(Canvas& c, const Gloss& g) {
  // The panel ends 14 above the canvas bottom, so the shadow can show 4 below it. The corner
  // radius follows the panel height: a 120 high button gives 98 * 0.36, about 35.
  const double w = c.width(), h = c.height(), r = (h - 22) * 0.36;
  SoftShadow(c.cr(), 10, 14, w - 20, h - 24, r, 6, 0.25);
  GlossPanel(c.cr(), 8, 8, w - 16, h - 22, r, g.top, g.bottom, g.border, 3);
}

// A framed popup body with a lighter header band, like the round-end popups.
void PopupBody(Canvas& c, Color header, Color body) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  SoftShadow(cr, 16, 20, w - 32, h - 32, 40, 14, 0.35);
  FlatPanel(cr, 12, 12, w - 24, h - 28, 40, Shade(body, 0.1), Shade(body, -0.2),
            Rgb(255, 255, 255, 0.9), 5);
  cairo_save(cr);
  // The clip is the panel inset by 5 on each side, which keeps the square-cornered band off the
  // rounded corners and the edge. A further cairo_clip can only shrink the region, so the
  // surrounding save and restore are needed to lift it.
  RoundedRect(cr, 17, 17, w - 34, h - 38, 36);
  cairo_clip(cr);
  cairo_pattern_t* band = VerticalGradient(0, 130, Shade(header, 0.2), Shade(header, -0.15));
  cairo_set_source(cr, band);
  cairo_rectangle(cr, 0, 0, w, 120);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  cairo_restore(cr);
}

void IconTile(Canvas& c, Color top, Color bottom) {
  GlossPanel(c.cr(), 4, 4, c.width() - 8, c.height() - 8, 24, top, bottom, Rgb(255, 255, 255, 0.85),
             3);
}

// A head and shoulders, the sign of a player.
void Person(cairo_t* cr, double cx, double cy, double size, Color color) {
  SetColor(cr, color);
  // The head ends at cy and the shoulders start at cy + 0.06 * size. As they never overlap, a
  // translucent colour is not laid on twice.
  Circle(cr, cx, cy - size * 0.2, size * 0.2);
  cairo_fill(cr);
  cairo_new_path(cr);
  // With y growing downwards, the angles from pi to 2 pi give the upper half of the circle;
  // closing it makes the flat base.
  cairo_arc(cr, cx, cy + size * 0.42, size * 0.36, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A cog wheel with a hole, the sign of the settings.
void Gear(cairo_t* cr, double cx, double cy, double r, Color color) {
  cairo_new_path(cr);
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    double a0 = i * M_PI / teeth, rr = i % 2 ? r * 0.78 : r;
    // cairo_arc first draws a line from the current point to its own start, and that line forms
    // the side of a tooth. The 16 arcs of 22.5 degrees alternate in radius: r = 50 gives teeth at
    // 50 and gaps at 39.
    cairo_arc(cr, cx, cy, rr, a0 - M_PI / teeth / 2, a0 + M_PI / teeth / 2);
  }
  cairo_close_path(cr);
  // Without a new sub-path a line would join the rim to the hole.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, r * 0.36, 0, -2 * M_PI);
  SetColor(cr, color);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Pencil(cairo_t* cr, double cx, double cy, double size, Color color) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The pencil is laid out along the x axis with its point at -l / 2, and this turn sends the
  // point to the lower left. Small gaps separate point, body and end cap, because all three share
  // one colour.
  cairo_rotate(cr, -M_PI / 4);
  double w = size * 0.2, l = size * 0.8;
  cairo_rectangle(cr, -l / 2 + w, -w / 2, l - w * 1.6, w);
  SetColor(cr, color);
  cairo_fill(cr);
  cairo_move_to(cr, -l / 2 + w * 0.8, -w / 2);
  cairo_line_to(cr, -l / 2, 0);
  cairo_line_to(cr, -l / 2 + w * 0.8, w / 2);
  cairo_close_path(cr);
  cairo_fill(cr);
  RoundedRect(cr, l / 2 - w * 0.5, -w / 2, w * 0.5, w, w * 0.2);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The outline runs from the top middle down the right side and back up the left. The left curves
// mirror the right ones in reverse order, so moving a control point means moving its twin too.
void Shield(cairo_t* cr, double cx, double cy, double size, Color color) {
  double w = size * 0.7, h = size * 0.85;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - h / 2);
  cairo_curve_to(cr, cx + w * 0.25, cy - h * 0.4, cx + w * 0.4, cy - h * 0.42, cx + w / 2,
                 cy - h * 0.36);
  cairo_curve_to(cr, cx + w / 2, cy + h * 0.1, cx + w * 0.3, cy + h * 0.35, cx, cy + h / 2);
  cairo_curve_to(cr, cx - w * 0.3, cy + h * 0.35, cx - w / 2, cy + h * 0.1, cx - w / 2,
                 cy - h * 0.36);
  cairo_curve_to(cr, cx - w * 0.4, cy - h * 0.42, cx - w * 0.25, cy - h * 0.4, cx, cy - h / 2);
  SetColor(cr, color);
  cairo_fill(cr);
}

// The shape reaches 0.72 * h above cy but only 0.6 * h below it. That is why the 128 tile passes
// cy = 68: at size 100 the can spans about 28 to 102.
void TrashCan(cairo_t* cr, double cx, double cy, double size, Color color) {
  SetColor(cr, color);
  double w = size * 0.5, h = size * 0.56;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, cy - h * 0.35);
  cairo_line_to(cr, cx + w / 2, cy - h * 0.35);
  cairo_line_to(cr, cx + w * 0.4, cy + h * 0.6);
  cairo_line_to(cr, cx - w * 0.4, cy + h * 0.6);
  cairo_close_path(cr);
  cairo_fill(cr);
  RoundedRect(cr, cx - w * 0.65, cy - h * 0.58, w * 1.3, h * 0.14, h * 0.05);
  RoundedRect(cr, cx - w * 0.18, cy - h * 0.72, w * 0.36, h * 0.16, h * 0.05);
  cairo_fill(cr);
  // CLEAR erases whatever lies under the slots, the tile as well as the can. The operator stays
  // set on the context, so OVER has to be restored before anything else is drawn.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (double dx : {-0.18, 0.0, 0.18}) {
    RoundedRect(cr, cx + dx * w - w * 0.04, cy - h * 0.2, w * 0.08, h * 0.66, w * 0.04);
    cairo_fill(cr);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A door with an arrow leaving through it.
void LeaveSign(cairo_t* cr, double cx, double cy, double size, Color color) {
  SetColor(cr, color);
  cairo_set_line_width(cr, size * 0.09);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  // The frame is left open on its right side between -0.28 and 0.28 of the size, and the arrow
  // passes through that opening.
  cairo_move_to(cr, cx + size * 0.05, cy - size * 0.28);
  cairo_line_to(cr, cx + size * 0.05, cy - size * 0.4);
  cairo_line_to(cr, cx - size * 0.38, cy - size * 0.4);
  cairo_line_to(cr, cx - size * 0.38, cy + size * 0.4);
  cairo_line_to(cr, cx + size * 0.05, cy + size * 0.4);
  cairo_line_to(cr, cx + size * 0.05, cy + size * 0.28);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - size * 0.14, cy);
  cairo_line_to(cr, cx + size * 0.3, cy);
  cairo_stroke(cr);
  cairo_move_to(cr, cx + size * 0.45, cy);
  cairo_line_to(cr, cx + size * 0.24, cy - size * 0.18);
  cairo_line_to(cr, cx + size * 0.24, cy + size * 0.18);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Three bars, the sign of a menu.
void MenuBars(cairo_t* cr, double cx, double cy, double size, Color color) {
  SetColor(cr, color);
  for (int i = -1; i <= 1; ++i) {
    // The bars are 0.3 * size apart and 0.16 * size high, leaving gaps of 0.14 * size; a radius of
    // half the height rounds the ends fully.
    RoundedRect(cr, cx - size / 2, cy + i * size * 0.3 - size * 0.08, size, size * 0.16,
                size * 0.08);
    cairo_fill(cr);
  }
}

// A chequered finish flag on a pole, with room for the points written over it.
void FinishFlag(cairo_t* cr, double x, double y, double w, double h) {
  const int cols = 5, rows = 3;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      cairo_rectangle(cr, x + c * w / cols, y + r * h / rows, w / cols, h / rows);
      SetColor(cr, (r + c) % 2 ? Rgb(30, 30, 40) : kWhite);
      cairo_fill(cr);
    }
  }
  // The pole runs well below the cloth. For GameLength it spans y 14 to about 106, so the plate
  // drawn afterwards from y 88 covers its foot.
  cairo_rectangle(cr, x - 8, y - 6, 8, h * 2.2);
  SetColor(cr, Rgb(230, 230, 235));
  cairo_fill(cr);
}

void Save(int& n, Canvas& c, const std::string& root, const std::string& path) {
  n += c.Save(root, path);
}

int WriteSettingsIcons(const std::string& root) {
  int n = 0;
  const std::string icons = "Images/BigSetting/Icons/";
  {
    // Game length: a flag above a plate that carries the number of points.
    Canvas c(160, 160);
    IconTile(c, Rgb(255, 196, 60), Rgb(220, 110, 20));
    FinishFlag(c.cr(), 44, 20, 80, 42);
    RoundedRect(c.cr(), 18, 88, 124, 56, 20);
    SetColor(c.cr(), Rgb(0, 0, 0, 0.35));
    cairo_fill(c.cr());
    Save(n, c, root, icons + "GameLength");
  }
  {
    Canvas c(160, 160);
    IconTile(c, kTileTop, kTileBottom);
    Person(c.cr(), 58, 82, 70, Rgb(255, 255, 255, 0.75));
    // Drawn second so that the opaque figure covers the paler one where their shoulders meet.
    Person(c.cr(), 102, 86, 76, kWhite);
    Save(n, c, root, icons + "Partner");
  }
  {
    Canvas c(160, 160);
    IconTile(c, Rgb(190, 110, 255), Rgb(110, 40, 180));
    Person(c.cr(), 80, 84, 92, kWhite);
    Save(n, c, root, icons + "Solo");
  }
  {
    Canvas c(128, 128);
    IconTile(c, kTileTop, kTileBottom);
    Pencil(c.cr(), 64, 64, 92, kWhite);
    Save(n, c, root, icons + "Name");
  }
  {
    Canvas c(128, 128);
    IconTile(c, kTileTop, kTileBottom);
    Shield(c.cr(), 64, 64, 88, kWhite);
    // The tick takes the tile's lower colour, so it looks cut out of the shield.
    CheckMark(c.cr(), 64, 64, 40, kTileBottom);
    Save(n, c, root, icons + "Privacy");
  }
  {
    Canvas c(128, 128);
    IconTile(c, kRed.top, kRed.bottom);
    TrashCan(c.cr(), 64, 68, 100, kWhite);
    Save(n, c, root, icons + "DeleteData");
  }
  {
    Canvas c(128, 128);
    IconTile(c, kTileTop, kTileBottom);
    Person(c.cr(), 64, 66, 84, kWhite);
    Save(n, c, root, icons + "Avatar");
  }
  {
    Canvas c(160, 160);
    GlossDisc(c.cr(), 80, 80, 74, Rgb(120, 140, 170), Rgb(50, 64, 90), kWhite, 5);
    Gear(c.cr(), 80, 80, 50, kWhite);
    Save(n, c, root, icons + "Settings");
  }
  {
    // The step button of a row: a round button with an arrow to the next value.
    Canvas c(110, 110);
    GlossDisc(c.cr(), 55, 55, 50, kBlue.top, kBlue.bottom, kWhite, 4);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 44, 30);
    cairo_line_to(cr, 72, 55);
    cairo_line_to(cr, 44, 80);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    Save(n, c, root, icons + "Next");
  }
  return n;
}

int WriteSettingsPieces(const std::string& root) {
  int n = 0;
  const std::string big = "Images/BigSetting/";
  {
    Canvas c(1400, 1000);
    PopupBody(c, Rgb(44, 120, 220), Rgb(30, 50, 96));
    Save(n, c, root, big + "Popup");
  }
  {
    Canvas c(1300, 980);
    PopupBody(c, Rgb(130, 70, 210), Rgb(40, 34, 90));
    Save(n, c, root, big + "AvatarPopup");
  }
  {
    // One settings row: a darker strip with a well on the right for its control.
    Canvas c(1240, 140);
    cairo_t* cr = c.cr();
    GlossPanel(cr, 4, 4, 1232, 132, 28, Rgb(56, 86, 146), Rgb(34, 56, 104),
               Rgb(255, 255, 255, 0.35), 2);
    // The well keeps 14 from the panel's top and bottom and 16 from its right edge.
    RoundedRect(cr, 800, 18, 420, 104, 22);
    SetColor(cr, Rgb(0, 0, 0, 0.22));
    cairo_fill(cr);
    Save(n, c, root, big + "Row");
  }
  {
    Canvas c(600, 104);
    cairo_t* cr = c.cr();
    RoundedRect(cr, 4, 4, 592, 96, 24);
    SetColor(cr, Rgb(250, 250, 252));
    // The path is kept so that the stroke follows the same outline. Half of the 5 wide line falls
    // outside it, which the margin of 4 leaves room for.
    cairo_fill_preserve(cr);
    SetColor(cr, Rgb(60, 130, 230));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Pencil(cr, 550, 52, 52, Rgb(150, 160, 180));
    Save(n, c, root, big + "NameField");
  }
  // Each name doubles as the file name, so a new button needs only another row here.
  const struct {
    const char* name;
    const Gloss* gloss;
  } buttons[] = {{"ApplyButton", &kGreen},
                 {"ResetButton", &kOrange},
                 {"DeleteButton", &kRed},
                 {"PrivacyButton", &kBlue}};
  for (const auto& b : buttons) {
    Canvas c(380, 120);
    WideButton(c, *b.gloss);
    Save(n, c, root, big + b.name);
  }
  {
    // The table's settings button.
    Canvas c(128, 128);
    GlossDisc(c.cr(), 64, 64, 58, kOrange.top, kOrange.bottom, kWhite, 4);
    Gear(c.cr(), 64, 64, 36, kWhite);
    Save(n, c, root, big + "SettingsButton");
  }
  {
    // An avatar tile of the popup, the picture's mask and the mark of the chosen one.
    Canvas c(170, 170);
    GlossPanel(c.cr(), 5, 5, 160, 160, 30, Rgb(80, 90, 130), Rgb(40, 46, 76),
               Rgb(255, 255, 255, 0.7), 3);
    Save(n, c, root, big + "AvatarTile");
  }
  {
    Canvas c(140, 140);
    RoundedRect(c.cr(), 0, 0, 140, 140, 25);
    SetColor(c.cr(), kWhite);
    cairo_fill(c.cr());
    Save(n, c, root, big + "AvatarMask");
  }
  {
    Canvas c(170, 170);
    cairo_t* cr = c.cr();
    // This has the same 170 square as AvatarTile, so the two line up when stacked. The ring, 10
    // wide and centred on the outline, covers 1 to 11 from each side and so hides the tile's edge
    // at 5.
    RoundedRect(cr, 6, 6, 158, 158, 30);
    SetColor(cr, Rgb(80, 240, 110));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    GlossDisc(cr, 138, 138, 26, kGreen.top, kGreen.bottom, kWhite, 3);
    CheckMark(cr, 138, 139, 30, kWhite);
    Save(n, c, root, big + "AvatarSelected");
  }
  return n;
}

int WriteMenuPieces(const std::string& root) {
  int n = 0;
  const std::string small = "Images/SmallSetting/";
  {
    Canvas c(128, 128);
    GlossDisc(c.cr(), 64, 64, 58, kOrange.top, kOrange.bottom, kWhite, 4);
    MenuBars(c.cr(), 64, 64, 56, kWhite);
    Save(n, c, root, small + "MenuButton");
  }
  {
    Canvas c(760, 600);
    PopupBody(c, Rgb(44, 120, 220), Rgb(30, 50, 96));
    Save(n, c, root, small + "MenuPopup");
  }
  {
    Canvas c(960, 560);
    PopupBody(c, Rgb(220, 120, 40), Rgb(50, 40, 56));
    Save(n, c, root, small + "QuestionPopup");
  }
  {
    Canvas c(440, 130);
    WideButton(c, kRed);
    // The sign sits at the left end, from about x 51 to 107, leaving the rest of the button for a
    // caption.
    LeaveSign(c.cr(), 78, 60, 64, kWhite);
    Save(n, c, root, small + "LeaveButton");
  }
  {
    Canvas c(128, 128);
    GlossDisc(c.cr(), 64, 64, 58, kRed.top, kRed.bottom, kWhite, 4);
    LeaveSign(c.cr(), 62, 64, 66, kWhite);
    Save(n, c, root, small + "LeaveIcon");
  }
  for (bool yes : {true, false}) {
    Canvas c(320, 120);
    WideButton(c, yes ? kGreen : kRed);
    Save(n, c, root, small + (yes ? "YesButton" : "NoButton"));
  }
  return n;
}

}  // namespace

// The order in which the operands of + are evaluated is not fixed. That does no harm here, because
// the three writers share no state and save under different paths.
int WriteSettings(const std::string& root) {
  return WriteSettingsIcons(root) + WriteSettingsPieces(root) + WriteMenuPieces(root);
}

}  // namespace art
