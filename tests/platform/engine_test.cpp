#include "platform/engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace plat {
namespace {

std::vector<std::string>* gEvents = nullptr;

class Recorder : public Behaviour {
 public:
  Recorder(Scene& s, std::string name) : Behaviour(s), name_(std::move(name)) {}
  ~Recorder() override { gEvents->push_back(name_ + ".destroy"); }
  void Awake() override { gEvents->push_back(name_ + ".awake"); }
  void Start() override {
    gEvents->push_back(name_ + ".start");
    StartSequence(Loop());
  }
  Task Loop() {
    for (;;) {
      co_await Wait{0.5};
      gEvents->push_back(name_ + ".tick");
    }
  }

 private:
  std::string name_;
};

struct Counter {
  int value = 0;
};

class EngineTest : public ::testing::Test {
 protected:
  std::vector<std::string> events;
  Engine engine;
  void SetUp() override {
    gEvents = &events;
    engine.Log().SetSink({});
    engine.RegisterScene("Game", [](Scene& s) {
      s.AddManager<Recorder>("a");
      s.AddManager<Recorder>("b");
      s.Root()->AddChild("Table");
    });
    engine.RegisterScene("Lobby", [](Scene& s) { s.AddManager<Recorder>("lobby"); });
  }
};

TEST_F(EngineTest, SceneLoadWakesEveryManagerBeforeAnyStarts) {
  engine.LoadScene("Game");
  EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "b.awake", "a.start", "b.start"}));
  ASSERT_NE(engine.CurrentScene()->FindManager<Recorder>(), nullptr);
  EXPECT_NE(engine.CurrentScene()->Root()->Find("Table"), nullptr);
}

TEST_F(EngineTest, LoadInsideAFrameWaitsForItsEndAndCancelsTheOldScene) {
  engine.LoadScene("Game");
  Element* kept = engine.PersistentRoot()->AddChild("Music");
  engine.Global<Counter>().value = 7;
  engine.Advance(0.5);
  events.clear();
  engine.Start(nullptr, [](Engine& e) -> Task {
    co_await Wait{0.1};
    e.LoadScene("Lobby");
    gEvents->push_back("after request");
  }(engine));
  engine.Advance(0.2);
  // The old managers were destroyed (their loops cancelled) before the new scene was built.
  EXPECT_EQ(events, (std::vector<std::string>{"after request", "b.destroy", "a.destroy",
                                              "lobby.awake", "lobby.start"}));
  EXPECT_EQ(engine.CurrentScene()->Name(), "Lobby");
  EXPECT_EQ(engine.Sequences().RunningCount(), 1);  // the lobby's loop only
  EXPECT_EQ(engine.PersistentRoot()->Find("Music"), kept);
  EXPECT_EQ(engine.Global<Counter>().value, 7);
}

TEST_F(EngineTest, SceneReloadCancelsSequencesOfSceneElements) {
  engine.LoadScene("Game");
  Element* table = engine.CurrentScene()->Root()->Find("Table");
  int ticks = 0;
  engine.Start(table, [](int& n) -> Task {
    for (;;) {
      co_await NextFrame{};
      ++n;
    }
  }(ticks));
  engine.Advance(0.1);
  int before = ticks;
  engine.LoadScene("Game");
  engine.Advance(0.1);
  EXPECT_EQ(ticks, before);
}

TEST_F(EngineTest, AdvanceRunsWholeFramesWithoutDrift) {
  engine.Advance(10);
  EXPECT_EQ(engine.FrameCount(), 600u);
  EXPECT_DOUBLE_EQ(engine.Now(), 10.0);
  for (int i = 0; i < 600; ++i)
    engine.Advance(Engine::kFrameTime);
  EXPECT_NEAR(engine.Now(), 20.0, 1e-9);
}

TEST(EnginePictures, AnnouncedPicturesAreTakenOnceAndForgottenWhenTheSceneChanges) {
  Engine e;
  e.RegisterScene("Table", [](Scene& s) {
    s.GetEngine().PreparePictures({"Images/A", "Images/B"});
  });
  e.RegisterScene("Lobby", [](Scene&) {});
  EXPECT_EQ(e.SceneLoads(), 0u);
  e.LoadScene("Table");
  EXPECT_EQ(e.SceneLoads(), 1u);
  EXPECT_EQ(e.TakePicturesToPrepare(), (std::vector<std::string>{"Images/A", "Images/B"}));
  EXPECT_TRUE(e.TakePicturesToPrepare().empty());
  // Announced for a scene that is left before a window took them: not carried to the next.
  e.PreparePictures({"Images/C"});
  e.LoadScene("Lobby");
  EXPECT_EQ(e.SceneLoads(), 2u);
  EXPECT_TRUE(e.TakePicturesToPrepare().empty());
  // Loading the same scene again is still a new scene.
  e.LoadScene("Table");
  EXPECT_EQ(e.SceneLoads(), 3u);
  EXPECT_EQ(e.TakePicturesToPrepare().size(), 2u);
}

