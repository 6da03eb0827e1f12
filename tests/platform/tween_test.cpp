/*
 * Checks easing curves, single tweens, sequences and the manager's queries by stepping an engine
 * with chosen frame lengths and reading the element's properties back. A tween made through the
 * manager runs by itself on later updates, unless it is appended, joined or inserted into a
 * sequence, which then drives it. Most expected values are worked out from linear easing, set
 * explicitly because the default curve is OutQuad. Frame(dt) makes one step of that length, so a
 * test can place time exactly or force a big jump.
 */
#include "platform/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace plat {
namespace {

struct EaseCase {
  Ease ease;
  // Fraction of the duration, 0 to 1. The expected value may leave that range, since the Back
  // curves overshoot.
  float t;
  float expected;
};

// Reference values of the Penner curves at chosen points.
TEST(EaseTest, CurvesMatchReferenceValues) {
  // For example OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InBounce at 0.5 is 1 minus
  // OutBounce at 0.5, 1 - 0.765625 = 0.234375.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},      {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBack, 0.8f, 1.0464506f},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.2f, 0.3025f},  {Ease::OutBounce, 0.9f, 0.988125f},
      {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutSine, 0.25f, 0.1464466f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5)
        << "curve " << static_cast<int>(c.ease) << " at " << c.t;
  }
  // Whatever a curve does in between, it must meet both ends, or a tween would jump at its start
  // or miss its target.
  for (Ease e :
       {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
        Ease::OutBack, Ease::InBack, Ease::InBounce, Ease::OutBounce, Ease::InOutSine}) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6);
  }
}

class TweenTest : public ::testing::Test {
 protected:
  Engine engine;
  Element* root = nullptr;
  Element* box = nullptr;
  // The scene has to be registered before it is loaded, and the root can be fetched only once it
  // is loaded.
  void SetUp() override {
    engine.RegisterScene("T", [](Scene&) {});
    engine.LoadScene("T");
    root = engine.CurrentScene()->Root();
    box = root->AddChild("Box");
    box->SetSprite("Images/Box");
  }
  TweenManager& tw() { return engine.Tweens(); }
};

TEST_F(TweenTest, DefaultCurveIsOutQuadAndStartIsCapturedOnFirstRun) {
  auto t = tw().MoveLocal(box, {100, 0}, 1.0f);
  // Moved after the tween was made but before it ran: the tween starts from here.
  box->SetLocalPosition({20, 0});
  engine.Advance(0.5);
  // Half time is 0.75 on OutQuad, so x is 20 + 80 * 0.75 = 80. A start captured at creation would
  // give 75.
  EXPECT_NEAR(box->LocalPosition().x, 20 + 80 * 0.75f, 1e-3);
  engine.Advance(0.5);
  EXPECT_FLOAT_EQ(box->LocalPosition().x, 100);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, DelayedTweenCapturesStartWhenDelayEnds) {
  tw().Fade(box, 0, 0.5f)->SetDelay(0.5f).SetEase(Ease::Linear);
  engine.Advance(0.25);
  // Changed during the delay, so this is the alpha the fade starts from. A start of 1 would give
  // 0.5 at the check below, not 0.25.
  box->SetImageAlpha(0.5f);
  engine.Advance(0.5);  // 0.25 s into the fade, from 0.5
  EXPECT_NEAR(box->ImageColor().a, 0.25f, 1e-3);
}

TEST_F(TweenTest, OnCompleteFiresOnceAndCarriesLeftoverIntoSequence) {
  int done = 0;
  auto s = tw().MakeSequence();
  // Append takes a shared pointer but the chained setters return a reference, hence the
  // shared_from_this at the end of the chain.
  s->Append(tw().MoveLocal(box, {10, 0}, 0.1f)
                ->SetEase(Ease::Linear)
                .OnComplete([&] { ++done; })
                .shared_from_this());
  s->Append(tw().MoveLocal(box, {10, 20}, 0.2f)->SetEase(Ease::Linear).shared_from_this());
  // One big step of 0.2 s: 0.1 s finishes the first move, the rest goes to the second.
  engine.Frame(0.2);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(box->LocalPosition().x, 10, 1e-4);
  // The 0.1 s left over is half of the second move, so y is half way to 20. Dropping it would
  // leave y at 0.
  EXPECT_NEAR(box->LocalPosition().y, 10, 1e-3);
  engine.Frame(0.5);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(box->LocalPosition().y, 20, 1e-4);
  EXPECT_FALSE(s->IsActive());
}

