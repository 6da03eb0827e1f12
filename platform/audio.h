#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace plat {

// One-shot sound clips played by name with a volume scale 0..1. The base plays nothing and
// records what was asked, so the program runs silent without a sound device.
class Audio {
 public:
  // How many of the latest clips the record keeps: enough to look back over a round's end, and
  // a bound, so that a program that runs for thousands of games does not grow.
  static constexpr std::size_t kPlayedKept = 64;

  virtual ~Audio() = default;
  virtual void PlayOneShot(std::string_view clip, float volume) {
    (void)volume;
    if (played_.size() == kPlayedKept) played_.pop_front();
    played_.emplace_back(clip);
    ++playedCount_;
  }
  // The latest clips asked for, oldest first.
  const std::deque<std::string>& Played() const { return played_; }
  // Every clip asked for since the program started.
  std::uint64_t PlayedCount() const { return playedCount_; }

 private:
  std::deque<std::string> played_;
  std::uint64_t playedCount_ = 0;
};

}  // namespace plat