// A picture named again and again before a window takes the names (a popup opening round after
// round, with no window at all) is kept once; once taken, it can be named again.
TEST(EnginePictures, APictureNamedAgainBeforeItIsTakenIsKeptOnce) {
  Engine e;
  e.RegisterScene("Table", [](Scene&) {});
  e.LoadScene("Table");
  Element* popup = e.CurrentScene()->Root()->AddChild("Popup");
  popup->SetSprite("Images/Panel");
  popup->AddChild("Button")->SetSprite("Images/Button");
  for (int round = 0; round < 1000; ++round) {
    e.PreparePicturesOf(*popup);
    e.PreparePictures({"Images/Face", "Images/Panel"});
  }
  EXPECT_EQ(e.TakePicturesToPrepare(),
            (std::vector<std::string>{"Images/Panel", "Images/Button", "Images/Face"}));
  e.PreparePictures({"Images/Face"});
  EXPECT_EQ(e.TakePicturesToPrepare(), (std::vector<std::string>{"Images/Face"}));
}

// A little scene of waits, tweens and conditions; both ways of advancing must see it the same.
std::vector<std::string> RunScript(bool skipping) {
  Engine e;
  std::vector<std::string> seen;
  e.RegisterScene("S", [](Scene&) {});
  e.LoadScene("S");
  Element* box = e.CurrentScene()->Root()->AddChild("Box");
  auto mark = [&](const std::string& s) {
    seen.push_back(s + "@" + std::to_string(e.FrameCount() > 0 ? std::lround(e.Now() * 1e6) : 0));
  };
  bool tweened = false;
  e.Start(nullptr, [](Engine& en, Element* b, decltype(mark)& m, bool& done) -> Task {
    co_await Wait{0.37};
    m("a");
    en.Tweens().Scale(b, 2, 0.3f)->OnComplete([&done] { done = true; });
    co_await WaitUntil{[&done] { return done; }};
    m("tween done");
    co_await Wait{2.01};
    m("b");
    co_await NextFrame{};
    m("c");
    co_await Wait{5};
    m("d");
  }(e, box, mark, tweened));
  e.Start(nullptr, [](decltype(mark)& m) -> Task {
    co_await Wait{1.234};
    m("x");
    co_await Wait{0.001};
    m("y");
  }(mark));
  if (skipping) {
    e.AdvanceSkipping(10);
  } else {
    e.Advance(10);
  }
  mark("end");
  return seen;
}

TEST(EngineSkipTest, AdvanceSkippingResumesOnTheSameFramesAsAdvance) {
  auto plain = RunScript(false);
  auto skipped = RunScript(true);
  EXPECT_EQ(plain.size(), 8u);
  EXPECT_EQ(plain, skipped);
}

TEST(EngineSkipTest, SkippingRunsFewFramesWhenIdle) {
  Engine e;
  int resumed = 0;
  e.Start(nullptr, [](int& n) -> Task {
    co_await Wait{3};
    ++n;
  }(resumed));
  e.AdvanceSkipping(10);
  EXPECT_EQ(resumed, 1);
  EXPECT_LT(e.FrameCount(), 5u);
  EXPECT_DOUBLE_EQ(e.Now(), 10.0);
}

TEST_F(EngineTest, TapHitsTheTopmostShownElementAndDisabledButtonsBlock) {
  engine.LoadScene("Game");
  Element* root = engine.CurrentScene()->Root();
  std::vector<std::string> pressed;
  Element* back = root->AddChild("Back");
  back->SetSize({400, 400});
  back->MakeButton([&] { pressed.push_back("back"); });
  Element* front = root->AddChild("Front");
  front->SetSize({100, 100});
  front->MakeButton([&] { pressed.push_back("front"); });
  Element* hidden = root->AddChild("Hidden");
  hidden->SetSize({1000, 1000});
  hidden->MakeButton([&] { pressed.push_back("hidden"); });
  hidden->SetActive(false);
  Element* label = root->AddChild("Label");  // takes no input: taps go through it
  label->SetSize({1000, 1000});

  EXPECT_EQ(engine.Tap({0, 0}), front);
  EXPECT_EQ(engine.Tap({150, 0}), back);
  front->SetInteractable(false);
  EXPECT_EQ(engine.Tap({0, 0}), front);
  EXPECT_EQ(engine.Tap({500, 0}), nullptr);
  EXPECT_EQ(pressed, (std::vector<std::string>{"front", "back"}));

  // The persistent root is drawn above the scene.
  Element* overlay = engine.PersistentRoot()->AddChild("Overlay");
  overlay->SetSize({50, 50});
  overlay->SetOnTouch([&] { pressed.push_back("overlay"); });
  EXPECT_EQ(engine.HitTest({0, 0}), overlay);
}

