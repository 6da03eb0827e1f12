#pragma once

#include <cstdint>

namespace plat {

// The program's one random source: a small, fast generator (xoshiro256**) whose output depends
// only on its seed, so a seed replays a game exactly on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t Next();
  // A uniform integer in [lo, hi); lo when the range is empty.
  int Range(int lo, int hi);
  // A uniform float in [0, 1).
  float Value();
  // A uniform float in [lo, hi].
  float Range(float lo, float hi);

 private:
  std::uint64_t s_[4];
};

// A seed drawn from the operating system's entropy, for a run that was given none.
std::uint64_t EntropySeed();

}  // namespace plat
