#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace art {

// An RGBA colour with components from 0 to 1.
struct Color {
  double r = 0, g = 0, b = 0, a = 1;
};

// Builds a colour from 0..255 components, the way the palette is written down.
constexpr Color Rgb(int r, int g, int b, double a = 1.0) {
  return Color{r / 255.0, g / 255.0, b / 255.0, a};
}

// Returns the colour blended towards white (amount > 0) or black (amount < 0).
Color Shade(Color c, double amount);

// Sets the cairo source to a colour.
void SetColor(cairo_t* cr, Color c);

// A drawing surface of a fixed size that is saved as a PNG under a resource path.
class Canvas {
 public:
  // Creates a transparent ARGB surface of the given size. With a scale, the picture is drawn in
  // the same units but stored at scale times the size: art laid out at one size is kept at the
  // size it is shown at.
  Canvas(int width, int height, double scale = 1.0);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The cairo context to draw with.
  cairo_t* cr() const { return cr_; }
  // The underlying image surface.
  cairo_surface_t* surface() const { return surface_; }
  // The size in drawing units.
  int width() const { return width_; }
  int height() const { return height_; }
  // The size of the stored picture in pixels.
  int pixelWidth() const { return cairo_image_surface_get_width(surface_); }
  int pixelHeight() const { return cairo_image_surface_get_height(surface_); }

  // Writes the image to root/resource.png, creating folders; returns false on failure.
  bool Save(const std::string& root, const std::string& resource) const;
  // Writes an opaque picture to root/resource.jpg instead; returns false on failure.
  bool SaveJpeg(const std::string& root, const std::string& resource) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// True once any file could not be written; the generator then fails the build.
bool AnySaveFailed();

// Reports a file that could not be written and marks the run as failed.
void NoteSaveFailure(const std::string& file);

// Adds a rounded rectangle to the current path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Adds a filled-circle path.
void Circle(cairo_t* cr, double x, double y, double r);

// Font families used by the art; both come with the DejaVu package.
enum class Font { Sans, SansBold, Serif, SerifBold, SansCondensedBold, SerifCondensedBold };

// Selects a font face and size.
void UseFont(cairo_t* cr, Font font, double size);

// Draws text centred on (cx, cy) using the glyph ink bounds, and returns its ink width.
double TextCentered(cairo_t* cr, const std::string& text, double cx, double cy);

// Adds text centred on (cx, cy) to the path without filling, for outlines and gradients.
void TextPathCentered(cairo_t* cr, const std::string& text, double cx, double cy);

// Adds a soft drop shadow under a rounded rectangle by stacking translucent layers.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread,
                double alpha);

// Adds low-amplitude seeded noise to every opaque pixel, for felt and paper textures.
void AddNoise(Canvas& canvas, double amount, uint32_t seed);

// Creates a linear vertical gradient from top to bottom colour.
cairo_pattern_t* VerticalGradient(double y0, double y1, Color top, Color bottom);

}  // namespace art