TEST_F(EngineTest, ServicesHaveLocalDefaults) {
  engine.Store().SetInt("k", 3);
  EXPECT_EQ(engine.Store().GetInt("k"), 3);
  engine.ReplaceStore(SettingsStore::InMemory(&engine.Log()));
  EXPECT_EQ(engine.Store().GetInt("k"), 0);
  engine.Sound().PlayOneShot("Click", 1);
  EXPECT_EQ(engine.Sound().Played().size(), 1u);
  engine.Platform().OpenUrl("https://example.org");
  EXPECT_EQ(engine.Platform().OpenedUrls().size(), 1u);
}

// Thousands of games play hundreds of thousands of clips: the record keeps the latest ones only,
// in order, and still counts them all.
TEST(AudioTest, TheRecordOfPlayedClipsIsBoundedAndKeepsTheLatest) {
  Audio audio;
  const int n = 100000;
  for (int i = 0; i < n; ++i)
    audio.PlayOneShot("Clip" + std::to_string(i), 1);
  EXPECT_EQ(audio.PlayedCount(), static_cast<std::uint64_t>(n));
  ASSERT_EQ(audio.Played().size(), Audio::kPlayedKept);
  EXPECT_EQ(audio.Played().back(), "Clip" + std::to_string(n - 1));
  EXPECT_EQ(audio.Played().front(), "Clip" + std::to_string(n - Audio::kPlayedKept));
}

