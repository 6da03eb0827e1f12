/*
 * Checks that typed text and keys reach only the current holder of text entry, and that the
 * backend hears only of real changes between on and off. A holder is identified by the address it
 * passes to Start and Stop.
 */
#include "platform/text_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Recorder {
  std::string text;
  std::vector<plat::TextKey> keys;
  // The callbacks capture this, so the recorder must stay in place while it holds entry.
  plat::TextInput::Receiver Receiver() {
    return {[this](std::string_view t) { text += t; },
            [this](plat::TextKey k) { keys.push_back(k); }};
  }
};

TEST(TextInput, DeliversOnlyWhileOnAndOnlyToItsHolder) {
  plat::Engine engine;
  plat::TextInput& entry = plat::TextEntry(engine);
  std::vector<bool> backend;
  entry.SetBackend([&](bool on) { backend.push_back(on); });
  Recorder a, b;
  entry.Type("lost");
  EXPECT_FALSE(entry.Active());

  entry.Start(&a, a.Receiver());
  entry.Type("Zo");
  entry.Type("ë");
  entry.Press(plat::TextKey::Backspace);
  EXPECT_EQ(a.text, "Zoë");
  ASSERT_EQ(a.keys.size(), 1u);

  // A second field takes entry over without the keyboard going down and up again.
  entry.Start(&b, b.Receiver());
  entry.Type("x");
  EXPECT_EQ(a.text, "Zoë");
  EXPECT_EQ(b.text, "x");
  // Only the holder turns entry off.
  entry.Stop(&a);
  EXPECT_TRUE(entry.HeldBy(&b));
  entry.Stop(&b);
  entry.Type("after");
  entry.Press(plat::TextKey::Enter);
  EXPECT_EQ(b.text, "x");
  EXPECT_TRUE(b.keys.empty());
  // One on and one off: neither the takeover by b nor the stop from a, no longer the holder,
  // reached the backend.
  EXPECT_EQ(backend, (std::vector<bool>{true, false}));
}

TEST(TextInput, AReceiverMayStopEntryFromItsOwnHandler) {
  plat::Engine engine;
  plat::TextInput& entry = plat::TextEntry(engine);
  int enters = 0;
  int owner = 0;
  entry.Start(&owner, {[](std::string_view) {},
                       [&](plat::TextKey) {
                         ++enters;
                         // Stops entry while its own receiver is still running; the second press
                         // then finds no holder.
                         entry.Stop(&owner);
                       }});
  entry.Press(plat::TextKey::Enter);
  entry.Press(plat::TextKey::Enter);
  EXPECT_EQ(enters, 1);
  EXPECT_FALSE(entry.Active());
}

}  // namespace
