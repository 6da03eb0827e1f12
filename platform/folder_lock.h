#pragma once

#include <filesystem>
#include <memory>

namespace plat {

// Keeps a data folder to one program: a lock on a small file in the folder, held for as long as
// the object lives and let go by the system when the program ends, however it ends.
class FolderLock {
 public:
  enum class Outcome {
    Taken,          // this program has the folder
    HeldElsewhere,  // another program has it
    Unavailable,    // no lock can be made there (the store will say what is wrong with the folder)
  };
  // Tries to take the folder's lock without waiting; the lock is null unless it was taken.
  static std::unique_ptr<FolderLock> Take(const std::filesystem::path& folder, Outcome& outcome);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  static constexpr const char* kFileName = "spades.lock";

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace plat
