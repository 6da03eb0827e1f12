#include "app/store_notice.h"

#include <string>
#include <system_error>

#include "platform/store.h"
#include "presentation/toast.h"

namespace app {

namespace {

plat::Task ToastNextFrame(plat::Engine& engine, std::string message) {
  co_await plat::NextFrame{};
  presentation::ShowToast(engine, std::move(message));
}

}  // namespace

void OpenStoreWithNotice(plat::Engine& engine, const std::filesystem::path& dir, const char* vfs) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  engine.ReplaceStore(plat::SettingsStore::OpenFile(dir / "settings.db", &engine.Log(), vfs));
  // The store has logged the problem already; the player sees it too.
  if (engine.Store().Degraded()) presentation::ShowToast(engine, engine.Store().Notice());
  // A set fails in the middle of some manager's step: the toast waits for the next frame.
  engine.Store().OnDegraded([&engine](const plat::SettingsStore& store) {
    engine.Start(&engine, ToastNextFrame(engine, store.Notice()));
  });
}

}  // namespace app
