#include "platform/task.h"

#include <algorithm>
#include <limits>

namespace plat {

namespace {
// The scheduler whose sequence is running on this thread; waits register with it.
thread_local Scheduler* tCurrent = nullptr;
// Frame times are sums of decimal steps; a wait ends on the frame that reaches it up to rounding.
constexpr double kTimeSlack = 1e-9;
}  // namespace

void Wait::await_suspend(std::coroutine_handle<> h) {
  if (auto* s = Scheduler::Current()) s->Park(h, Scheduler::WaitKind::Time, seconds, {});
}

void NextFrame::await_suspend(std::coroutine_handle<> h) {
  if (auto* s = Scheduler::Current()) s->Park(h, Scheduler::WaitKind::Frame, 0, {});
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) {
  if (auto* s = Scheduler::Current())
    s->Park(h, Scheduler::WaitKind::Condition, 0, std::move(condition));
}

Scheduler* Scheduler::Current() {
  return tCurrent;
}

Scheduler::~Scheduler() {
  for (auto& e : entries_)
    e->cancelled = true;
  sweeping_ = true;
  auto dead = std::move(entries_);
  entries_.clear();
  dead.clear();
}

SequenceId Scheduler::Start(OwnerKey owner, Task task) {
  if (task.Done()) return 0;
  auto entry = std::make_unique<Entry>();
  Entry& e = *entry;
  e.id = nextId_++;
  e.owner = owner;
  e.leaf = task.handle_;
  e.root = std::move(task);
  e.logicalTime = now_;
  e.frameRegistered = frame_;
  entries_.push_back(std::move(entry));
  SequenceId id = e.id;
  Resume(e);
  SweepIfIdle();
  return id;
}

void Scheduler::Resume(Entry& e) {
  Entry* previousRunning = running_;
  Scheduler* previousCurrent = tCurrent;
  running_ = &e;
  tCurrent = this;
  e.executing = true;
  e.kind = WaitKind::None;
  ++depth_;
  e.leaf.resume();
  --depth_;
  e.executing = false;
  running_ = previousRunning;
  tCurrent = previousCurrent;
  if (e.root.Done()) {
    e.finished = true;
    if (auto error = e.root.handle_.promise().error) {
      e.root.handle_.promise().error = nullptr;
      Fail(error);
    }
  }
}

void Scheduler::Fail(std::exception_ptr error) {
  if (onError_) {
    onError_(error);
  } else if (!pendingError_) {
    pendingError_ = error;
  }
}

void Scheduler::Park(std::coroutine_handle<> h, WaitKind kind, double seconds,
                     std::function<bool()> cond) {
  Entry* e = running_;
  // A cancelled sequence stays suspended where it is until it is freed.
  if (!e || e->cancelled) return;
  e->leaf = h;
  e->kind = kind;
  e->frameRegistered = frame_;
  if (kind == WaitKind::Time) e->wakeAt = e->logicalTime + seconds;
  if (kind == WaitKind::Condition) e->condition = std::move(cond);
}

void Scheduler::BeginFrame(double now) {
  ++frame_;
  now_ = now;
  frameBegun_ = true;
}

void Scheduler::Update(double now) {
  if (!frameBegun_) BeginFrame(now);
  frameBegun_ = false;
  now_ = now;
  updating_ = true;
  // Entries started during this pass are appended and registered in this frame, so they are
  // skipped: a sequence never runs twice in one frame.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.cancelled || e.finished || e.executing || e.frameRegistered >= frame_) continue;
    switch (e.kind) {
      case WaitKind::None:
        continue;
      case WaitKind::Time:
        if (e.wakeAt > now + kTimeSlack) continue;
        // The next wait is measured from the end of this one, not from this frame.
        e.logicalTime = e.wakeAt;
        break;
      case WaitKind::Frame:
        e.logicalTime = now;
        break;
      case WaitKind::Condition:
        if (!e.condition()) continue;
        if (e.cancelled) continue;
        e.condition = nullptr;
        e.logicalTime = now;
        break;
    }
    Resume(e);
  }
  updating_ = false;
  SweepIfIdle();
}

void Scheduler::SweepIfIdle() {
  if (updating_ || depth_ > 0 || sweeping_) return;
  Sweep();
  if (pendingError_) std::rethrow_exception(std::exchange(pendingError_, nullptr));
}

void Scheduler::Sweep() {
  auto dead = [](const std::unique_ptr<Entry>& e) {
    return (e->cancelled || e->finished) && !e->executing;
  };
  if (std::none_of(entries_.begin(), entries_.end(), dead)) return;
  // The frames are destroyed after the list is in order again: destroying one runs the
  // destructors of its locals, which may cancel other sequences.
  // The list of freed frames is a member so that its storage is kept from one sweep to the
  // next; no sweep starts while one is under way, so it is empty here.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (dead(entries_[i])) {
      freed_.push_back(std::move(entries_[i]));
    } else if (i != kept) {
      entries_[kept++] = std::move(entries_[i]);
    } else {
      ++kept;
    }
  }
  entries_.resize(kept);
  sweeping_ = true;
  freed_.clear();
  sweeping_ = false;
}

Scheduler::Entry* Scheduler::FindEntry(SequenceId id) const {
  // Entries stay in start order, so their ids ascend.
  auto it =
      std::lower_bound(entries_.begin(), entries_.end(), id,
                       [](const std::unique_ptr<Entry>& e, SequenceId v) { return e->id < v; });
  if (it == entries_.end() || (*it)->id != id) return nullptr;
  return it->get();
}

void Scheduler::Cancel(SequenceId id) {
  Entry* e = FindEntry(id);
  if (!e || e->cancelled || e->finished) return;
  e->cancelled = true;
  SweepIfIdle();
}

int Scheduler::CancelOwner(OwnerKey owner) {
  int count = 0;
  for (auto& e : entries_) {
    if (e->owner != owner || e->cancelled || e->finished) continue;
    e->cancelled = true;
    ++count;
  }
  if (count > 0) SweepIfIdle();
  return count;
}

void Scheduler::CancelAll() {
  for (auto& e : entries_)
    e->cancelled = true;
  SweepIfIdle();
}

bool Scheduler::IsRunning(SequenceId id) const {
  Entry* e = FindEntry(id);
  return e && !e->cancelled && !e->finished;
}

int Scheduler::RunningCount() const {
  int count = 0;
  for (auto& e : entries_)
    count += !e->cancelled && !e->finished;
  return count;
}

int Scheduler::CountOwnedBy(OwnerKey owner) const {
  int count = 0;
  for (auto& e : entries_)
    count += e->owner == owner && !e->cancelled && !e->finished;
  return count;
}

double Scheduler::NextWake() const {
  double wake = std::numeric_limits<double>::infinity();
  for (auto& e : entries_) {
    if (e->cancelled || e->finished) continue;
    switch (e->kind) {
      case WaitKind::Time:
        wake = std::min(wake, e->wakeAt);
        break;
      case WaitKind::Frame:
      case WaitKind::Condition:
        wake = std::min(wake, now_);
        break;
      case WaitKind::None:
        break;
    }
  }
  return wake;
}

}  // namespace plat
