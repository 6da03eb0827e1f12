/*
 * Runs the spades-broken animation on a test table and samples it at chosen moments. A run makes a
 * copy of a hidden template under a holder, animates the parts of that copy and removes it at the
 * end, while animProtection stays true from start to finish. The tests step the engine clock by
 * hand and then look at the flag, the copy, its parts and the recorded clips. They also cover a
 * second call during a run, a new game that cuts a run short, and a run with sound off.
 */
#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "presentation/spades_broken_controller.h"

namespace {

using effects_test::EffectsTable;
using plat::Element;

// Gives the parts of the running copy, not those of the template. With no run under way all parts
// come back empty, so callers check them before use.
presentation::SpadesBrokenParts Parts(EffectsTable& t) {
  Element* copy = t.spades->RunningCopy();
  if (!copy) return {};
  return copy->GetComponent<presentation::SpadesBrokenController>()->PartsOf(*copy);
}

// Skips children already marked as destroyed, since they can still be listed under the holder.
int CopiesUnderHolder(EffectsTable& t) {
  Element* holder = t.spades->view.spadesAnimHolder;
  int n = 0;
  for (int i = 0; i < holder->ChildCount(); ++i)
    if (!holder->Child(i)->IsDestroyed()) ++n;
  return n;
}

TEST(SpadesBroken, ACopyOfTheTemplatePlaysTheWholeTimeline) {
  EffectsTable t;
  t.spades->view.position = {0, 60};
  t.engine.Advance(0.5);
  double start = t.engine.Now();
  t.spades->StartSequence(t.spades->SpadesBrokenAnim());
  // Takes a moment counted from the start of the run and advances by what is left until then, so
  // at(0.27) after at(0.2) moves about 0.07. Moments must therefore be asked for in rising order.
  auto at = [&](double s) { t.engine.Advance(start + s - t.engine.Now()); };

  EXPECT_TRUE(t.spades->animProtection);
  // No time has passed yet, so the copy and the protection must be in place as soon as
  // StartSequence returns.
  ASSERT_EQ(CopiesUnderHolder(t), 1);
  Element* copy = t.spades->RunningCopy();
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(copy->LocalPosition(), (plat::Vec2{0, 60}));
  EXPECT_FALSE(t.spades->view.spadesTemplate->ActiveSelf()) << "the template stays hidden";
  // These pointers are into the copy, so they are used only up to the check at 1.55, before the
  // copy goes away.
  auto p = Parts(t);
  ASSERT_TRUE(p.spadesA && p.spadesB && p.spadesTxt && p.spadesParticle);
  EXPECT_NE(p.spadesA, t.spades->view.spadesTemplate->Find("SpadesA"));

  at(0.2);
  EXPECT_FALSE(p.spadesA->ActiveSelf());
  EXPECT_TRUE(t.Clips().empty());
  at(0.27);  // the spade pops in with the crack and the smash
  EXPECT_TRUE(p.spadesA->ActiveSelf());
  EXPECT_EQ(t.Clips(), (std::vector<std::string>{"spadesBroken", "quickSmash"}));
  EXPECT_FALSE(p.spadesTxt->ActiveSelf());

  at(0.37);  // the caption drops in from scale 4
  EXPECT_TRUE(p.spadesTxt->ActiveSelf());
  EXPECT_GT(p.spadesTxt->LocalScale().x, 2.0f);
  EXPECT_LT(p.spadesTxt->ImageColor().a, 0.5f);
  EXPECT_FALSE(p.spadesB->ActiveSelf());
  EXPECT_FALSE(p.spadesParticle->ActiveSelf());

  at(0.6);  // the spade cracks and the particles fly
  EXPECT_TRUE(p.spadesB->ActiveSelf());
  EXPECT_TRUE(p.spadesParticle->ActiveSelf());
  EXPECT_GT(p.spadesParticle->ChildCount(), presentation::kBurstParticles);
  EXPECT_LT(p.spadesA->ImageColor().a, 1.0f);

  at(1.0);
  EXPECT_FLOAT_EQ(p.spadesA->ImageColor().a, 0.0f);
  EXPECT_FLOAT_EQ(p.spadesB->ImageColor().a, 1.0f);
  EXPECT_NEAR(p.spadesB->LocalScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(p.spadesTxt->LocalScale().x, 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(p.spadesTxt->ImageColor().a, 1.0f);

  // Just before the exit begins, the broken spade must still be at full size.
  at(1.44);
  EXPECT_NEAR(p.spadesB->LocalScale().x, 1.0f, 1e-4);
  at(1.55);  // the broken spade shrinks away, the caption blows up and fades
  EXPECT_LT(p.spadesB->LocalScale().x, 0.5f);
  EXPECT_GT(p.spadesTxt->LocalScale().x, 2.0f);
  EXPECT_LT(p.spadesTxt->ImageColor().a, 0.5f);
  EXPECT_TRUE(t.spades->animProtection);

  at(1.62);
  EXPECT_FALSE(t.spades->animProtection);
  EXPECT_EQ(t.spades->RunningCopy(), nullptr);
  // The holder is counted one frame after the flag is released, which leaves time for the removal.
  t.engine.Frame();
  EXPECT_EQ(CopiesUnderHolder(t), 0) << "the copy is removed";
  EXPECT_EQ(t.Clips().size(), 2u);
}

TEST(SpadesBroken, ACallWhileARunIsUnderWayStartsNoSecondRun) {
  EffectsTable t;
  t.spades->StartSequence(t.spades->SpadesBrokenAnim());
  t.engine.Advance(0.5);
  t.spades->StartSequence(t.spades->SpadesBrokenAnim());
  EXPECT_EQ(CopiesUnderHolder(t), 1);
  // This reaches 1.65, just past the end of the first run. A second run started at 0.5 would still
  // hold the protection here.
  t.engine.Advance(1.15);
  EXPECT_FALSE(t.spades->animProtection);
  t.engine.Frame();
  EXPECT_EQ(CopiesUnderHolder(t), 0);
  EXPECT_EQ(t.Clips().size(), 2u);
}

TEST(SpadesBroken, ANewGameEndsTheRunAndReleasesTheBots) {
  EffectsTable t;
  t.spades->StartSequence(t.spades->SpadesBrokenAnim());
  t.engine.Advance(0.6);
  ASSERT_TRUE(t.spades->animProtection);
  t.spades->NewGame();
  EXPECT_FALSE(t.spades->animProtection);
  t.engine.Frame();
  EXPECT_EQ(CopiesUnderHolder(t), 0);
  // The old run's remaining steps do nothing, and a new run works as before.
  t.engine.Advance(0.5);
  t.spades->StartSequence(t.spades->SpadesBrokenAnim());
  t.engine.Advance(1.0);
  EXPECT_TRUE(t.spades->animProtection);
  EXPECT_EQ(CopiesUnderHolder(t), 1);
  // 1.65 seconds into the new run, so it lasts its full length and was not shortened by the one
  // that was ended.
  t.engine.Advance(0.65);
  EXPECT_FALSE(t.spades->animProtection);
}

TEST(SpadesBroken, SilentWithSoundOff) {
  EffectsTable t(/*masterVolume=*/0);
  t.spades->StartSequence(t.spades->SpadesBrokenAnim());
  // Two seconds is longer than a run, so the protection must be released even though no clip
  // played.
  t.engine.Advance(2.0);
  EXPECT_TRUE(t.audio->Plays().empty());
  EXPECT_FALSE(t.spades->animProtection);
}

}  // namespace