// Item lengths whose float sums round differently from the sequence's own length: the last item
// still completes, with its callback, when the sequence ends.
TEST_F(TweenTest, LastItemOfASequenceCompletesWhateverTheRoundingOfItsPlace) {
  const float lengths[][2] = {{0.23f, 0.3f}, {0.1f, 0.05f}, {0.15f, 0.15f}, {0.2f, 0.25f}};
  for (const auto& l : lengths) {
    int completed = 0;
    auto s = tw().MakeSequence();
    // After the first pair the box starts at scale 0, where the last round left it. Only the final
    // scale and the callback count matter here.
    s->Append(tw().Scale(box, 1.3f, l[0]));
    s->Append(tw().Scale(box, 0.0f, l[1])->OnComplete([&] { ++completed; }).shared_from_this());
    engine.Advance(1.0);
    EXPECT_EQ(completed, 1) << l[0] << " + " << l[1];
    EXPECT_FLOAT_EQ(box->LocalScale().x, 0.0f);
    EXPECT_FALSE(s->IsActive());
  }
}

TEST_F(TweenTest, SequenceAppendJoinInsertCallbackInterval) {
  std::vector<std::string> log;
  auto s = tw().MakeSequence();
  auto a = tw().MoveLocal(box, {100, 0}, 0.2f);
  a->SetEase(Ease::Linear);
  auto b = tw().Scale(box, 2.0f, 0.1f);
  b->SetEase(Ease::Linear);
  auto c = tw().Fade(box, 0.0f, 0.2f);
  c->SetEase(Ease::Linear);
  s->Append(a).Join(b);  // both at 0
  // Placed at 0.2, the end of the longer of the two joined items.
  s->AppendCallback([&] { log.push_back("cb@" + std::to_string(engine.Now())); });
  s->AppendInterval(0.3f);  // 0.2 .. 0.5
  s->Append(c);             // 0.5 .. 0.7
  // Insert takes a time from the start of the sequence. This item ends at 0.15, inside what is
  // already there, so the length stays 0.2 + 0.3 + 0.2 = 0.7.
  s->Insert(0.05f, tw().RotateLocal(box, 90, 0.1f)->SetEase(Ease::Linear).shared_from_this());
  s->OnComplete([&] { log.push_back("done"); });
  EXPECT_NEAR(s->Duration(), 0.7f, 1e-6);

  engine.Frame(0.1);
  // At 0.1 s the move is half done, the joined scale has just ended, and the rotation, 0.05 s into
  // its 0.1 s, is at 45 degrees.
  EXPECT_NEAR(box->LocalPosition().x, 50, 1e-3);
  EXPECT_NEAR(box->LocalScale().x, 2, 1e-4);
  EXPECT_NEAR(box->LocalRotation(), 45, 1e-3);
  engine.Frame(0.15);  // 0.25: callback passed, in the interval
  ASSERT_EQ(log.size(), 1u);
  // The fade starts at 0.5, so it must not have touched the alpha yet.
  EXPECT_NEAR(box->ImageColor().a, 1, 1e-6);
  engine.Frame(0.35);  // 0.6: half of the fade
  EXPECT_NEAR(box->ImageColor().a, 0.5f, 1e-3);
  engine.Frame(0.1);
  EXPECT_NEAR(box->ImageColor().a, 0, 1e-5);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "done");
}

TEST_F(TweenTest, SequenceEaseBendsTheWholeTimeline) {
  auto s = tw().MakeSequence();
  s->Append(tw().ScaleX(box, 2, 0.5f)->SetEase(Ease::Linear).shared_from_this());
  s->Append(tw().ScaleX(box, 3, 0.5f)->SetEase(Ease::Linear).shared_from_this());
  // The curve bends the time of the whole sequence, and each item then applies its own curve to
  // the bent time.
  s->SetEase(Ease::InQuad);
  engine.Frame(0.25);  // sequence time 0.25 of 1 -> eased 0.0625 s
  // The eased 0.0625 s is an eighth of the first item, which goes from 1 to 2, so the scale is
  // 1.125.
  EXPECT_NEAR(box->LocalScale().x, 1 + 0.0625f / 0.5f, 1e-4);
  engine.Frame(0.25);  // 0.5 -> eased 0.25 s
  EXPECT_NEAR(box->LocalScale().x, 1.5f, 1e-4);
  engine.Frame(0.5);
  EXPECT_NEAR(box->LocalScale().x, 3, 1e-5);
}

