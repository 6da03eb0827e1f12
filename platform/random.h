#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// The program's random source: a small, fast generator (xoshiro256**) whose output depends
// only on its seed, so a seed replays a game exactly on every machine. The draws are virtual so
// that a test can hand the code under test a source of given draws (ScriptedRandom) instead.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  Random(const Random&) = default;
  Random& operator=(const Random&) = default;
  virtual ~Random() = default;

  void Seed(std::uint64_t seed);
  virtual std::uint64_t Next();
  // A uniform integer in [lo, hi); lo when the range is empty.
  virtual int Range(int lo, int hi);
  // A uniform float in [0, 1).
  virtual float Value();
  // A uniform float in [lo, hi].
  virtual float Range(float lo, float hi);

 private:
  std::uint64_t Step();
  std::uint64_t s_[4];
};

// Draws given in advance: each call of Range(lo, hi) takes the next scripted draw, which names
// the call it expects and the value it returns. A call that is not the scripted one, a value
// outside its range, a draw past the end of the script and any other kind of draw are faults:
// the first is kept for the test to report, and the call is answered by the seeded generator
// so the code under test runs on.
class ScriptedRandom final : public Random {
 public:
  struct Draw {
    int lo = 0;
    int hi = 100;
    int value = 0;
  };

  explicit ScriptedRandom(std::vector<Draw> draws) : draws_(std::move(draws)) {}

  std::uint64_t Next() override;
  int Range(int lo, int hi) override;
  float Value() override;
  float Range(float lo, float hi) override;

  // True when every scripted draw was made as scripted and no other draw was asked for.
  bool Finished() const { return fault_.empty() && used_ == draws_.size(); }
  // The first fault, or a note of the draws left unmade, or empty.
  std::string Fault() const;
  std::size_t Used() const { return used_; }

 private:
  void SetFault(std::string fault);

  std::vector<Draw> draws_;
  std::size_t used_ = 0;
  std::string fault_;
};

// A seed drawn from the operating system's entropy, for a run that was given none.
std::uint64_t EntropySeed();

}  // namespace plat
