#pragma once

#include <string_view>

#include "platform/engine.h"

namespace presentation {

// The copyright holder shown on the launch screen, before the current year.
inline constexpr std::string_view kCopyrightText = "© Spades Table Games";

// The scene the launch screen hands over to.
inline constexpr std::string_view kGameSceneName = "Game";

// The manager of the launch screen: fills in the version and copyright lines, animates the logo
// and after two seconds loads the table scene.
class SplashManager : public plat::Behaviour {
 public:
  explicit SplashManager(plat::Scene& scene);

  void Awake() override;
  void Start() override;

  // The launch screen lasts this long, however far the logo animation has got.
  static constexpr double kLandingDelay = 2.0;

 private:
  plat::Task LogoAnim();
  plat::Task DirectLanding();

  plat::Element* versionTxt = nullptr;
  plat::Element* copyright = nullptr;
  plat::Element* gameLogo = nullptr;
  plat::Element* logoCircle = nullptr;
};

}  // namespace presentation
