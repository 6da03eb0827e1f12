#include "presentation/splash_manager.h"

#include <cstdio>
#include <string>

namespace presentation {

SplashManager::SplashManager(plat::Scene& scene) : plat::Behaviour(scene) {}

void SplashManager::Awake() {
  plat::Element* root = GetScene().Root();
  versionTxt = root->Find("versionTxt");
  copyright = root->Find("copyright");
  gameLogo = root->Find("gameLogo");
  logoCircle = root->Find("logoCircle");
}

void SplashManager::Start() {
  if (versionTxt) versionTxt->SetText(std::string("V.") + plat::AppVersion());
  // The year is read once, as the screen starts; the clock may be fixed by a test.
  char year[8];
  std::snprintf(year, sizeof year, "%04d", GetEngine().Clock().Now().year);
  if (copyright) copyright->SetText(std::string(kCopyrightText) + " " + year);
  StartSequence(LogoAnim());
  StartSequence(DirectLanding());
}

plat::Task SplashManager::LogoAnim() {
  if (!gameLogo) co_return;
  gameLogo->SetLocalScale(5);
  gameLogo->SetImageAlpha(0);
  co_await plat::Wait{0.3};
  // The logo lands with a small bounce while it fades in; the fade runs alongside the whole
  // scale sequence from its start.
  plat::TweenManager& tweens = GetEngine().Tweens();
  plat::SequenceRef bounce = tweens.MakeSequence();
  bounce->Append(tweens.Scale(gameLogo, 0.9f, 0.15f));
  bounce->Append(tweens.Scale(gameLogo, 1.1f, 0.1f));
  bounce->Append(tweens.Scale(gameLogo, 1.0f, 0.1f));
  bounce->Insert(0, tweens.Fade(gameLogo, 1.0f, 0.2f));
}

plat::Task SplashManager::DirectLanding() {
  co_await plat::Wait{kLandingDelay};
  // Whatever is still animating stops where it stands; nothing jumps to its end.
  GetEngine().Tweens().KillAll(false);
  GetEngine().LoadScene(std::string(kGameSceneName));
}

}  // namespace presentation
