// The sound library, loaded when the first clip plays.

#include "platform/sdl/mixer_library.h"

#include <gtest/gtest.h>

#include <future>

namespace plat::sdl {
namespace {

// Every function the sound uses is found, and callers on several threads share one load.
TEST(MixerLibraryTest, IsLoadedOnceWithEveryFunction) {
  auto other = std::async(std::launch::async, [] { return Mixer(); });
  const MixerLibrary* mixer = Mixer();
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(other.get(), mixer);
  EXPECT_EQ(Mixer(), mixer);
  for (const void* function : {reinterpret_cast<const void*>(mixer->OpenAudio),
                               reinterpret_cast<const void*>(mixer->CloseAudio),
                               reinterpret_cast<const void*>(mixer->AllocateChannels),
                               reinterpret_cast<const void*>(mixer->ChannelFinished),
                               reinterpret_cast<const void*>(mixer->LoadWAV),
                               reinterpret_cast<const void*>(mixer->FreeChunk),
                               reinterpret_cast<const void*>(mixer->PlayChannel),
                               reinterpret_cast<const void*>(mixer->Volume),
                               reinterpret_cast<const void*>(mixer->HaltChannel),
                               reinterpret_cast<const void*>(mixer->Playing)})
    EXPECT_NE(function, nullptr);
}

}  // namespace
}  // namespace plat::sdl
