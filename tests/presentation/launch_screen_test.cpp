#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "presentation/launch_scene.h"
#include "presentation/splash_manager.h"

namespace {

// A program with the launch screen and a stand-in table scene that counts its loads.
class LaunchScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.Log().SetSink({});
    engine.Clock().Fix({2031, 3, 14, 9, 26, 53, 5});
    engine.RegisterScene("Launch", presentation::BuildLaunchScene);
    engine.RegisterScene("Game", [this](plat::Scene&) { ++gameLoads; });
    engine.LoadScene("Launch");
  }

  plat::Element* Find(const char* name) const { return engine.CurrentScene()->Root()->Find(name); }
  std::string SceneName() const { return engine.CurrentScene()->Name(); }
  // Runs frames until the clock reaches the given time since the screen started.
  void RunUntil(double t) {
    while (engine.Now() < t - 1e-9)
      engine.Frame();
  }

  plat::Engine engine;
  int gameLoads = 0;
};

TEST_F(LaunchScreenTest, FillsInVersionAndCopyrightWithTheDevicesYear) {
  EXPECT_EQ(Find("versionTxt")->Text(), std::string("V.") + plat::AppVersion());
  EXPECT_EQ(Find("copyright")->Text(), "© Spades Table Games 2031");
  // The year is read once: a clock that moves on later changes nothing on this screen.
  engine.Clock().Fix({2032, 1, 1, 0, 0, 1, 4});
  RunUntil(1.0);
  EXPECT_EQ(Find("copyright")->Text(), "© Spades Table Games 2031");
}

TEST_F(LaunchScreenTest, YearIsAlwaysFourDigits) {
  engine.Clock().Fix({987, 1, 1, 0, 0, 0, 0});
  engine.LoadScene("Launch");
  EXPECT_EQ(Find("copyright")->Text(), "© Spades Table Games 0987");
}

TEST_F(LaunchScreenTest, LogoStartsHugeAndInvisibleAndWaitsBeforeMoving) {
  plat::Element* logo = Find("gameLogo");
  EXPECT_FLOAT_EQ(logo->LocalScale().x, 5);
  EXPECT_FLOAT_EQ(logo->LocalScale().y, 5);
  EXPECT_FLOAT_EQ(logo->ImageColor().a, 0);
  RunUntil(0.28);
  EXPECT_FLOAT_EQ(logo->LocalScale().x, 5);
  EXPECT_FLOAT_EQ(logo->ImageColor().a, 0);
}

TEST_F(LaunchScreenTest, LogoShrinksPastOneBouncesAndFadesInMeanwhile) {
  plat::Element* logo = Find("gameLogo");
  // Half way through the first step the logo is well on its way down and half faded in.
  RunUntil(0.375);
  EXPECT_GT(logo->LocalScale().x, 1.3f);
  EXPECT_LT(logo->LocalScale().x, 2.6f);
  EXPECT_GT(logo->ImageColor().a, 0.3f);
  EXPECT_LT(logo->ImageColor().a, 0.85f);
  // Follow the whole bounce frame by frame: down to 0.9, up to 1.1, then at rest at 1.
  float lowest = 10, highestAfterLowest = 0;
  while (engine.Now() < 0.9) {
    engine.Frame();
    float s = logo->LocalScale().x;
    if (s < lowest) {
      lowest = s;
      highestAfterLowest = 0;
    }
    highestAfterLowest = std::max(highestAfterLowest, s);
    EXPECT_FLOAT_EQ(logo->LocalScale().y, s);
  }
  EXPECT_NEAR(lowest, 0.9f, 0.02f);
  EXPECT_NEAR(highestAfterLowest, 1.1f, 0.02f);
  EXPECT_FLOAT_EQ(logo->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(logo->ImageColor().a, 1);
}

TEST_F(LaunchScreenTest, FadeTakesAFifthOfASecondFromTheStartOfTheBounce) {
  plat::Element* logo = Find("gameLogo");
  RunUntil(0.4);
  EXPECT_LT(logo->ImageColor().a, 0.95f);
  RunUntil(0.3 + 0.2 + 3 * plat::Engine::kFrameTime);
  EXPECT_FLOAT_EQ(logo->ImageColor().a, 1);
}

TEST_F(LaunchScreenTest, GameSceneLoadsAfterTwoSecondsAndNotBefore) {
  RunUntil(2.0 - plat::Engine::kFrameTime * 1.5);
  EXPECT_EQ(SceneName(), "Launch");
  EXPECT_EQ(gameLoads, 0);
  while (SceneName() == "Launch" && engine.Now() < 3)
    engine.Frame();
  EXPECT_EQ(SceneName(), "Game");
  EXPECT_EQ(gameLoads, 1);
  EXPECT_GE(engine.Now(), 2.0 - 1e-6);
  EXPECT_LT(engine.Now(), 2.0 + 2 * plat::Engine::kFrameTime);
  // The screen hands over once only.
  RunUntil(5);
  EXPECT_EQ(gameLoads, 1);
}

TEST_F(LaunchScreenTest, TweensStillRunningAtTwoSecondsStopWhereTheyStand) {
  // Something kept across scenes is still animating when the screen ends.
  plat::Element* mover = engine.PersistentRoot()->AddChild("Mover");
  mover->SetLocalPosition({0, 0});
  bool completed = false;
  RunUntil(1.0);
  engine.Tweens().MoveLocal(mover, {1000, 0}, 4.0f)->OnComplete([&] { completed = true; });
  while (SceneName() == "Launch")
    engine.Frame();
  float stoppedAt = mover->LocalPosition().x;
  EXPECT_GT(stoppedAt, 0);
  EXPECT_LT(stoppedAt, 1000);
  EXPECT_EQ(engine.Tweens().ActiveCount(), 0);
  RunUntil(6);
  EXPECT_FLOAT_EQ(mover->LocalPosition().x, stoppedAt);
  EXPECT_FALSE(completed);
}

TEST_F(LaunchScreenTest, SceneHasItsElements) {
  for (const char* name : {"Background", "logoCircle", "gameLogo", "versionTxt", "copyright"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(Find(name), nullptr);
  }
  EXPECT_EQ(Find("gameLogo")->Sprite(), "Images/Launch/Logo");
  EXPECT_EQ(Find("logoCircle")->Sprite(), "Images/Launch/LogoCircle");
  // The background covers the whole canvas.
  plat::Vec2 screen = engine.ScreenSize(), bg = Find("Background")->Size();
  EXPECT_GE(bg.x, screen.x);
  EXPECT_GE(bg.y, screen.y);
}

}  // namespace

namespace {

TEST(LaunchScreenLayout, TheBackgroundCoversTheScreenAfterAResize) {
  plat::Engine engine;
  engine.Log().SetSink({});
  engine.RegisterScene("Launch", presentation::BuildLaunchScene);
  engine.RegisterScene("Game", [](plat::Scene&) {});
  engine.LoadScene("Launch");
  for (plat::Vec2 screen : {plat::Vec2{2520, 1080}, {1440, 2560}, {1440, 1080}}) {
    engine.SetScreenSize(screen);
    plat::Vec2 bg = engine.CurrentScene()->Root()->Find("Background")->Size();
    EXPECT_GE(bg.x, screen.x) << screen.x << "x" << screen.y;
    EXPECT_GE(bg.y, screen.y) << screen.x << "x" << screen.y;
  }
}

}  // namespace
