#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace plat {

std::unique_ptr<FolderLock> FolderLock::Take(const std::filesystem::path& folder,
                                             Outcome& outcome) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int fd = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    outcome = Outcome::Unavailable;
    return nullptr;
  }
  // An advisory lock on the open file: two opens of the file conflict even in one process, and
  // the system lets go of it when the process ends, even when killed.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    outcome = errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
    ::close(fd);
    return nullptr;
  }
  outcome = Outcome::Taken;
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
  ::close(fd_);
}

}  // namespace plat
