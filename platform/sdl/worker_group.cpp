/*
 * Hands out the numbered parts of one job at a time to several threads. Run publishes the job and
 * raises the round under the mutex; the caller and the woken threads then claim indexes from one
 * shared counter. The mutex is released while a part runs.
 */
#include "platform/sdl/worker_group.h"

namespace plat::sdl {

WorkerGroup::WorkerGroup(std::size_t threads) {
  threads_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i)
    threads_.emplace_back([this] { Serve(); });
}

WorkerGroup::~WorkerGroup() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_)
    t.join();
}

void WorkerGroup::Run(std::size_t parts, const std::function<void(std::size_t)>& part) {
  if (parts == 0) return;
  std::unique_lock lock(mutex_);
  part_ = &part;
  parts_ = parts;
  next_ = 0;
  running_ = 0;
  ++round_;
  if (!threads_.empty() && parts > 1) wake_.notify_all();
  // The calling thread takes parts too, until none is left, then waits for those under way.
  while (next_ < parts_) {
    std::size_t i = next_++;
    ++running_;
    lock.unlock();
    part(i);
    lock.lock();
    --running_;
  }
  done_.wait(lock, [this] { return running_ == 0; });
  // Cleared under the lock, so a thread that wakes late finds no job and sleeps again instead of
  // calling a function that may be gone.
  part_ = nullptr;
}

void WorkerGroup::Serve() {
  std::size_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || round_ != seen; });
    if (stop_) return;
    seen = round_;
    while (part_ && next_ < parts_) {
      std::size_t i = next_++;
      ++running_;
      const auto* part = part_;
      lock.unlock();
      (*part)(i);
      lock.lock();
      if (--running_ == 0 && next_ >= parts_) done_.notify_one();
    }
  }
}

}  // namespace plat::sdl