TEST(ResourcesTest, MissingFilesAreLoggedOnceAndFontsComeFromDejaVu) {
  auto dir = std::filesystem::temp_directory_path() / "spades_resources_test";
  std::filesystem::create_directories(dir / "Images" / "Cards");
  std::ofstream(dir / "Images" / "Cards" / "S13.png") << "png";
  std::ofstream(dir / "Images" / "Cards" / "S11.jpg") << "jpg";
  Log log;
  log.SetSink({});
  Resources res(dir, &log);
  EXPECT_EQ(res.ImageFile("Images/Cards/S13"), dir / "Images" / "Cards" / "S13.png");
  EXPECT_EQ(res.ImageFile("Images/Cards/S11"), dir / "Images" / "Cards" / "S11.jpg");
  EXPECT_TRUE(res.ImageFile("Images/Cards/S12").empty());
  EXPECT_TRUE(res.ImageFile("Images/Cards/S12").empty());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("Missing image: Images/Cards/S12"));
  EXPECT_EQ(res.FontFile(true).filename(), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(res.FontFile(false).filename(), "DejaVuSans.ttf");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace plat

namespace {

// What a set of tweens has done by a time: the element's values and the times of the callbacks.
struct TweenScript {
  plat::Engine engine;
  plat::Element* card = nullptr;
  plat::Element* box = nullptr;
  std::vector<double> calls;

  TweenScript() {
    engine.RegisterScene("S", [](plat::Scene&) {});
    engine.LoadScene("S");
    card = engine.CurrentScene()->Root()->AddChild("Card");
    box = engine.CurrentScene()->Root()->AddChild("Box");
    card->SetSprite("Images/UI/White");
    auto& tw = engine.Tweens();
    auto note = [this] { calls.push_back(engine.Now()); };
    // A move with a delay, a bounce-eased sequence of scales with a callback in the middle,
    // a fade queued after a gap, and a second move that starts on top of the first.
    tw.Move(card, {300, -120}, 0.3f)->SetDelay(0.07f).SetEase(plat::Ease::OutBack).OnComplete(note);
    auto seq = tw.MakeSequence();
    seq->Append(tw.Scale(box, 1.3f, 0.2f));
    seq->AppendCallback(note);
    seq->Append(tw.Scale(box, 1.1f, 0.25f));
    seq->SetEase(plat::Ease::OutBounce);
    seq->OnComplete([this, note] {
      note();
      engine.Tweens().Fade(card, 0.2f, 0.33f)->OnComplete([note] { note(); });
    });
    auto later = tw.MakeSequence();
    later->AppendInterval(0.41f);
    later->Append(tw.Move(card, {-50, 40}, 0.2f));
    later->Join(tw.Color(box, {0.5f, 0.6f, 0.7f, 1}, 0.15f));
  }
};

}  // namespace

TEST(EngineSkipTest, TweensHaveTheSameValuesWhetherFramesAreSteppedOrJumped) {
  TweenScript stepped, jumped;
  for (double at : {0.05, 0.2, 0.31, 0.5, 0.75, 1.3, 2.0}) {
    stepped.engine.Advance(at - stepped.engine.Now());
    jumped.engine.AdvanceSkipping(at - jumped.engine.Now());
    ASSERT_DOUBLE_EQ(stepped.engine.Now(), jumped.engine.Now());
    // Exactly equal, not nearly: the values of a frame do not depend on the frames before it.
    EXPECT_EQ(stepped.card->Position().x, jumped.card->Position().x) << "at " << at;
    EXPECT_EQ(stepped.card->Position().y, jumped.card->Position().y) << "at " << at;
    EXPECT_EQ(stepped.box->LocalScale().x, jumped.box->LocalScale().x) << "at " << at;
    EXPECT_EQ(stepped.card->ImageColor().a, jumped.card->ImageColor().a) << "at " << at;
    EXPECT_EQ(stepped.box->ImageColor().g, jumped.box->ImageColor().g) << "at " << at;
  }
  EXPECT_EQ(stepped.calls.size(), 4u);
  EXPECT_EQ(stepped.calls, jumped.calls);
  EXPECT_LT(jumped.engine.FrameCount() * 2, stepped.engine.FrameCount());
}

TEST(EngineSkipTest, AnEasedSequenceWakesForEachOfItsItemsWhenJumped) {
  // Items that start at different eased positions, one of them late through its own delay:
  // every start and callback must fall on the frame it falls on when every frame is run. The
  // times are exact in binary so that the last item ends exactly where the sequence does.
  for (plat::Ease ease : {plat::Ease::InQuad, plat::Ease::OutCubic, plat::Ease::InOutSine}) {
    struct Run {
      plat::Engine engine;
      plat::Element* box = nullptr;
      std::vector<double> calls;
    } stepped, jumped;
    for (Run* run : {&stepped, &jumped}) {
      run->engine.RegisterScene("S", [](plat::Scene&) {});
      run->engine.LoadScene("S");
      run->box = run->engine.CurrentScene()->Root()->AddChild("Box");
      auto& tw = run->engine.Tweens();
      auto note = [run] { run->calls.push_back(run->engine.Now()); };
      auto seq = tw.MakeSequence();
      seq->Append(tw.Scale(run->box, 1.4f, 0.25f));
      auto late = tw.Move(run->box, {80, 10}, 0.25f);
      late->SetDelay(0.125f).OnComplete(note);
      seq->Join(late);
      seq->AppendCallback(note);
      auto shrink = tw.Scale(run->box, 0.7f, 0.25f);
      shrink->OnComplete(note);
      seq->Append(shrink);
      seq->AppendCallback(note);
      seq->SetEase(ease);
    }
    stepped.engine.Advance(1.0);
    jumped.engine.AdvanceSkipping(1.0);
    EXPECT_EQ(stepped.calls.size(), 4u);
    EXPECT_EQ(stepped.calls, jumped.calls) << static_cast<int>(ease);
    EXPECT_EQ(stepped.box->Position().x, jumped.box->Position().x) << static_cast<int>(ease);
    EXPECT_EQ(stepped.box->LocalScale().x, jumped.box->LocalScale().x) << static_cast<int>(ease);
  }
}

TEST(EngineSkipTest, AValueTweenRunsOnEveryFrame) {
  plat::Engine e;
  int calls = 0;
  e.Tweens().Value(0, 1, 0.5f, [&](float) { ++calls; });
  e.AdvanceSkipping(0.5);
  EXPECT_EQ(calls, 30);
}

namespace {

TEST(SceneResize, TheSceneLaysItselfOutAgainOnlyWhenTheSizeChanges) {
  plat::Engine engine;
  std::vector<plat::Vec2> seen;
  engine.RegisterScene("S", [&seen](plat::Scene& scene) {
    scene.OnResize([&seen](plat::Vec2 size) { seen.push_back(size); });
  });
  engine.LoadScene("S");
  engine.SetScreenSize({1920, 1080});  // the size it was built at
  EXPECT_TRUE(seen.empty());
  engine.SetScreenSize({1440, 1080});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(seen[0].x, 1440);
  EXPECT_FLOAT_EQ(engine.CurrentScene()->Root()->Size().x, 1440);
  // A new scene starts with no relayouts of the old one.
  engine.LoadScene("S");
  engine.SetScreenSize({2520, 1080});
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
