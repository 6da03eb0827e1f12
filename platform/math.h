#pragma once

#include <cmath>

namespace plat {

// A point or a size on the screen plane, in canvas units (the canvas is 1080 units high,
// its origin at the centre of the screen, y growing upwards).
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

// A colour with opacity, each channel 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Rgb255(int r, int g, int b, float a = 1) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
  }
  static constexpr Color Grey(float v, float a = 1) { return {v, v, v, a}; }
  friend constexpr bool operator==(Color a, Color b) = default;
};

constexpr Color kWhite{1, 1, 1, 1};

inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translation, then rotation by degrees (counter-clockwise), then scale, applied to a point in
  // that order from the right: T * R * S.
  static Affine Trs(Vec2 t, float degrees, Vec2 s) {
    float cs, sn;
    CosSin(degrees, cs, sn);
    return Trs(t, cs, sn, s);
  }
  // The same map from the cosine and sine of the rotation, for callers that keep them.
  static Affine Trs(Vec2 t, float cs, float sn, Vec2 s) {
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  // The cosine and sine of an angle in degrees, as Trs works them out.
  static void CosSin(float degrees, float& cs, float& sn) {
    float rad = degrees * 3.14159265358979323846f / 180.0f;
    cs = std::cos(rad);
    sn = std::sin(rad);
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine Inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace plat
