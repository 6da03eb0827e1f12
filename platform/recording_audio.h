#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio.h"

namespace plat {

// A sound device that plays nothing and keeps every clip it was asked to play, with its volume
// scale and the time of the request, so that checks can tell what the table would have sounded.
class RecordingAudio : public Audio {
 public:
  struct Played {
    std::string clip;
    float volume = 0;
    double time = 0;
  };

  // The clock that stamps each request (the engine's frame clock, usually); 0 without one.
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

  void PlayOneShot(std::string_view clip, float volume) override {
    Audio::PlayOneShot(clip, volume);
    plays_.push_back({std::string(clip), volume, clock_ ? clock_() : 0.0});
  }

  const std::vector<Played>& Plays() const { return plays_; }
  void Clear() { plays_.clear(); }

 private:
  std::function<double()> clock_;
  std::vector<Played> plays_;
};

}  // namespace plat