TEST_F(TweenTest, NestedSequenceRunsInsideItsParent) {
  int fired = 0;
  auto inner = tw().MakeSequence();
  inner->AppendInterval(0.1f).AppendCallback([&] { ++fired; });
  inner->Append(tw().RotateLocal(box, 90, 0.1f)->SetEase(Ease::Linear).shared_from_this());
  auto outer = tw().MakeSequence();
  outer->AppendInterval(0.2f).Append(inner);
  engine.Frame(0.25);
  // The inner sequence starts at 0.2, so it is at 0.05 here, short of its callback at 0.1.
  EXPECT_EQ(fired, 0);
  engine.Frame(0.06);  // 0.31: inner at 0.11
  EXPECT_EQ(fired, 1);
  // The rotation begins 0.1 into the inner sequence, so it has run 0.01 of its 0.1 s: a tenth of
  // 90 degrees.
  EXPECT_NEAR(box->LocalRotation(), 9, 1e-3);
  engine.Frame(0.2);
  EXPECT_NEAR(box->LocalRotation(), 90, 1e-4);
  EXPECT_FALSE(outer->IsActive());
  EXPECT_FALSE(inner->IsActive());
}

TEST_F(TweenTest, EndlessIncrementalRotationKeepsAddingItsChange) {
  auto t = tw().RotateLocal(box, 360, 2.0f);
  // A loop count of -1 never ends. Incremental starts each loop where the last one stopped, so 5 s
  // of 2 s loops is 2.5 turns, or 900 degrees.
  t->SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  engine.Advance(5.0);
  EXPECT_NEAR(box->LocalRotation(), 900, 0.05);
  EXPECT_TRUE(t->IsActive());
  engine.Frame(1000.0);  // a huge step lands on the right angle, no drift
  EXPECT_NEAR(box->LocalRotation(), 360 * (1005.0 / 2.0), 0.5);
}

TEST_F(TweenTest, AWorldRotationTurnsTheShortWay) {
  // Start, end, and the angle half way along a linear tween, modulo a full turn.
  struct Case {
    float from, to, halfWay;
  } cases[] = {{270, 0, 315}, {90, 0, 45},  {-270, 0, 45},
               {630, 0, 315}, {10, 350, 0}, {0, 180, 90}};
  // From 270 to 0 the short way is up through 315, and 630 is the same angle a full turn on. From
  // 0 to 180 both ways are equally long, and the tween goes up through 90.
  for (Case c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    box->SetLocalRotation(c.from);
    tw().Rotate(box, c.to, 1.0f)->SetEase(Ease::Linear);
    engine.Advance(0.5);
    // The remainder is the signed distance to the nearest full turn, so angles that differ by
    // whole turns compare as equal.
    EXPECT_NEAR(std::remainder(box->Rotation() - c.halfWay, 360.0f), 0, 1e-3);
    // Takes time to 1.1 s, past the end of the tween, so it cannot disturb the next case.
    engine.Advance(0.6);
    EXPECT_NEAR(std::remainder(box->Rotation() - c.to, 360.0f), 0, 1e-3);
  }
}

