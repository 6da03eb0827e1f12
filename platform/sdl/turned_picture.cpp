#include "platform/sdl/turned_picture.h"

#include <cmath>
#include <cstdint>

namespace plat::sdl {

namespace {

// Positions in the picture in 16.16 fixed point.
constexpr int kShift = 16;
constexpr std::int64_t kOne = std::int64_t{1} << kShift;

// a + (b - a) * w / 256 on the red and blue, or the alpha and green, channels of two pixels at
// once (w in 0..256).
inline Uint32 LerpPairs(Uint32 a, Uint32 b, Uint32 w) {
  const Uint32 rb = (((a & 0xff00ff) * (256 - w) + (b & 0xff00ff) * w) >> 8) & 0xff00ff;
  const Uint32 ag = ((((a >> 8) & 0xff00ff) * (256 - w) + ((b >> 8) & 0xff00ff) * w)) & 0xff00ff00;
  return rb | ag;
}

inline Uint32 Bilinear(Uint32 p00, Uint32 p10, Uint32 p01, Uint32 p11, Uint32 wx, Uint32 wy) {
  return LerpPairs(LerpPairs(p00, p10, wx), LerpPairs(p01, p11, wx), wy);
}

// The same for pixels of which some are see-through: each weighed by its opacity, so a clear
// neighbour adds no colour of its own to an edge.
Uint32 BilinearWeighed(const Uint32 (&p)[4], Uint32 wx, Uint32 wy) {
  const Uint32 w[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};
  std::uint64_t a = 0, r = 0, g = 0, b = 0;
  for (int i = 0; i < 4; ++i) {
    const std::uint64_t wa = static_cast<std::uint64_t>(w[i]) * (p[i] >> 24);
    a += wa;
    r += wa * ((p[i] >> 16) & 255);
    g += wa * ((p[i] >> 8) & 255);
    b += wa * (p[i] & 255);
  }
  if (a == 0) return 0;
  const auto alpha = static_cast<Uint32>((a + (1 << 15)) >> 16);
  const auto red = static_cast<Uint32>((r + a / 2) / a);
  const auto green = static_cast<Uint32>((g + a / 2) / a);
  const auto blue = static_cast<Uint32>((b + a / 2) / a);
  return alpha << 24 | red << 16 | green << 8 | blue;
}

}  // namespace

void DrawTurned(const Uint32* picture, int picturePitch, const Turn& turn, Uint32* out,
                int outPitch, int w, int h) {
  const SDL_Rect& src = turn.src;
  const double rad = turn.angle * M_PI / 180.0;
  const double c = std::cos(rad), s = std::sin(rad);
  // From an output pixel's offset to the centre, back through the turn and the mirroring, to the
  // picture's pixels: u and v move by fixed steps along an output row.
  const double su = src.w / static_cast<double>(turn.width);
  const double sv = src.h / static_cast<double>(turn.height);
  const double mu = (turn.flip & SDL_FLIP_HORIZONTAL) ? -1 : 1;
  const double mv = (turn.flip & SDL_FLIP_VERTICAL) ? -1 : 1;
  const double duDx = c * su * mu, dvDx = -s * sv * mv;
  const double duDy = s * su * mu, dvDy = c * sv * mv;
  const auto fixed = [](double v) { return static_cast<std::int64_t>(std::llround(v * kOne)); };
  const std::int64_t stepU = fixed(duDx), stepV = fixed(dvDx);
  const bool tinted =
      turn.colour.r != 255 || turn.colour.g != 255 || turn.colour.b != 255 || turn.colour.a != 255;
  const Uint32 tr = turn.colour.r + 1, tg = turn.colour.g + 1, tb = turn.colour.b + 1;
  const Uint32 ta = turn.colour.a + 1;
  const auto* base = reinterpret_cast<const Uint8*>(picture);
  auto row = [&](int y) {
    return reinterpret_cast<const Uint32*>(base + static_cast<long>(src.y + y) * picturePitch) +
           src.x;
  };
  auto texel = [&](int x, int y) -> Uint32 {
    if (x < 0 || y < 0 || x >= src.w || y >= src.h) return 0;
    return row(y)[x];
  };
  const std::int64_t maxU = std::int64_t{src.w} << kShift, maxV = std::int64_t{src.h} << kShift;
  for (int oy = 0; oy < h; ++oy) {
    auto* line =
        reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(out) + static_cast<long>(oy) * outPitch);
    const double dx = 0.5 - turn.centreX, dy = oy + 0.5 - turn.centreY;
    // The picture's coordinates of the row's first pixel centre, pixel centres at .5.
    std::int64_t u = fixed(src.w / 2.0 + dx * duDx + dy * duDy - 0.5);
    std::int64_t v = fixed(src.h / 2.0 + dx * dvDx + dy * dvDy - 0.5);
    for (int ox = 0; ox < w; ++ox, u += stepU, v += stepV) {
      if (u <= -kOne || v <= -kOne || u >= maxU || v >= maxV) {
        line[ox] = 0;
        continue;
      }
      const int x = static_cast<int>(u >> kShift), y = static_cast<int>(v >> kShift);
      const auto wx = static_cast<Uint32>((u & (kOne - 1)) >> (kShift - 8));
      const auto wy = static_cast<Uint32>((v & (kOne - 1)) >> (kShift - 8));
      Uint32 colour;
      if (x >= 0 && y >= 0 && x + 1 < src.w && y + 1 < src.h) {
        const Uint32* r0 = row(y) + x;
        const Uint32* r1 = row(y + 1) + x;
        const Uint32 p[4] = {r0[0], r0[1], r1[0], r1[1]};
        colour = (p[0] & p[1] & p[2] & p[3]) >> 24 == 255 ? Bilinear(p[0], p[1], p[2], p[3], wx, wy)
                                                          : BilinearWeighed(p, wx, wy);
      } else {
        const Uint32 p[4] = {texel(x, y), texel(x + 1, y), texel(x, y + 1), texel(x + 1, y + 1)};
        colour = BilinearWeighed(p, wx, wy);
      }
      if (tinted)
        colour = (((colour >> 24) * ta) >> 8) << 24 | ((((colour >> 16) & 255) * tr) >> 8) << 16 |
                 ((((colour >> 8) & 255) * tg) >> 8) << 8 | (((colour & 255) * tb) >> 8);
      line[ox] = colour;
    }
  }
}

}  // namespace plat::sdl
