/*
 * Runs coroutine tasks on the engine's scheduler and checks when and in what order they resume.
 * Most tests start tasks that append stamped lines to a shared Trace, step engine time by hand,
 * and compare the whole list, so an extra, missing or reordered resume fails. Advance moves time
 * in frames of 1/60 s, while Frame makes a single frame, of a given length if one is passed. The
 * last two tests drive a Scheduler with no engine around it.
 */
#include "platform/task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace plat {
namespace {

// Records "<name>@<frame time>" lines; frame times are printed in milliseconds.
struct Trace {
  Engine* engine;
  std::vector<std::string> lines;
  void Mark(const std::string& what) {
    // Rounded, not cut off, so frame 7 at 116.67 ms is stamped 117.
    lines.push_back(what + "@" + std::to_string(std::lround(engine->Now() * 1000)));
  }
};

// The name and waits are taken by value because callers pass temporaries that die with the Start
// statement, while the coroutine frame lives on. The trace is a reference and must outlive the
// task.
Task Steps(Trace& t, std::string name, std::vector<double> waits) {
  t.Mark(name + "0");
  for (std::size_t i = 0; i < waits.size(); ++i) {
    co_await Wait{waits[i]};
    t.Mark(name + std::to_string(i + 1));
  }
}

class TaskTest : public ::testing::Test {
 protected:
  // Declared before trace, whose initializer takes its address.
  Engine engine;
  Trace trace{&engine, {}};
  // Only its address is used, as the owner key given to Start.
  int owner = 0;
};

TEST_F(TaskTest, StartRunsToFirstWaitAndWaitsAreQuantizedToFrames) {
  engine.Start(&owner, Steps(trace, "a", {0.11, 0.09}));
  ASSERT_EQ(trace.lines, (std::vector<std::string>{"a0@0"}));
  engine.Advance(0.5);
  // 0.11 s is not a whole number of frames: the first frame at or past it is 7/60 s (117 ms);
  // the second wait is measured from 0.11, not from 117 ms, so it ends on frame 12 (200 ms).
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"a0@0", "a1@117", "a2@200"}));
}

TEST_F(TaskTest, SequencesResumeInStartOrder) {
  // Started before "a" so that start order and name order differ.
  engine.Start(&owner, Steps(trace, "b", {0.5}));
  engine.Start(&owner, Steps(trace, "a", {0.5}));
  engine.Advance(0.5);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"b0@0", "a0@0", "b1@500", "a1@500"}));
}

TEST_F(TaskTest, OvershootOfABigStepIsCarriedToLaterWaits) {
  engine.Start(&owner, Steps(trace, "a", {0.2, 0.5, 0.5, 0.3}));
  // The second wait, due at 0.7, is already past after this frame, yet it resumes only on the next
  // one, at 1 + 1/60 = 1.017 s.
  engine.Frame(1.0);  // one long frame: only one wait ends in it
  engine.Advance(0.6);
  // The waits end at 0.2, 0.7, 1.2 and 1.5 of logical time, whatever the frames were.
  EXPECT_EQ(trace.lines,
            (std::vector<std::string>{"a0@0", "a1@1000", "a2@1017", "a3@1200", "a4@1500"}));
}

Task Frames(Trace& t, int n) {
  for (int i = 0; i < n; ++i) {
    // The wait comes before the mark, so nothing is recorded at time 0.
    co_await NextFrame{};
    t.Mark("f");
  }
}

TEST_F(TaskTest, NextFrameAndWaitUntil) {
  bool flag = false;
  engine.Start(&owner, Frames(trace, 2));
  // The lambda captures nothing: the closure is a temporary that dies after this statement, but
  // parameters are kept in the coroutine frame.
  engine.Start(&owner, [](Trace& t, bool& f) -> Task {
    co_await WaitUntil{[&f] { return f; }};
    t.Mark("cond");
    co_await Wait{0.5};
    t.Mark("after");
  }(trace, flag));
  engine.Advance(3.0 / 60);
  // Set after frame 3, so frame 4, at 67 ms, is the first to see it.
  flag = true;
  engine.Advance(1.0);
  // The wait after a condition is measured from the frame the condition held (67 ms).
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"f@17", "f@33", "cond@67", "after@567"}));
}

Task Child(Trace& t) {
  t.Mark("child0");
  co_await Wait{0.25};
  t.Mark("child1");
}

Task Parent(Trace& t) {
  t.Mark("parent0");
  // The child runs up to its own wait inside this await, so child0 shares the stamp of parent0.
  // The parent goes on in the same frame the child ends.
  co_await Child(t);
  t.Mark("parent1");
  co_await Wait{0.25};
  t.Mark("parent2");
}

TEST_F(TaskTest, AwaitingATaskRunsItInlineAndResumesTheParent) {
  engine.Start(&owner, Parent(trace));
  engine.Advance(1.0);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"parent0@0", "child0@0", "child1@250",
                                                   "parent1@250", "parent2@500"}));
  EXPECT_EQ(engine.Sequences().RunningCount(), 0);
}