TEST_F(TweenTest, RestartAndYoyoLoops) {
  Element* other = root->AddChild("Other");
  tw().MoveLocal(box, {10, 0}, 1.0f)->SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
  tw().MoveLocal(other, {10, 0}, 1.0f)->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // Both are a quarter into their second loop: Restart has begun again from 0 and stands at 2.5,
  // Yoyo is on its way back and stands at 7.5.
  engine.Frame(1.25);
  EXPECT_NEAR(box->LocalPosition().x, 2.5f, 1e-4);
  EXPECT_NEAR(other->LocalPosition().x, 7.5f, 1e-4);
  // An even number of Yoyo loops ends back at the start, while Restart ends at the target.
  engine.Frame(5);
  EXPECT_NEAR(box->LocalPosition().x, 10, 1e-4);
  EXPECT_NEAR(other->LocalPosition().x, 0, 1e-4);
  EXPECT_EQ(tw().ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithAndWithoutComplete) {
  int done = 0;
  auto a = tw().MoveLocal(box, {100, 0}, 1.0f);
  a->OnComplete([&] { ++done; });
  engine.Frame(0.5);
  float x = box->LocalPosition().x;
  // Killed without completing: the box stays where it is and the callback is not called.
  a->Kill();
  engine.Frame(0.5);
  EXPECT_EQ(box->LocalPosition().x, x);
  EXPECT_EQ(done, 0);

  auto s = tw().MakeSequence();
  int cb = 0;
  s->Append(tw().MoveLocal(box, {0, 50}, 1.0f)).AppendCallback([&] { ++cb; });
  s->Append(tw().Fill(box, 0.25f, 1.0f));
  s->OnComplete([&] { ++done; });
  engine.Frame(0.1);
  // Counted as 1 although two items of the sequence move box. With true, both items jump to their
  // ends, the callback between them runs and the sequence completes.
  EXPECT_EQ(tw().Kill(box, true), 1);  // the sequence holds a tween of box
  EXPECT_EQ(box->LocalPosition(), (Vec2{0, 50}));
  EXPECT_FLOAT_EQ(box->Fill(), 0.25f);
  EXPECT_EQ(cb, 1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, KillTreeStopsTweensOfDescendantsOnly) {
  Element* child = box->AddChild("Child");
  Element* other = root->AddChild("Other");
  auto t1 = tw().Scale(child, 3, 1);
  auto t2 = tw().Scale(other, 3, 1);
  // The other element is a sibling of box, so its tween is outside the tree and lives on.
  EXPECT_EQ(tw().KillTree(box), 1);
  EXPECT_FALSE(t1->IsActive());
  EXPECT_TRUE(t2->IsActive());
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTween) {
  int done = 0;
  auto t = tw().Scale(box, 3, 1);
  t->OnComplete([&] { ++done; });
  engine.Frame(0.1);
  box->Destroy();
  engine.Advance(2);
  EXPECT_FALSE(t->IsActive());
  // A tween that ends because its target is gone does not count as completed.
  EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, TweenMadeDuringUpdateStartsOnNextUpdate) {
  Element* other = root->AddChild("Other");
  tw().MoveLocal(box, {1, 0}, 0.05f)->SetEase(Ease::Linear).OnComplete([&] {
    tw().MoveLocal(other, {60, 0}, 1.0f)->SetEase(Ease::Linear);
  });
  engine.Frame(0.1);
  EXPECT_EQ(other->LocalPosition().x, 0);
  engine.Frame(0.5);
  // Half of 60 after 0.5 s. Had the new tween been given the 0.05 s left over from the frame that
  // made it, x would be 33.
  EXPECT_NEAR(other->LocalPosition().x, 30, 1e-3);
}

TEST_F(TweenTest, ValueAndColourTweens) {
  // Lies outside 10 to 20, so a callback that never ran would show.
  float seen = -1;
  tw().Value(10, 20, 1.0f, [&](float v) { seen = v; })->SetEase(Ease::Linear);
  box->SetText("Hi");
  tw().TextColor(box, Color{0, 0, 0, 0}, 1.0f)->SetEase(Ease::Linear);
  // Green is 1 at both ends, so it must hold still while red falls.
  tw().Color(box, Color{0, 1, 0, 1}, 1.0f)->SetEase(Ease::Linear);
  engine.Frame(0.5);
  EXPECT_NEAR(seen, 15, 1e-4);
  EXPECT_NEAR(box->TextColor().r, 0.5f, 1e-4);
  EXPECT_NEAR(box->ImageColor().r, 0.5f, 1e-4);
  EXPECT_NEAR(box->ImageColor().g, 1.0f, 1e-4);
}

TEST_F(TweenTest, ZeroDurationTweenLandsAndCompletesOnTheNextUpdate) {
  int done = 0;
  tw().MoveLocal(box, {5, 5}, 0)->OnComplete([&] { ++done; });
  EXPECT_EQ(box->LocalPosition(), (Vec2{0, 0}));
  engine.Frame();
  EXPECT_EQ(box->LocalPosition(), (Vec2{5, 5}));
  EXPECT_EQ(done, 1);
}

// The trick box pulse: up then down, the whole sequence bouncing, completing once at 1.1.
TEST_F(TweenTest, BouncingSequenceEndsOnItsLastValueAndCompletesOnce) {
  int done = 0;
  auto s = tw().MakeSequence();
  s->Append(tw().Scale(box, 1.3f, 0.2f));
  s->Append(tw().Scale(box, 1.1f, 0.25f));
  // OutBounce first touches the end at 1/2.75 of the 0.45 s, then falls back to 0.75 of it, 0.3375
  // s. The sequence's time thus runs backwards for a while, and that first touch must not count as
  // completion.
  s->SetEase(Ease::OutBounce);
  s->OnComplete([&] { ++done; });
  float highest = 0;
  for (int i = 0; i < 40; ++i) {
    engine.Frame();
    highest = std::max(highest, box->LocalScale().x);
  }
  EXPECT_NEAR(box->LocalScale().x, 1.1f, 1e-5);
  // The tolerance is there because frames fall on either side of the peak and may not hit 1.3
  // itself.
  EXPECT_NEAR(highest, 1.3f, 0.02);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillingASequenceKillsItsItems) {
  auto inner = tw().Scale(box, 2, 1);
  auto s = tw().MakeSequence();
  s->Append(inner);
  engine.Frame(0.5);
  s->Kill();
  // The item was handed to the sequence, so it ends with it; the scale must then stay as it was.
  EXPECT_FALSE(inner->IsActive());
  float x = box->LocalScale().x;
  engine.Frame(0.5);
  EXPECT_EQ(box->LocalScale().x, x);
}

// A mirrored picture popped in from nothing, as a won game's right-hand trumpet is: it bounces
// through 1.2 and settles at 1 still facing the other way, at every frame.
TEST_F(TweenTest, ScaleTweensFromZeroKeepTheMirrorOfTheElement) {
  box->SetLocalScale(Vec2{-1, 1});
  // The element has to remember through the zero scale that it was mirrored, since the tweens
  // below only name positive ends.
  box->SetLocalScale(0);
  auto s = tw().MakeSequence();
  s->Append(tw().Scale(box, 1.2f, 0.2f));
  s->Append(tw().Scale(box, 1.0f, 0.2f));
  for (int frame = 0; frame < 30; ++frame) {
    engine.Frame(1.0 / 60);
    // Zero is allowed because the scale starts there; only a flip to the other side fails.
    ASSERT_LE(box->LocalScale().x, 0) << "frame " << frame;
    ASSERT_GE(box->LocalScale().y, 0) << "frame " << frame;
  }
  EXPECT_EQ(box->LocalScale(), (Vec2{-1, 1}));
}

struct MirrorCase {
  const char* what;
  Vec2 start;
  int axes;  // 0 both, 1 horizontal only, 2 vertical only
  // A tween of one axis uses only that component; the other is left at 0 in the table.
  Vec2 to;
  Mirroring mirroring;
  Vec2 expected;
};

TEST_F(TweenTest, ScaleTweensKeepOrReplaceAMirrorAsAsked) {
  // Keep gives a positive end the sign the axis already has, so {-1, 1} sent to {2, 2} ends at
  // {-2, 2}, while a negative end is used unchanged. Replace uses the end exactly as given.
  const MirrorCase cases[] = {
      {"mirrored x grows", {-1, 1}, 0, {2, 2}, Mirroring::Keep, {-2, 2}},
      {"mirrored y shrinks", {1, -1}, 0, {0.5f, 0.5f}, Mirroring::Keep, {0.5f, -0.5f}},
      {"a negative end is taken as it is", {1, 1}, 0, {-1, 1}, Mirroring::Keep, {-1, 1}},
      {"a negative end on a mirror", {-1, 1}, 0, {-3, 1}, Mirroring::Keep, {-3, 1}},
      {"replaced: the picture turns over", {1, -1}, 0, {1, 1}, Mirroring::Replace, {1, 1}},
      {"horizontal tween of a mirror", {-1, 1}, 1, {0.5f, 0}, Mirroring::Keep, {-0.5f, 1}},
      {"vertical tween of a mirror", {1, -1}, 2, {0, 3}, Mirroring::Keep, {1, -3}},
      {"horizontal tween leaves y's mirror", {1, -1}, 1, {2, 0}, Mirroring::Keep, {2, -1}},
  };
  for (const MirrorCase& c : cases) {
    box->SetLocalScale(c.start);
    if (c.axes == 0) tw().Scale(box, c.to, 0.3f, c.mirroring);
    if (c.axes == 1) tw().ScaleX(box, c.to.x, 0.3f, c.mirroring);
    if (c.axes == 2) tw().ScaleY(box, c.to.y, 0.3f, c.mirroring);
    // Longer than the 0.3 s tween, so it has landed before the next case sets a new start.
    engine.Advance(0.5);
    EXPECT_EQ(box->LocalScale(), c.expected) << c.what;
  }
}

TEST_F(TweenTest, TweenOfAnAlreadyDestroyedElementNeverRuns) {
  box->Destroy();
  // The element is marked as destroyed but not freed yet, so the pointer can still be passed; the
  // tween comes back already inactive.
  auto t = tw().Scale(box, 2, 1);
  EXPECT_FALSE(t->IsActive());
  engine.Advance(0.5);  // box is freed at the end of the first frame
  EXPECT_EQ(tw().ActiveCount(), 0);
}

// A window draws every frame while something moves, and sleeps between tween events otherwise:
// Moving tells the two apart. Each case sets up tweens and looks at chosen times.
TEST(TweenMovingTest, IsTrueExactlyWhileATweenMovesSomethingShown) {
  struct Case {
    const char* what;
    std::function<void(TweenManager&, Element*)> setUp;
    // Times count from the start of the engine and must rise within a case, since the loop only
    // advances by the difference.
    std::vector<std::pair<double, bool>> at;  // time, moving
  };
  const Case cases[] = {
      {"a move",
       [](TweenManager& tw, Element* box) {
         tw.MoveLocal(box, {100, 0}, 1.0f);
       },
       {{0.1, true}, {0.9, true}, {1.1, false}}},
      {"a delayed fade waits still",
       [](TweenManager& tw, Element* box) { tw.Fade(box, 0, 0.5f)->SetDelay(1.0f); },
       {{0.5, false}, {1.2, true}, {1.6, false}}},
      {"a tween of a hidden element",
       [](TweenManager& tw, Element* box) {
         // The tween still runs, but nothing on screen changes, so it is not moving.
         box->SetActive(false);
         tw.MoveLocal(box, {100, 0}, 1.0f);
       },
       {{0.5, false}}},
      {"an endless spin",
       [](TweenManager& tw, Element* box) { tw.RotateLocal(box, 360, 1.0f)->SetLoops(-1); },
       {{0.5, true}, {30.0, true}}},
      {"a sequence between its items",
       [](TweenManager& tw, Element* box) {
         // Moves at 0 to 0.5 and 1.5 to 2.0 with a pause between, so 1.0 falls in the pause and
         // 2.2 after the end.
         auto s = tw.MakeSequence();
         s->Append(tw.MoveLocal(box, {100, 0}, 0.5f));
         s->AppendInterval(1.0f);
         s->Append(tw.MoveLocal(box, {0, 0}, 0.5f));
       },
       {{0.25, true}, {1.0, false}, {1.75, true}, {2.2, false}}},
      {"a sequence of callbacks only",
       [](TweenManager& tw, Element*) {
         auto s = tw.MakeSequence();
         s->AppendInterval(1.0f);
         s->AppendCallback([] {});
       },
       {{0.5, false}}},
  };
  for (const Case& c : cases) {
    // A new engine for each case starts the clock at 0 and carries no tweens over.
    Engine engine;
    engine.RegisterScene("T", [](Scene&) {});
    engine.LoadScene("T");
    Element* box = engine.CurrentScene()->Root()->AddChild("Box");
    box->SetSprite("Images/Box");
    c.setUp(engine.Tweens(), box);
    for (auto [time, moving] : c.at) {
      engine.Advance(time - engine.Now());
      EXPECT_EQ(engine.Tweens().Moving(), moving) << c.what << " at " << time << " s";
    }
  }
}

}  // namespace
}  // namespace plat
