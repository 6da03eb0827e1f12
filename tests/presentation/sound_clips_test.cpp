#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/resources.h"
#include "presentation/sound_table.h"

namespace {

// Every clip a sound operation plays is a file the build wrote, found by the name the operation
// asks for.
TEST(SoundClips, EveryClipTheTablePlaysIsBuiltAndFound) {
  plat::Log log;
  log.SetSink({});
  plat::Resources resources(SPADES_ASSET_DIR, &log);
  for (auto op : presentation::kSoundOps)
    for (const auto& play : presentation::ClipsOf(op))
      EXPECT_FALSE(resources.SoundFile(play.clip).empty()) << play.clip;
  for (auto clip : presentation::kTableClips)
    EXPECT_FALSE(resources.SoundFile(clip).empty()) << clip;
  // The check itself tells a missing clip apart.
  EXPECT_TRUE(resources.SoundFile("noSuchClip").empty());
}

}  // namespace
