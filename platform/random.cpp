#include "platform/random.h"

#include <sys/random.h>

#include <random>

namespace plat {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  for (auto& s : s_)
    s = SplitMix(seed);
}

std::uint64_t Random::Next() {
  std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Lemire's multiply-shift with rejection: exactly uniform, no modulo bias.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  unsigned __int128 m = static_cast<unsigned __int128>(Next()) * span;
  std::uint64_t low = static_cast<std::uint64_t>(m);
  if (low < span) {
    std::uint64_t threshold = (0 - span) % span;
    while (low < threshold) {
      m = static_cast<unsigned __int128>(Next()) * span;
      low = static_cast<std::uint64_t>(m);
    }
  }
  return static_cast<int>(lo + static_cast<std::int64_t>(m >> 64));
}

float Random::Value() {
  return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

float Random::Range(float lo, float hi) {
  // 24 random bits over [0, 1] inclusive, as an engine's float range includes both ends.
  float t = static_cast<float>(Next() >> 40) * (1.0f / 16777215.0f);
  return lo + (hi - lo) * t;
}

std::uint64_t EntropySeed() {
  std::uint64_t seed = 0;
  if (::getrandom(&seed, sizeof seed, 0) == static_cast<ssize_t>(sizeof seed)) return seed;
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace plat
