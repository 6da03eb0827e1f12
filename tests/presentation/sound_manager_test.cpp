/*
 * Checks which clips each sound operation plays, at what volume and at what engine time. A table
 * of operations and their expected plays drives the first two tests, once with sound on and once
 * with the master volume at zero. The other tests cover the timed pop sequence, the result sounds,
 * and the match between the operations and the clip table. Each case builds its own EffectsTable,
 * so the recorded plays start empty every time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effects_fixture.h"
#include "presentation/result_sounds.h"
#include "presentation/sound_table.h"

namespace {

using effects_test::EffectsTable;
using presentation::SoundManager;

// One expected play. The order within a case counts, because the plays are compared by index.
struct Expected {
  std::string clip;
  float volume;
};

struct OpCase {
  const char* name;
  std::function<void(SoundManager&)> run;
  std::vector<Expected> clips;
};

// The table is built on the first call and then shared, so both tests loop over the same cases and
// the reference stays valid.
const std::vector<OpCase>& OpCases() {
  static const std::vector<OpCase> cases = {
      {"ThrowingCard", [](SoundManager& s) { s.ThrowingCard(); }, {{"throwingCard", 0.1f}}},
      {"GatheringCards", [](SoundManager& s) { s.GatheringCards(); }, {{"throwingCard", 0.05f}}},
      {"GottenBySound", [](SoundManager& s) { s.GottenBySound(); }, {{"cardLanded", 0.2f}}},
      {"PopSound", [](SoundManager& s) { s.PopSound(); }, {{"popSound", 0.05f}}},
      {"WinGameSound",
       [](SoundManager& s) { s.WinGameSound(); },
       {{"applause", 1.0f}, {"winGame", 1.0f}}},
      {"YouLoseSound", [](SoundManager& s) { s.YouLoseSound(); }, {{"applause", 1.0f}}},
      {"LevelUpSound",
       [](SoundManager& s) { s.LevelUpSound(); },
       {{"applause", 1.0f}, {"winGame", 0.2f}}},
      {"WinRewardSound",
       [](SoundManager& s) { s.WinRewardSound(); },
       {{"applause", 1.0f}, {"taDaSound", 1.0f}}},
      {"SpadesBrokenSound",
       [](SoundManager& s) { s.SpadesBrokenSound(); },
       {{"spadesBroken", 0.2f}, {"quickSmash", 0.2f}}},
  };
  return cases;
}

TEST(SoundManager, EachOperationPlaysItsClipsAtTheirVolumesTogether) {
  for (const OpCase& c : OpCases()) {
    SCOPED_TRACE(c.name);
    EffectsTable t;
    // Moves the clock on first, so that a play stamped with zero instead of the current time would
    // fail the time check.
    t.engine.Advance(0.5);
    c.run(*t.sound);
    const auto& plays = t.audio->Plays();
    // The loop below indexes both lists with the same i, so a difference in length has to end the
    // test here.
    ASSERT_EQ(plays.size(), c.clips.size());
    for (std::size_t i = 0; i < plays.size(); ++i) {
      EXPECT_EQ(plays[i].clip, c.clips[i].clip);
      EXPECT_FLOAT_EQ(plays[i].volume, c.clips[i].volume);
      // The clock does not move between the run and this check, so equal times show that an
      // operation with two clips starts both at once.
      EXPECT_DOUBLE_EQ(plays[i].time, t.engine.Now());
    }
  }
}

TEST(SoundManager, NothingPlaysWhileTheMasterVolumeIsZero) {
  for (const OpCase& c : OpCases()) {
    SCOPED_TRACE(c.name);
    EffectsTable t(/*masterVolume=*/0);
    c.run(*t.sound);
    EXPECT_TRUE(t.audio->Plays().empty());
    // Turning sound on again is seen by the next call.
    PlayerPrefs(t.engine.Store()).SetGameVolume(1);
    c.run(*t.sound);
    // The first run left no plays, so this count comes from the second run alone.
    EXPECT_EQ(t.audio->Plays().size(), c.clips.size());
  }
}

TEST(SoundManager, EndOfBiddingPopsFourTimesATenthOfASecondApart) {
  EffectsTable t;
  t.engine.Advance(1.0);
  double start = t.engine.Now();
  t.sound->StartSequence(t.sound->EndOfBiddingPop());
  t.engine.Advance(1.0);
  const auto& plays = t.audio->Plays();
  ASSERT_EQ(plays.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(plays[i].clip, "popSound");
    EXPECT_FLOAT_EQ(plays[i].volume, 0.05f);
    // Pop i is due 0.1 * i seconds after the start, which puts the last one near 0.3. The
    // tolerance is a sixtieth of a second plus a little for rounding.
    EXPECT_NEAR(plays[i].time - start, 0.1 * i, 1.0 / 60 + 1e-9);
  }
}

TEST(SoundManager, EndOfBiddingPopIsSilentWithSoundOffAndEachPopAsksAgain) {
  {
    EffectsTable t(/*masterVolume=*/0);
    t.sound->StartSequence(t.sound->EndOfBiddingPop());
    // Sound turned on after the start: the sequence has already given up.
    PlayerPrefs(t.engine.Store()).SetGameVolume(1);
    // A full second would be enough for all four pops, the last of which is due at about 0.3.
    t.engine.Advance(1.0);
    EXPECT_TRUE(t.audio->Plays().empty());
  }
  {
    EffectsTable t;
    t.sound->StartSequence(t.sound->EndOfBiddingPop());
    // 0.15 falls between the pops due at 0.1 and 0.2, so two have played when the sound goes off
    // and the other two stay silent.
    t.engine.Advance(0.15);
    PlayerPrefs(t.engine.Store()).SetGameVolume(0);
    t.engine.Advance(1.0);
    EXPECT_EQ(t.audio->Plays().size(), 2u);
  }
}

TEST(SoundManager, ResultSoundsPlayTheGameResultClips) {
  struct Case {
    presentation::ResultSound sound;
    std::vector<std::string> clips;
  };
  const Case cases[] = {
      {presentation::ResultSound::WinGame, {"applause", "winGame"}},
      {presentation::ResultSound::YouLose, {"applause"}},
      {presentation::ResultSound::LevelUp, {"applause", "winGame"}},
  };
  for (const Case& c : cases) {
    EffectsTable t;
    presentation::PlayResultSound(t.engine, c.sound);
    EXPECT_EQ(t.Clips(), c.clips);
    // A second table with the volume at zero shows that the result sounds obey the setting as
    // well.
    EffectsTable off(/*masterVolume=*/0);
    presentation::PlayResultSound(off.engine, c.sound);
    EXPECT_TRUE(off.audio->Plays().empty());
  }
}

TEST(SoundManager, EveryClipAnOperationPlaysIsOneOfTheEightTableClips) {
  std::vector<std::string_view> used;
  for (auto op : presentation::kSoundOps)
    for (auto& play : presentation::ClipsOf(op)) {
      // This checks one direction, from operation to table, and the loop at the end checks the
      // other. Together they keep the two sets of clips equal.
      EXPECT_NE(
          std::find(presentation::kTableClips.begin(), presentation::kTableClips.end(), play.clip),
          presentation::kTableClips.end())
          << play.clip;
      used.push_back(play.clip);
    }
  // And each of the eight is played by some operation.
  for (auto clip : presentation::kTableClips)
    EXPECT_NE(std::find(used.begin(), used.end(), clip), used.end()) << clip;
}

}  // namespace
