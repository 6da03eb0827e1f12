// The player is told once when the settings store cannot use its file, whether that is found at
// opening or at the first set that fails in play.

#include "app/store_notice.h"

#include <gtest/gtest.h>

#include "platform/fault_vfs.h"
#include "platform/store.h"
#include "tests/platform/store_faults.h"
#include "tests/temp_folder.h"

namespace {

// The toasts on screen, with their texts.
std::vector<std::string> Toasts(plat::Engine& engine) {
  std::vector<std::string> out;
  plat::Element* root = engine.PersistentRoot();
  for (int i = 0; i < root->ChildCount(); ++i) {
    plat::Element* e = root->Child(i);
    // A destroyed element may still be listed among its parent's children, so those are left out.
    if (e->Name() == "Toast" && !e->IsDestroyed()) out.push_back(e->Find("Txt")->Text());
  }
  return out;
}

TEST(StoreNotice, AFailedSetInPlayIsToldOnceOnTheNextFrame) {
  FaultLayer layer;
  TempFolder folder;
  plat::Engine engine;
  engine.Log().SetSink({});
  app::OpenStoreWithNotice(engine, folder.Path(), plat::FaultVfs::kName);
  engine.Store().SetInt("Game Count", 1);
  engine.Frame();
  // The first set reaches the file, which shows that a toast seen later comes from the failure and
  // not from opening the store.
  EXPECT_TRUE(Toasts(engine).empty());

  plat::FaultPlan p;
  p.failWriteAt = 1;
  plat::FaultVfs::SetPlan(p);
  engine.Store().SetInt("Game Count", 2);
  // A second set fails before the frame and a third after it, yet only one toast may appear.
  engine.Store().SetInt("Win Count", 1);
  EXPECT_TRUE(Toasts(engine).empty()) << "not in the middle of the step that failed";
  engine.Frame();
  engine.Store().SetInt("Win Count", 2);
  engine.Frame();
  auto toasts = Toasts(engine);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0], engine.Store().Notice());
  EXPECT_FALSE(toasts[0].empty());
  // The value set while writes were failing is still readable, so play goes on from memory.
  EXPECT_EQ(engine.Store().GetInt("Game Count"), 2);
}

TEST(StoreNotice, AFileThatCannotBeReadAtOpeningIsToldAtOnce) {
  FaultLayer layer;
  TempFolder folder;
  // The file needs contents before reads are made to fail, so that opening it has something to
  // read.
  plat::SettingsStore::OpenFile(folder / "settings.db", nullptr)->SetInt("Game Count", 5);
  plat::FaultPlan p;
  p.failReadAt = 1;
  plat::FaultVfs::SetPlan(p);
  plat::Engine engine;
  engine.Log().SetSink({});
  app::OpenStoreWithNotice(engine, folder.Path(), plat::FaultVfs::kName);
  EXPECT_TRUE(engine.Store().Degraded());
  // No frame has run yet: a problem found at opening is shown by the opening call itself.
  auto toasts = Toasts(engine);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0], engine.Store().Notice());
  engine.Store().SetInt("Game Count", 2);
  engine.Frame();
  // A later set and frame must not repeat the notice.
  EXPECT_EQ(Toasts(engine).size(), 1u);
}

}  // namespace
