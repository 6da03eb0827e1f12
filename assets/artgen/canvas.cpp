/*
 * Provides the drawing base of the art generator: a canvas that owns a cairo surface and its
 * context, plus helpers for colours, shapes, text, shadows and noise. Pictures are drawn through
 * the context and then saved as PNG or JPEG. A failed save is reported, returned to the caller and
 * remembered in one flag for the whole run. The shape helpers only add to the current path, while
 * TextCentered and SoftShadow also paint and so use the path up.
 */
#include "canvas.h"

#include "png_writer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>

namespace art {

// A positive amount moves each channel that share of the way to 1, so 0.6 at 0.25 becomes 0.7; a
// negative one scales it down, so 0.6 at -0.25 becomes 0.45. Alpha is kept. Amounts belong between
// -1 and 1.
Color Shade(Color c, double amount) {
  if (amount >= 0) {
    return Color{c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
  }
  double k = 1 + amount;
  return Color{c.r * k, c.g * k, c.b * k, c.a};
}

void SetColor(cairo_t* cr, Color c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

Canvas::Canvas(int width, int height, double scale)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                          static_cast<int>(std::lround(width * scale)),
                                          static_cast<int>(std::lround(height * scale)))),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
  // Uses the rounded pixel size, not the requested scale: width 101 at 0.5 is stored as 51 pixels,
  // and a factor of 51/101 makes the drawing reach the edge exactly.
  cairo_scale(cr_, static_cast<double>(pixelWidth()) / width,
              static_cast<double>(pixelHeight()) / height);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

namespace {
// Once set it stays set for the run. Being atomic, it can be set by saves on different threads
// without a data race.
std::atomic<bool> saveFailed = false;
}  // namespace

bool AnySaveFailed() {
  return saveFailed;
}

void NoteSaveFailure(const std::string& file) {
  std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
  saveFailed = true;
}

bool Canvas::Save(const std::string& root, const std::string& resource) const {
  std::filesystem::path file = std::filesystem::path(root) / (resource + ".png");
  std::error_code ec;
  // The error code is not checked here, since a folder that could not be made shows up as a failed
  // write below.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!WriteCompactPng(surface_, file.string())) {
    NoteSaveFailure(file.string());
    return false;
  }
  return true;
}

bool Canvas::SaveJpeg(const std::string& root, const std::string& resource) const {
  std::filesystem::path file = std::filesystem::path(root) / (resource + ".jpg");
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // A file of the same picture left from an earlier build would be found first.
  std::filesystem::remove(std::filesystem::path(root) / (resource + ".png"), ec);
  if (!WriteJpeg(surface_, file.string(), 85)) {
    NoteSaveFailure(file.string());
    return false;
  }
  return true;
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the corners to half the shorter side: a bar 34 high with radius 56 gets 17, which gives
  // it round ends instead of crossing arcs.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double x, double y, double r) {
  // Without a new subpath, cairo would join the previous point to the circle with a line. It also
  // lets several shapes share one fill.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void UseFont(cairo_t* cr, Font font, double size) {
  const char* family = "DejaVu Sans";
  cairo_font_weight_t weight = CAIRO_FONT_WEIGHT_NORMAL;
  switch (font) {
    case Font::Sans:
      break;
    case Font::SansBold:
      weight = CAIRO_FONT_WEIGHT_BOLD;
      break;
    case Font::Serif:
      family = "DejaVu Serif";
      break;
    case Font::SerifBold:
      family = "DejaVu Serif";
      weight = CAIRO_FONT_WEIGHT_BOLD;
      break;
    case Font::SerifCondensedBold:
      family = "DejaVu Serif Condensed";
      weight = CAIRO_FONT_WEIGHT_BOLD;
      break;
    case Font::SansCondensedBold:
      family = "DejaVu Sans Condensed";
      weight = CAIRO_FONT_WEIGHT_BOLD;
      break;
  }
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, weight);
  cairo_set_font_size(cr, size);
}

void TextPathCentered(cairo_t* cr, const std::string& text, double cx, double cy) {
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Moves the origin so that the ink, not the advance width, is centred. With cx 480, bearing 4
  // and ink width 100 the text starts at 426 and its ink covers 430 to 530. The font must be
  // selected beforehand.
  cairo_move_to(cr, cx - ext.x_bearing - ext.width / 2, cy - ext.y_bearing - ext.height / 2);
  cairo_text_path(cr, text.c_str());
}

double TextCentered(cairo_t* cr, const std::string& text, double cx, double cy) {
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Drops a path left by earlier drawing, which the fill would otherwise paint too.
  cairo_new_path(cr);
  TextPathCentered(cr, text, cx, cy);
  cairo_fill(cr);
  return ext.width;
}

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread,
                double alpha) {
  const int steps = 8;
  // Eight layers, each with an eighth of alpha, overlap most in the middle, so the shadow fades
  // outwards. For alpha 0.3 the core reaches about 0.26. The source is left black, so callers must
  // set their own colour afterwards.
  for (int i = steps; i >= 1; --i) {
    double grow = spread * i / steps;
    cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps);
    RoundedRect(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow);
    cairo_fill(cr);
  }
}

void AddNoise(Canvas& canvas, double amount, uint32_t seed) {
  // Cairo must finish its pending drawing before the pixels are touched directly, and be told of
  // the change at the end.
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  int stride = cairo_image_surface_get_stride(canvas.surface());
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> dist(-amount, amount);
  for (int y = 0; y < canvas.pixelHeight(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.pixelWidth(); ++x) {
      uint32_t p = row[x];
      int a = p >> 24;
      if (a == 0) continue;
      // Pixels are premultiplied, so the noise is scaled by alpha. One value serves the three
      // channels, which shifts brightness rather than hue: an amount of 0.02 moves an opaque pixel
      // by at most about 5.
      double n = dist(rng) * a;
      auto channel = [&](int shift) {
        int v = static_cast<int>(((p >> shift) & 0xff) + n);
        // A premultiplied channel may not exceed its alpha, hence the upper limit a instead of
        // 255.
        return static_cast<uint32_t>(std::clamp(v, 0, a)) << shift;
      };
      row[x] = (static_cast<uint32_t>(a) << 24) | channel(16) | channel(8) | channel(0);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

// The caller owns the pattern and must destroy it; doing so right after its last use as a source
// is fine, since cairo holds its own reference.
cairo_pattern_t* VerticalGradient(double y0, double y1, Color top, Color bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  return p;
}

}  // namespace art
