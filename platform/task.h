#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace plat {

class Scheduler;

// A timed sequence: a coroutine that the frame loop resumes. A Task does nothing until it is
// started on the scheduler (Scheduler::Start) or awaited by another task (co_await task), in
// which case the awaiting task goes on when it ends.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        if (auto c = h.promise().continuation) return c;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Task() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }

  // Awaiting a task runs it inline; the awaiting task resumes when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.promise().continuation = awaiting;
    return handle_;
  }
  void await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

// Identifies a running sequence; 0 is none.
using SequenceId = std::uint64_t;

// The owner of a sequence: any object whose address identifies it (an element, a manager, a
// game). Cancelling the owner cancels every sequence it owns.
using OwnerKey = const void*;

// Waits a number of seconds of the frame clock. The sequence resumes on the first frame whose
// time has reached the end of the wait. The wait is measured from the time the previous wait
// ended (not from the frame at which it resumed), so a long frame does not make later steps late.
struct Wait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

// Waits until a condition holds; it is tested once per frame (and at once).
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

// A result that some service delivers later on the main thread (an advert loading, say).
// Sequences await it with co_await; the awaiting sequence resumes on the frame after the value
// arrives.
template <class T>
class Async {
 public:
  Async() : state_(std::make_shared<State>()) {}
  void Resolve(T value) { state_->value = std::move(value); }
  bool Ready() const { return state_->value.has_value(); }
  const T& Get() const { return *state_->value; }

  bool await_ready() const noexcept { return Ready(); }
  void await_suspend(std::coroutine_handle<> h) {
    auto s = state_;
    WaitUntil{[s] { return s->value.has_value(); }}.await_suspend(h);
  }
  const T& await_resume() const { return *state_->value; }

 private:
  struct State {
    std::optional<T> value;
  };
  std::shared_ptr<State> state_;
};

// Runs the timed sequences of the program. Each frame, Update resumes every sequence whose wait
// has passed, in the order the sequences were started.
class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts a sequence at once: it runs up to its first wait before Start returns.
  SequenceId Start(OwnerKey owner, Task task);
  // Cancels a sequence. A sequence that cancels itself stops at its next wait.
  void Cancel(SequenceId id);
  // Cancels every sequence of an owner.
  int CancelOwner(OwnerKey owner);
  void CancelAll();
  bool IsRunning(SequenceId id) const;
  int RunningCount() const;
  int CountOwnedBy(OwnerKey owner) const;

  // Resumes the sequences whose waits have passed at frame time now. An exception that escapes
  // a sequence goes to the error handler; without one it is rethrown from here (or from Start)
  // once the scheduler is in order again.
  void Update(double now);
  // Opens a frame at time now before Update runs, so that sequences started earlier in the
  // frame (by a tween's callback, say) measure their waits from this frame and first resume on
  // the next one. Update opens the frame itself when this was not called.
  void BeginFrame(double now);
  // Receives the exceptions that escape sequences (the engine logs them).
  void SetErrorHandler(std::function<void(std::exception_ptr)> handler) {
    onError_ = std::move(handler);
  }
  double Now() const { return now_; }
  // The earliest frame time at which a sequence may resume: now when one waits for a frame or a
  // condition, +infinity when none waits.
  double NextWake() const;

  // The scheduler and sequence currently being resumed (set while a sequence runs).
  static Scheduler* Current();

 private:
  friend struct Wait;
  friend struct NextFrame;
  friend struct WaitUntil;
  enum class WaitKind { None, Time, Frame, Condition };
  struct Entry {
    SequenceId id;
    OwnerKey owner;
    Task root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    double wakeAt = 0;
    double logicalTime = 0;  // when the last timed wait ended
    std::uint64_t frameRegistered = 0;
    std::function<bool()> condition;
    bool cancelled = false;
    bool finished = false;
    bool executing = false;  // on the call stack: its frame must not be destroyed now
  };
  void Resume(Entry& e);
  void Park(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> cond);
  void Sweep();
  // Frees cancelled and finished sequences when no sequence is running.
  void SweepIfIdle();
  Entry* FindEntry(SequenceId id) const;
  void Fail(std::exception_ptr error);

  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> freed_;  // emptied by each sweep, its storage kept
  Entry* running_ = nullptr;
  SequenceId nextId_ = 1;
  double now_ = 0;
  std::uint64_t frame_ = 0;
  bool updating_ = false;
  bool frameBegun_ = false;
  bool sweeping_ = false;
  int depth_ = 0;  // nested resumes under way
  std::function<void(std::exception_ptr)> onError_;
  std::exception_ptr pendingError_;
};

}  // namespace plat
