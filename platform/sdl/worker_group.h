#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plat::sdl {

// A few threads kept for running the parts of a piece of work alongside the thread that asks
// for it, frame after frame, without starting threads each time. Idle, they sleep.
class WorkerGroup {
 public:
  explicit WorkerGroup(std::size_t threads);
  ~WorkerGroup();
  WorkerGroup(const WorkerGroup&) = delete;
  WorkerGroup& operator=(const WorkerGroup&) = delete;

  // Runs part(i) once for each i below parts, on the calling thread and the group's; returns
  // when every part is done. Parts must not ask the group for work themselves.
  void Run(std::size_t parts, const std::function<void(std::size_t)>& part);
  std::size_t Threads() const { return threads_.size(); }

 private:
  void Serve();

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(std::size_t)>* part_ = nullptr;
  std::size_t parts_ = 0, next_ = 0, running_ = 0;
  std::size_t round_ = 0;  // counts the calls of Run, so that a thread wakes once for each
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace plat::sdl
