/*
 * Checks that a toast hangs under the persistent root, survives a scene load and disappears once
 * its time is up.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "presentation/toast.h"

namespace {

TEST(Toast, ShowsItsMessageAboveScenesAndGoesAwayAfterItsTime) {
  plat::Engine engine;
  engine.Log().SetSink({});
  engine.RegisterScene("A", [](plat::Scene&) {});
  engine.RegisterScene("B", [](plat::Scene&) {});
  engine.LoadScene("A");
  plat::Element* toast = presentation::ShowToast(engine, "Settings are kept in memory only", 3);
  ASSERT_EQ(engine.PersistentRoot()->Find("Toast"), toast);
  EXPECT_EQ(toast->Find("Txt")->Text(), "Settings are kept in memory only");
  // A scene load does not take it away.
  engine.LoadScene("B");
  // 2.5 of the 3 seconds have passed, so the toast must still be there. The next advance takes it
  // to 3.5.
  engine.Advance(2.5);
  ASSERT_EQ(engine.PersistentRoot()->Find("Toast"), toast);
  EXPECT_TRUE(toast->ActiveInHierarchy());
  engine.Advance(1.0);
  EXPECT_EQ(engine.PersistentRoot()->Find("Toast"), nullptr);
}

}  // namespace
