#pragma once

#include <functional>

namespace plat {

// A thin layer between SQLite and the file system that passes every call on to the system's
// own layer and can make chosen calls fail: the n-th write (a full disk, a failing device),
// reads, file locks (another program holding the file). It also counts the calls and answers
// SQLite's requests to sleep without sleeping, so a store waiting for a busy file waits on no
// real clock. The settings store uses it when opened with its name; a process that installs it
// as the default sends every store through it.
struct FaultPlan {
  // The 1-based number of the first write that fails, and how many fail from there (-1: all
  // later ones, as a full disk). 0: no write fails.
  int failWriteAt = 0;
  int failWrites = -1;
  int writeError = 0;  // the SQLite result code a failing write gives; 0 is SQLITE_FULL
  // The same for reads of a file's content.
  int failReadAt = 0;
  int failReads = -1;
  // How many requests for a file lock answer "busy" before they are granted (-1: all).
  int busyLocks = 0;
  // Called before each write with its number; a kill test ends the process here. When
  // `tornWrites` is set, half of the write reaches the file before the call.
  std::function<void(int write)> beforeWrite;
  bool tornWrites = false;
  // Syncs return at once without reaching the device: a killed process loses nothing that it
  // wrote, so a kill test need not wait for the disk.
  bool skipSyncs = false;
};

// What the layer has seen since the plan was last set.
struct FaultCounts {
  int writes = 0;
  int reads = 0;
  int syncs = 0;
  int lockRequests = 0;
  int failedWrites = 0;
  int failedReads = 0;
  int busyAnswers = 0;
  double sleptSeconds = 0;  // asked for, not slept
};

class FaultVfs {
 public:
  static constexpr const char* kName = "spades-faults";
  // Registers the layer with SQLite once; with `asDefault` every later connection uses it.
  static void Install(bool asDefault = false);
  // Replaces the plan and clears the counts.
  static void SetPlan(FaultPlan plan);
  static const FaultCounts& Counts();
};

}  // namespace plat
