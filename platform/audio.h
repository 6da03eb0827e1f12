#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// One-shot sound clips played by name with a volume scale 0..1. The base plays nothing and
// records what was asked, so the program runs silent without a sound device.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlayOneShot(std::string_view clip, float volume) {
    played_.emplace_back(clip);
    (void)volume;
  }
  const std::vector<std::string>& Played() const { return played_; }

 private:
  std::vector<std::string> played_;
};

}  // namespace plat
