/*
 * Checks the reaction bubbles of the four seats against a virtual clock. Reactions come from the
 * player's picker, or start as sequences after a failed nil or a made bid, and each one opens a
 * bubble, plays a pop and closes by itself. The tests look at which seats react, in what order and
 * with which pictures, and at what happens when reactions overlap or a new game begins. Random
 * delays are checked by their bounds, with a frame of tolerance.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "effects_fixture.h"

namespace {

using effects_test::EffectsTable;
using plat::Element;

// Openings are noticed only at the end of a frame, so a measured time can be late by up to this
// much.
constexpr double kFrame = 1.0 / 60.0;

// When each seat's bubble opened (the frame it showed), watched frame by frame.
struct BubbleWatch {
  EffectsTable& t;
  std::array<std::vector<double>, 4> opened{};
  // The state at the previous frame. It starts as false, so a bubble already open when the watch
  // begins is recorded on its first frame.
  std::array<bool, 4> was{};

  void Run(double seconds) {
    double end = t.engine.Now() + seconds;
    // The small margin keeps rounding in the summed frame times from adding one more frame.
    while (t.engine.Now() < end - 1e-9) {
      t.engine.Frame();
      for (int s = 0; s < 4; ++s) {
        bool now = t.smiles->view.smileContainers[s]->ActiveSelf();
        // Records only the change from hidden to shown: a bubble that stays up for many frames
        // gives one entry, and one that opens again gives a second.
        if (now && !was[s]) opened[s].push_back(t.engine.Now());
        was[s] = now;
      }
    }
  }
};

Element* Bubble(EffectsTable& t, int seat) {
  return t.smiles->view.smileContainers[seat];
}

// Buttons 0 to 2 send the good reactions and 3 to 5 the bad ones, both with the variant counting
// down from 2 to 0. Each button gets a fresh table, since after sending one reaction the emoji
// button is blocked for three seconds.
TEST(SmileManager, EachPickerButtonSendsItsReactionFromSeatA) {
  struct Case {
    int button;
    const char* main;
    const char* second;
  };
  const Case cases[] = {
      {0, "Images/Reactions/GoodA2", "Images/Reactions/GoodB2"},
      {1, "Images/Reactions/GoodA1", "Images/Reactions/GoodB1"},
      {2, "Images/Reactions/GoodA0", "Images/Reactions/GoodB0"},
      {3, "Images/Reactions/BadA2", "Images/Reactions/BadB2"},
      {4, "Images/Reactions/BadA1", "Images/Reactions/BadB1"},
      {5, "Images/Reactions/BadA0", "Images/Reactions/BadB0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    EffectsTable t;
    ASSERT_TRUE(t.smileElements.emojiButton->Click());
    // Covers the 0.1 s before the picker shows and its growth to full size.
    t.engine.Advance(0.4);
    Element* picker = t.smiles->view.playerSmileContainer;
    ASSERT_TRUE(picker->ActiveSelf());
    EXPECT_NEAR(picker->LocalScale().x, 1.0f, 1e-4);
    ASSERT_TRUE(t.smileElements.pickerButtons[c.button]->Click());
    // The bubble is active within the click itself, although its scale stays 0 for the first 0.2
    // s.
    EXPECT_TRUE(Bubble(t, 0)->ActiveSelf());
    EXPECT_EQ(t.smiles->view.smileA[0]->Sprite(), c.main);
    EXPECT_EQ(t.smiles->view.smileB[0]->Sprite(), c.second);
    for (int s = 1; s < 4; ++s)
      EXPECT_FALSE(Bubble(t, s)->ActiveSelf());
    t.engine.Advance(0.3);
    EXPECT_FALSE(picker->ActiveSelf()) << "the button closes the picker";
    EXPECT_EQ(t.Clips(), std::vector<std::string>{"popSound"});
  }
}

// The block counts from the moment of sending, not from the closing of the picker.
TEST(SmileManager, WithinThreeSecondsOfSendingTheEmojiButtonIsDead) {
  EffectsTable t;
  t.smileElements.emojiButton->Click();
  t.engine.Advance(0.4);
  double sent = t.engine.Now();
  t.smileElements.pickerButtons[0]->Click();
  // The picker is still closing: a second press on it sends nothing.
  t.smileElements.pickerButtons[4]->Click();
  EXPECT_EQ(t.smiles->view.smileA[0]->Sprite(), "Images/Reactions/GoodA2");
  for (double at : {0.6, 1.5, 2.8}) {
    // Moves to a fixed offset from the sending, so the 0.15 s spent in each round does not add up.
    // The last round presses at 2.8 s and checks at 2.95 s, just within the block.
    t.engine.Advance(sent + at - t.engine.Now());
    t.smileElements.emojiButton->Click();
    // An accepted press would show the picker after 0.1 s, so this wait is long enough to notice
    // one.
    t.engine.Advance(0.15);
    EXPECT_FALSE(t.smiles->view.playerSmileContainer->ActiveSelf()) << at;
    EXPECT_TRUE(t.smiles->smileSpamProtector) << at;
  }
  t.engine.Advance(sent + 3.05 - t.engine.Now());
  EXPECT_FALSE(t.smiles->smileSpamProtector);
  t.smileElements.emojiButton->Click();
  t.engine.Advance(0.2);
  EXPECT_TRUE(t.smiles->view.playerSmileContainer->ActiveSelf());
  // One reaction was sent in all: one pop.
  EXPECT_EQ(t.Clips(), std::vector<std::string>{"popSound"});
}

// The picker shows 0.1 s after a press and is hidden about 0.2 s after the next one.
TEST(SmileManager, TheEmojiButtonOpensAndClosesThePicker) {
  EffectsTable t;
  Element* picker = t.smiles->view.playerSmileContainer;
  t.smiles->PlayerSmileAction();
  t.engine.Advance(0.05);
  EXPECT_FALSE(picker->ActiveSelf()) << "it shows after 0.1 s";
  t.engine.Advance(0.1);
  EXPECT_TRUE(picker->ActiveSelf());
  t.engine.Advance(0.3);
  EXPECT_NEAR(picker->LocalScale().x, 1.0f, 1e-4);
  t.smiles->PlayerSmileAction();
  t.engine.Advance(0.1);
  EXPECT_TRUE(picker->ActiveSelf());
  t.engine.Advance(0.12);
  EXPECT_FALSE(picker->ActiveSelf());
  // A second press while it is opening closes it again, and it stays closed.
  t.smiles->PlayerSmileAction();
  t.engine.Advance(0.05);
  // The picker is not visible yet at this point, so the press has to act on the opening under way,
  // not on what can be seen. Its pending appearance must be dropped too, or the picker would show
  // up within the next second.
  t.smiles->PlayerSmileAction();
  t.engine.Advance(1.0);
  EXPECT_FALSE(picker->ActiveSelf());
}

// A bubble waits 0.2 s at scale 0, pops in with its sound, holds, and shrinks away from 2.4 s to
// 2.65 s. The checks sit just before and just after these moments.
TEST(SmileManager, ABubblePopsInHoldsAndClosesAfterAbout2_65Seconds) {
  EffectsTable t;
  t.smiles->StartSequence(t.smiles->BubbleAction(2, "bad", 1));
  Element* bubble = Bubble(t, 2);
  Element* main = t.smiles->view.smileA[2];
  Element* second = t.smiles->view.smileB[2];
  EXPECT_TRUE(bubble->ActiveSelf());
  EXPECT_EQ(main->Sprite(), "Images/Reactions/BadA1");
  EXPECT_EQ(second->Sprite(), "Images/Reactions/BadB1");
  EXPECT_EQ(bubble->LocalScale().x, 0.0f);
  // Goes to a point on the clock instead of by a step, so the times below can be read as a
  // schedule.
  auto at = [&](double s) { t.engine.Advance(s - t.engine.Now()); };
  at(0.18);
  EXPECT_EQ(bubble->LocalScale().x, 0.0f);
  EXPECT_TRUE(t.Clips().empty());
  at(0.22);
  EXPECT_EQ(t.Clips(), std::vector<std::string>{"popSound"});
  at(0.92);  // the pop is over, the face popped in, the tears fading in
  EXPECT_NEAR(bubble->LocalScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(main->LocalScale().x, 1.0f, 1e-4);
  EXPECT_GT(second->ImageColor().a, 0.0f);
  EXPECT_LT(second->ImageColor().a, 1.0f);
  at(1.42);
  EXPECT_FLOAT_EQ(second->ImageColor().a, 1.0f);
  at(2.6);
  EXPECT_TRUE(bubble->ActiveSelf());
  at(2.68);
  EXPECT_FALSE(bubble->ActiveSelf());
}

// The second reaction starts at 1.0 s and runs its own 2.65 s, to 3.65 s. The closing that the
// first had planned for 2.65 s must be dropped, which is why the bubble is checked at 2.8 s.
TEST(SmileManager, ASecondReactionTakesTheBubbleOverForItsFullTime) {
  EffectsTable t;
  t.smiles->StartSequence(t.smiles->BubbleAction(1, "good", 0));
  t.engine.Advance(1.0);
  t.smiles->StartSequence(t.smiles->BubbleAction(1, "bad", 2));
  EXPECT_EQ(t.smiles->view.smileA[1]->Sprite(), "Images/Reactions/BadA2");
  // The first reaction would close the bubble at 2.4 s to 2.65 s.
  t.engine.Advance(1.8);  // 2.8 s
  EXPECT_TRUE(Bubble(t, 1)->ActiveSelf());
  EXPECT_NEAR(Bubble(t, 1)->LocalScale().x, 1.0f, 1e-4);
  EXPECT_EQ(t.smiles->view.smileA[1]->Sprite(), "Images/Reactions/BadA2");
  EXPECT_FLOAT_EQ(t.smiles->view.smileB[1]->ImageColor().a, 1.0f);
  t.engine.Advance(0.8);  // 3.6 s: the second runs until 3.65 s
  EXPECT_TRUE(Bubble(t, 1)->ActiveSelf());
  t.engine.Advance(0.1);
  EXPECT_FALSE(Bubble(t, 1)->ActiveSelf());
  EXPECT_EQ(t.Clips().size(), 2u);
}

// The seats are listed in the order they open: the first after a random 0.4 s to 0.8 s, the others
// 0.2 s apart. The seat that failed opens first, except seat 0, whose partner at seat 2 does so in
// its place.
TEST(SmileManager, AFailedNilShowsItsRowAfterARandomDelay) {
  struct Case {
    int failed;
    std::array<int, 3> seats;
  };
  const Case cases[] = {{0, {2, 1, 3}}, {1, {1, 3, 2}}, {2, {2, 3, 1}}, {3, {3, 1, 2}}};
  std::vector<double> delays;
  // Three seeds with four cases each give twelve delays for the comparison at the end.
  for (std::uint64_t seed : {3u, 11u, 29u}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.failed);
      EffectsTable t(1, seed);
      t.engine.Advance(0.5);
      double start = t.engine.Now();
      t.smiles->StartSequence(t.smiles->NilFailSmile(c.failed));
      BubbleWatch watch{t};
      // The last bubble opens at 0.8 s plus two gaps of 0.2 s at the latest, so 1.2 s, and this
      // window holds them all.
      watch.Run(1.5);
      EXPECT_TRUE(watch.opened[0].empty()) << "seat A never reacts by itself";
      // Using at makes a bubble that never opened throw, where plain indexing would read past an
      // empty list.
      double first = watch.opened[c.seats[0]].at(0) - start;
      EXPECT_GE(first, 0.4);
      EXPECT_LE(first, 0.8 + kFrame);
      delays.push_back(first);
      for (int i = 1; i < 3; ++i) {
        ASSERT_EQ(watch.opened[c.seats[i]].size(), 1u);
        double gap = watch.opened[c.seats[i]][0] - watch.opened[c.seats[i - 1]][0];
        EXPECT_NEAR(gap, 0.2, kFrame + 1e-9);
      }
    }
  }
  // The delay is drawn afresh: not the same for every run.
  EXPECT_NE(*std::min_element(delays.begin(), delays.end()),
            *std::max_element(delays.begin(), delays.end()));
}

// Watches beyond the end of the sequence, so a bubble opened twice would be counted. Seats 1 and 3
// are partners and look sad, while their opponent at seat 2 is glad.
TEST(SmileManager, AFailedNilOfSeatBGivesExactlyThreeBubbles) {
  EffectsTable t;
  t.smiles->StartSequence(t.smiles->NilFailSmile(1));
  BubbleWatch watch{t};
  watch.Run(4.0);
  EXPECT_EQ(watch.opened[0].size(), 0u);
  EXPECT_EQ(watch.opened[1].size(), 1u);
  EXPECT_EQ(watch.opened[2].size(), 1u);
  EXPECT_EQ(watch.opened[3].size(), 1u);
  EXPECT_EQ(t.smiles->view.smileA[1]->Sprite(), "Images/Reactions/BadA1");
  EXPECT_EQ(t.smiles->view.smileA[3]->Sprite(), "Images/Reactions/BadA1");
  EXPECT_EQ(t.smiles->view.smileA[2]->Sprite(), "Images/Reactions/GoodA2");
  EXPECT_EQ(t.Clips().size(), 3u);
}

// The taker's partner opens first with GoodA0 and the taker follows 0.4 s later with GoodA1. Seat
// 0 does not react by itself, so when it or its partner takes the bid a single bubble remains:
// seat 2 with GoodA0 for taker 0, and with GoodA1 when it took the bid itself.
TEST(SmileManager, AMadeBidShowsTheTakingTeamsBubbles) {
  struct Case {
    int taker;
    std::vector<int> seats;
    std::vector<const char*> pictures;
  };
  const Case cases[] = {
      {0, {2}, {"Images/Reactions/GoodA0"}},
      {1, {3, 1}, {"Images/Reactions/GoodA0", "Images/Reactions/GoodA1"}},
      {2, {2}, {"Images/Reactions/GoodA1"}},
      {3, {1, 3}, {"Images/Reactions/GoodA0", "Images/Reactions/GoodA1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taker);
    EffectsTable t;
    double start = t.engine.Now();
    t.smiles->StartSequence(t.smiles->ScoreSucceed(c.taker));
    BubbleWatch watch{t};
    watch.Run(1.5);
    int shown = 0;
    for (int s = 0; s < 4; ++s)
      shown += static_cast<int>(watch.opened[s].size());
    EXPECT_EQ(shown, static_cast<int>(c.seats.size()));
    double first = watch.opened[c.seats[0]].at(0) - start;
    EXPECT_GE(first, 0.4);
    EXPECT_LE(first, 0.8 + kFrame);
    if (c.seats.size() == 2) {
      EXPECT_NEAR(watch.opened[c.seats[1]].at(0) - watch.opened[c.seats[0]].at(0), 0.4,
                  kFrame + 1e-9);
    }
    for (std::size_t i = 0; i < c.seats.size(); ++i)
      EXPECT_EQ(t.smiles->view.smileA[c.seats[i]]->Sprite(), c.pictures[i]);
  }
}

// A new game must hide the open bubbles and also stop what is still to come, both later seats and
// pops not yet played.
TEST(SmileManager, ANewGameEndsTheReactionsUnderWay) {
  EffectsTable t;
  t.smiles->StartSequence(t.smiles->NilFailSmile(3));
  // The first delay is 0.8 s at most, so one bubble is open whatever was drawn.
  t.engine.Advance(0.85);  // the first bubble is open
  ASSERT_TRUE(Bubble(t, 3)->ActiveSelf());
  // How many pops have played by now depends on the random delay, so the count is taken here and
  // compared later.
  std::size_t pops = t.Clips().size();
  t.smiles->NewGame();
  for (int s = 0; s < 4; ++s)
    EXPECT_FALSE(Bubble(t, s)->ActiveSelf());
  BubbleWatch watch{t};
  watch.Run(4.0);
  for (int s = 0; s < 4; ++s)
    EXPECT_TRUE(watch.opened[s].empty()) << s;
  EXPECT_EQ(t.Clips().size(), pops);
  // The player's own reactions go on working.
  t.smiles->SmileCAction();
  EXPECT_TRUE(Bubble(t, 0)->ActiveSelf());
}

}  // namespace
