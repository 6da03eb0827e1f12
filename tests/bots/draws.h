#pragma once

#include <gtest/gtest.h>

#include <cstdint>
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
