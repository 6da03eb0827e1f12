#include "presentation/launch_scene.h"

#include <algorithm>

#include "presentation/splash_manager.h"

namespace presentation {

namespace {

// The background picture is drawn for a 16:9 screen; it is scaled to cover any other shape.
constexpr plat::Vec2 kBackgroundSize{1920, 1080};

plat::Vec2 CoverSize(plat::Vec2 picture, plat::Vec2 screen) {
  float scale = std::max(screen.x / picture.x, screen.y / picture.y);
  return {picture.x * scale, picture.y * scale};
}

}  // namespace

void BuildLaunchScene(plat::Scene& scene) {
  plat::Element* root = scene.Root();
  plat::Vec2 screen = scene.GetEngine().ScreenSize();

  plat::Element* background = root->AddChild("Background");
  background->SetSprite("Images/Launch/Background");
  background->SetSize(CoverSize(kBackgroundSize, screen));

  plat::Element* circle = root->AddChild("logoCircle");
  circle->SetSprite("Images/Launch/LogoCircle");
  circle->SetSize({720, 720});
  circle->SetLocalPosition({0, 70});

  plat::Element* logo = root->AddChild("gameLogo");
  logo->SetSprite("Images/Launch/Logo");
  logo->SetSize({600, 480});
  // The medallion of the logo sits above the middle of its picture; it is centred on the circle.
  logo->SetLocalPosition({0, 32.5f});

  plat::Element* version = root->AddChild("versionTxt");
  version->SetSize({600, 50});
  version->SetLocalPosition({0, -360});
  version->SetText("");
  version->SetTextSize(34);
  version->SetTextColor(plat::Color::Rgb255(255, 226, 150));

  plat::Element* copyright = root->AddChild("copyright");
  copyright->SetSize({900, 40});
  copyright->SetLocalPosition({0, -480});
  copyright->SetText("");
  copyright->SetTextSize(26);
  copyright->SetTextColor(plat::Color::Grey(1, 0.7f));

  scene.AddManager<SplashManager>();
  // The rest is centred; only the background follows the screen's shape.
  scene.OnResize(
      [background](plat::Vec2 size) { background->SetSize(CoverSize(kBackgroundSize, size)); });
}

}  // namespace presentation
