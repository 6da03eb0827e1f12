/*
 * Fills a file-backed store with one integer and two strings, empties it with DeleteAll, and
 * checks that the old keys are missing both through the same object and through a second store
 * opened on the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"
#include "platform/store.h"
#include "tests/temp_folder.h"

namespace {

using plat::SettingsStore;

TEST(SettingsStoreDelete, EveryValueIsGoneInMemoryAndOnDiskAndTheStoreStillWorks) {
  TempFolder dir;
  plat::Log log;
  log.SetSink({});
  {
    auto store = SettingsStore::OpenFile(dir / "prefs.db", &log);
    store->SetInt("App Session", 12);
    store->SetString("Player Name", "Anna");
    store->SetString("Badge List", "B1,W2");
    // Read once, so the values are also held in memory.
    EXPECT_EQ(store->GetInt("App Session"), 12);
    EXPECT_EQ(store->GetString("Player Name"), "Anna");
    ASSERT_TRUE(store->DeleteAll());
    // Both getters are asked for each key, so the default must come back whichever form the
    // deleted value had.
    for (const char* key : {"App Session", "Player Name", "Badge List"}) {
      EXPECT_FALSE(store->HasKey(key)) << key;
      EXPECT_EQ(store->GetInt(key), 0) << key;
      EXPECT_EQ(store->GetString(key), "") << key;
    }
    store->SetInt("App Session", 1);
    EXPECT_EQ(store->GetInt("App Session"), 1);
  }
  // The first store is destroyed by now, so these answers come from the file.
  auto reopened = SettingsStore::OpenFile(dir / "prefs.db", &log);
  EXPECT_FALSE(reopened->Degraded());
  EXPECT_EQ(reopened->GetInt("App Session"), 1);
  EXPECT_FALSE(reopened->HasKey("Player Name"));
  EXPECT_FALSE(reopened->HasKey("Badge List"));
}

}  // namespace
