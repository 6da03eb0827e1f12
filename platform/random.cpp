/*
 * Turns a 64-bit seed into a repeatable stream of draws, and lets a script answer the integer
 * ones. Seed fills the four state words and Step advances them for each draw. The scripted source
 * falls back on the seeded generator whenever a call does not fit its list, and keeps the first
 * fault.
 */
#include "platform/random.h"

#include <sys/random.h>

#include <random>
#include <utility>

namespace plat {

namespace {

// Advances x through the reference, so repeated calls give different words. At most one of four in
// a row can be zero, which keeps Seed from leaving the all-zero state that Step could never get
// out of.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// k must lie in 1 to 63, as a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  for (auto& s : s_)
    s = SplitMix(seed);
}

std::uint64_t Random::Next() {
  return Step();
}

std::uint64_t Random::Step() {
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
  // An empty or reversed range takes no step, so the later draws of the stream do not move.
  if (hi <= lo) return lo;
  // Lemire's multiply-shift with rejection: exactly uniform, no modulo bias.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // The upper 64 bits of the product fall in [0, span): with span 6, a draw of 2^63 gives 3.
  unsigned __int128 m = static_cast<unsigned __int128>(Step()) * span;
  std::uint64_t low = static_cast<std::uint64_t>(m);
  if (low < span) {
    // This is 2^64 mod span, 4 for span 6; lower halves below it are drawn again. It is always
    // less than span, so the test above spares the division in most calls.
    std::uint64_t threshold = (0 - span) % span;
    while (low < threshold) {
      m = static_cast<unsigned __int128>(Step()) * span;
      low = static_cast<std::uint64_t>(m);
    }
  }
  return static_cast<int>(lo + static_cast<std::int64_t>(m >> 64));
}

float Random::Value() {
  // A float holds 24 bits exactly, so the largest result is 16777215/16777216, still below 1.
  return static_cast<float>(Step() >> 40) * (1.0f / 16777216.0f);
}

float Random::Range(float lo, float hi) {
  // 24 random bits over [0, 1] inclusive, as an engine's float range includes both ends.
  float t = static_cast<float>(Step() >> 40) * (1.0f / 16777215.0f);
  return lo + (hi - lo) * t;
}

std::uint64_t ScriptedRandom::Next() {
  SetFault("an unscripted Next()");
  return Random::Next();
}

float ScriptedRandom::Value() {
  SetFault("an unscripted Value()");
  return Random::Value();
}

float ScriptedRandom::Range(float lo, float hi) {
  SetFault("an unscripted float Range(" + std::to_string(lo) + ", " + std::to_string(hi) + ")");
  return Random::Range(lo, hi);
}

int ScriptedRandom::Range(int lo, int hi) {
  const std::string call = "Range(" + std::to_string(lo) + ", " + std::to_string(hi) + ")";
  if (used_ >= draws_.size()) {
    SetFault("draw " + std::to_string(used_ + 1) + " " + call + " past the end of the script");
    return Random::Range(lo, hi);
  }
  // The draw is used up even when it proves wrong, so the following calls still meet their own
  // entries.
  const Draw& draw = draws_[used_++];
  const std::string which = "draw " + std::to_string(used_) + " ";
  if (draw.lo != lo || draw.hi != hi) {
    SetFault(which + call + " where the script has Range(" + std::to_string(draw.lo) + ", " +
             std::to_string(draw.hi) + ")");
    return Random::Range(lo, hi);
  }
  // An empty range can only give lo: Range(5, 5) accepts a scripted 5 and nothing else.
  if (draw.value < lo || (draw.value >= hi && hi > lo) || (hi <= lo && draw.value != lo)) {
    SetFault(which + call + " cannot give the scripted " + std::to_string(draw.value));
    return Random::Range(lo, hi);
  }
  return draw.value;
}

std::string ScriptedRandom::Fault() const {
  if (!fault_.empty()) return fault_;
  if (used_ < draws_.size())
    return std::to_string(draws_.size() - used_) + " scripted draw(s) not made";
  return std::string();
}

void ScriptedRandom::SetFault(std::string fault) {
  if (fault_.empty()) fault_ = std::move(fault);
}

std::uint64_t EntropySeed() {
  std::uint64_t seed = 0;
  if (::getrandom(&seed, sizeof seed, 0) == static_cast<ssize_t>(sizeof seed)) return seed;
  std::random_device device;
  // The first 32-bit draw fills the upper half and the second the lower.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace plat
