/*
 * Puts a layer of its own in front of SQLite's default file system layer. Install builds the table
 * of calls and remembers the real layer; Open then places a real file behind each of ours, and
 * later calls on that file are forwarded through Real. Reads, writes, syncs and lock requests are
 * counted in gCounts and consult gPlan before they go on. Install must run before SQLite can open
 * a file here, since the forwarding depends on gReal.
 */
#include "platform/fault_vfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace plat {

namespace {

// One plan and one set of counts serve every open file, so call numbers run across a database and
// its journal together.
FaultPlan gPlan;
FaultCounts gCounts;
// Null until the first Install, which also uses it to tell whether the table is already built.
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gVfs;

// Our file: the header SQLite sees, followed in the same block by the system layer's file.
struct File {
  // Must stay the first member: SQLite holds a pointer to it, which Real and Open cast to File.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) {
  return reinterpret_cast<File*>(f)->real;
}

// Whether the n-th call of a kind falls in the failing stretch that starts at `at`.
bool Fails(int n, int at, int count) {
  // With at = 3 and count = 2, calls 3 and 4 fail and call 5 passes. A negative count has no end,
  // and at = 0 switches failures off.
  return at > 0 && n >= at && (count < 0 || n < at + count);
}

int Close(sqlite3_file* f) {
  sqlite3_file* real = Real(f);
  int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
  return rc;
}

int Read(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
  int n = ++gCounts.reads;
  if (Fails(n, gPlan.failReadAt, gPlan.failReads)) {
    gCounts.failedReads += 1;
    // The real file is not asked and the buffer is left as it was.
    return SQLITE_IOERR_READ;
  }
  return Real(f)->pMethods->xRead(Real(f), buf, amount, offset);
}

int Write(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
  int n = ++gCounts.writes;
  if (gPlan.beforeWrite) {
    // The half goes to the same offset, so a write that then proceeds covers it. If the process
    // ends in beforeWrite, a 4096-byte write leaves only its first 2048 bytes. A single byte has
    // no half to write.
    if (gPlan.tornWrites && amount > 1) Real(f)->pMethods->xWrite(Real(f), buf, amount / 2, offset);
    gPlan.beforeWrite(n);
  }
  if (Fails(n, gPlan.failWriteAt, gPlan.failWrites)) {
    gCounts.failedWrites += 1;
    return gPlan.writeError ? gPlan.writeError : SQLITE_FULL;
  }
  return Real(f)->pMethods->xWrite(Real(f), buf, amount, offset);
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Real(f)->pMethods->xTruncate(Real(f), size);
}

int Sync(sqlite3_file* f, int flags) {
  // Counted even when the plan skips it.
  gCounts.syncs += 1;
  if (gPlan.skipSyncs) return SQLITE_OK;
  return Real(f)->pMethods->xSync(Real(f), flags);
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}

// Whether a lock request is answered "busy" by the plan.
bool Busy() {
  gCounts.lockRequests += 1;
  // With busyLocks = 2 the first two requests are refused and the third reaches the real layer. A
  // negative value is never counted down, so it refuses every request.
  if (gPlan.busyLocks == 0) return false;
  if (gPlan.busyLocks > 0) gPlan.busyLocks -= 1;
  gCounts.busyAnswers += 1;
  return true;
}

int Lock(sqlite3_file* f, int level) {
  if (Busy()) return SQLITE_BUSY;
  return Real(f)->pMethods->xLock(Real(f), level);
}

int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}

int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}

int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}

int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}

int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}

// Only requests for an exclusive lock ask Busy; shared locks and unlocks pass straight through,
// uncounted.
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  // In write-ahead mode a writer's lock is taken here, not on the file.
  if ((flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE) && Busy()) return SQLITE_BUSY;
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}

void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}

int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

// Version 2: no memory-mapped reads, so every read of the file passes through Read.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  // The space behind our header exists because Install adds the real layer's file size to
  // szOsFile.
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  // Zeroed so that pMethods reads as null if the real open fails before setting it.
  std::memset(file->real, 0, static_cast<std::size_t>(gReal->szOsFile));
  int rc = gReal->xOpen(gReal, name, file->real, flags, outFlags);
  // SQLite closes a file whose pMethods is set even when opening it failed, so ours is set exactly
  // when the real one is.
  file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
  return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  return gReal->xDelete(gReal, name, syncDir);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return gReal->xAccess(gReal, name, flags, out);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return gReal->xFullPathname(gReal, name, size, out);
}

void* DlOpen(sqlite3_vfs*, const char* name) {
  return gReal->xDlOpen(gReal, name);
}

void DlError(sqlite3_vfs*, int size, char* out) {
  gReal->xDlError(gReal, size, out);
}

void (*DlSym(sqlite3_vfs*, void* lib, const char* symbol))(void) {
  return gReal->xDlSym(gReal, lib, symbol);
}

void DlClose(sqlite3_vfs*, void* lib) {
  gReal->xDlClose(gReal, lib);
}

int Randomness(sqlite3_vfs*, int size, char* out) {
  return gReal->xRandomness(gReal, size, out);
}

// Reports the whole request as slept; 250000 microseconds add 0.25 to sleptSeconds.
int Sleep(sqlite3_vfs*, int microseconds) {
  gCounts.sleptSeconds += microseconds / 1e6;
  return microseconds;
}

int CurrentTime(sqlite3_vfs*, double* out) {
  return gReal->xCurrentTime(gReal, out);
}

int GetLastError(sqlite3_vfs*, int size, char* out) {
  return gReal->xGetLastError ? gReal->xGetLastError(gReal, size, out) : 0;
}

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return gReal->xCurrentTimeInt64(gReal, out);
}

}  // namespace

void FaultVfs::Install(bool asDefault) {
  // Looking up the default again after this layer had become it would make the layer forward to
  // itself.
  if (!gReal) {
    sqlite3_initialize();
    gReal = sqlite3_vfs_find(nullptr);
    std::memset(&gVfs, 0, sizeof gVfs);
    gVfs.iVersion = 2;
    // SQLite allocates this many bytes per file: a 16-byte header before a 120-byte real file
    // makes 136.
    gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
    gVfs.mxPathname = gReal->mxPathname;
    gVfs.zName = kName;
    gVfs.xOpen = Open;
    gVfs.xDelete = Delete;
    gVfs.xAccess = Access;
    gVfs.xFullPathname = FullPathname;
    gVfs.xDlOpen = DlOpen;
    gVfs.xDlError = DlError;
    gVfs.xDlSym = DlSym;
    gVfs.xDlClose = DlClose;
    gVfs.xRandomness = Randomness;
    gVfs.xSleep = Sleep;
    gVfs.xCurrentTime = CurrentTime;
    gVfs.xGetLastError = GetLastError;
    gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
  }
  // Runs on every call, so a later Install(true) can still make an already registered layer the
  // default.
  sqlite3_vfs_register(&gVfs, asDefault ? 1 : 0);
}

void FaultVfs::SetPlan(FaultPlan plan) {
  // Takes effect on files already open, and numbering restarts, so failWriteAt = 1 means the next
  // write.
  gPlan = std::move(plan);
  gCounts = FaultCounts{};
}

const FaultCounts& FaultVfs::Counts() {
  return gCounts;
}

}  // namespace plat