TEST_F(TaskTest, AsyncResumesOnTheFrameAfterTheValueArrives) {
  Async<int> result;
  int got = 0;
  // The task holds a copy of the Async, and resolving the original reaches it, so copies share one
  // state.
  engine.Start(&owner, [](Async<int> r, int& out) -> Task { out = co_await r; }(result, got));
  engine.Advance(0.1);
  EXPECT_EQ(got, 0);
  result.Resolve(42);
  engine.Frame();
  EXPECT_EQ(got, 42);
}

TEST_F(TaskTest, CancelByIdAndOwnerDestroysWaitingSequences) {
  int other = 0;
  auto a = engine.Start(&owner, Steps(trace, "a", {0.1}));
  engine.Start(&other, Steps(trace, "b", {0.1}));
  engine.Start(&other, Steps(trace, "c", {0.1}));
  engine.Sequences().Cancel(a);
  EXPECT_FALSE(engine.Sequences().IsRunning(a));
  // Counts b and c; a has another owner and is already cancelled.
  EXPECT_EQ(engine.Sequences().CancelOwner(&other), 2);
  engine.Advance(1);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"a0@0", "b0@0", "c0@0"}));
  EXPECT_EQ(engine.Sequences().RunningCount(), 0);
}

TEST_F(TaskTest, SequenceCancellingItselfStopsAtItsNextWait) {
  SequenceId self = 0;
  // The id is passed by reference because Start returns it only after the task has run to its
  // first wait. Read before that wait, it would still be 0.
  self = engine.Start(&owner, [](Trace& t, SequenceId& id, Scheduler& s) -> Task {
    co_await Wait{0.1};
    s.Cancel(id);
    t.Mark("still running");
    co_await Wait{0.1};
    t.Mark("never");
  }(trace, self, engine.Sequences()));
  engine.Advance(1);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"still running@100"}));
  EXPECT_FALSE(engine.Sequences().IsRunning(self));
}

TEST_F(TaskTest, SequenceCancellingTheOneThatStartedIt) {
  SequenceId outer = 0;
  outer = engine.Start(&owner, [](Trace& t, SequenceId& id, Engine& e) -> Task {
    co_await Wait{0.1};
    // The inner sequence runs at once inside this one and cancels it while it is on the stack.
    e.Start(nullptr, [](SequenceId& victim, Engine& en) -> Task {
      en.Sequences().Cancel(victim);
      // Without this the body would have no coroutine keyword and the lambda would not be a
      // coroutine.
      co_return;
    }(id, e));
    t.Mark("outer goes on to its wait");
    co_await Wait{0.1};
    t.Mark("never");
  }(trace, outer, engine));
  engine.Advance(1);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"outer goes on to its wait@100"}));
}

TEST_F(TaskTest, SequenceStartedDuringUpdateWithPassedWaitsRunsOncePerFrame) {
  engine.Start(&owner, [](Trace& t, Engine& e) -> Task {
    co_await Wait{0.05};
    t.Mark("starter");
    e.Start(nullptr, [](Trace& tr) -> Task {
      tr.Mark("x0");
      // A wait of 0 is due at once but still costs a frame. Otherwise x1 and x2 would both land at
      // 50 ms.
      co_await Wait{0};
      tr.Mark("x1");
      co_await Wait{0};
      tr.Mark("x2");
    }(t));
  }(trace, engine));
  engine.Advance(5.0 / 60);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"starter@50", "x0@50", "x1@67", "x2@83"}));
}

TEST_F(TaskTest, ExceptionInASequenceIsLogged) {
  engine.Log().SetSink({});
  engine.Start(&owner, []() -> Task {
    co_await Wait{0.1};
    throw std::runtime_error("boom");
  }());
  engine.Advance(0.5);
  EXPECT_TRUE(engine.Log().Contains("boom"));
  EXPECT_EQ(engine.Sequences().RunningCount(), 0);
}

TEST(SchedulerTest, WithoutHandlerExceptionReachesUpdatesCaller) {
  Scheduler s;
  s.Start(nullptr, []() -> Task {
    co_await Wait{0.1};
    throw std::runtime_error("boom");
  }());
  EXPECT_THROW(s.Update(0.2), std::runtime_error);
  // The failed sequence is dropped even though the exception left Update.
  EXPECT_EQ(s.RunningCount(), 0);
}

TEST(SchedulerTest, NextWakeReportsTheEarliestResume) {
  Scheduler s;
  // With nothing waiting, the wake time is infinity.
  EXPECT_TRUE(std::isinf(s.NextWake()));
  s.Start(nullptr, []() -> Task { co_await Wait{0.75}; }());
  s.Start(nullptr, []() -> Task { co_await Wait{0.25}; }());
  EXPECT_DOUBLE_EQ(s.NextWake(), 0.25);
  // A task waiting for the next frame is due at once, so it comes ahead of the timed waits.
  s.Start(nullptr, []() -> Task { co_await NextFrame{}; }());
  EXPECT_DOUBLE_EQ(s.NextWake(), 0.0);
}

}  // namespace
}  // namespace plat
