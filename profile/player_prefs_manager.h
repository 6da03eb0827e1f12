#pragma once

#include "platform/engine.h"

// The table scene's keeper of the settings store: on the very first start it writes the first
// values of every setting, and at every start it refreshes the player's profile and counts the
// start. The stored values themselves are read and written through PlayerPrefs.
class PlayerPrefsManager : public plat::Behaviour {
 public:
  // The frame rate the table runs at.
  static constexpr int kTargetFrameRate = 60;

  // A manager of the given scene.
  explicit PlayerPrefsManager(plat::Scene& scene);

  // Writes the first-start values on a new install, refreshes the player's profile, counts this
  // start and sets the frame-rate target.
  void Start() override;

 private:
  void WriteFirstStartValues();
};
