#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace bots_test {

// One expected draw: a call Range(lo, hi) whose result must fall in [min, max].
struct Draw {
  int lo = 0;
  int hi = 100;
  int min = 0;
  int max = 99;
};

// Which end of its [min, max] every draw of a script lands on.
enum class DrawEnd { Low, High };

// The draws `draws` as a scripted source, each landing on the given end of where it may land,
// so a case is run at both edges of every range it names.
inline plat::ScriptedRandom Scripted(const std::vector<Draw>& draws, DrawEnd end) {
  std::vector<plat::ScriptedRandom::Draw> script;
  for (const Draw& draw : draws)
    script.push_back({draw.lo, draw.hi, end == DrawEnd::Low ? draw.min : draw.max});
  return plat::ScriptedRandom(std::move(script));
}

inline constexpr DrawEnd kBothEnds[] = {DrawEnd::Low, DrawEnd::High};

inline const char* ToString(DrawEnd end) {
  return end == DrawEnd::Low ? "draws at the low end" : "draws at the high end";
}

// A seeded generator steered by seed search, for code that cannot be handed a scripted source.
// True when a generator seeded with `seed` yields exactly the draws `draws` in order.
inline bool SeedGives(std::uint64_t seed, const std::vector<Draw>& draws) {
  plat::Random random(seed);
  for (const Draw& draw : draws) {
    int value = random.Range(draw.lo, draw.hi);
    if (value < draw.min || value > draw.max) return false;
  }
  return true;
}

// The first seed whose draws land where `draws` says, so a test can steer every random rule.
inline std::uint64_t SeedFor(const std::vector<Draw>& draws) {
  for (std::uint64_t seed = 1; seed < 2000000; ++seed) {
    if (SeedGives(seed, draws)) return seed;
  }
  ADD_FAILURE() << "no seed gives the requested draws";
  return 1;
}

// True when `used` has made exactly the draws `draws` from `seed` and nothing more: its next
// output equals that of a fresh generator that made only those draws.
inline bool ConsumedExactly(plat::Random used, std::uint64_t seed, const std::vector<Draw>& draws) {
  plat::Random probe(seed);
  for (const Draw& draw : draws)
    probe.Range(draw.lo, draw.hi);
  return used.Next() == probe.Next();
}

}  // namespace bots_test
