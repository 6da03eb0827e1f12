#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "app/headless.h"

// The outcome of a headless run in a child process: its exit status and what it wrote to
// standard error.
struct ChildRun {
  int status = -1;
  std::string errors;
  // The lines of standard error that begin with "spades:", the runner's own messages.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < errors.size()) {
      std::size_t end = errors.find('\n', at);
      if (end == std::string::npos) end = errors.size();
      std::string line = errors.substr(at, end - at);
      if (line.rfind("spades:", 0) == 0) out.push_back(line);
      at = end + 1;
    }
    return out;
  }
};

// Runs the headless runner in a forked child, after `prepare` has set the child up (limits, a
// fault layer); the parent is left as it was.
inline ChildRun RunInChild(const std::vector<std::string>& args,
                           const std::function<void()>& prepare = {}) {
  int fds[2];
  ChildRun run;
  if (::pipe(fds) != 0) return run;
  pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    ::dup2(fds[1], STDERR_FILENO);
    if (prepare) prepare();
    int status = app::RunHeadless(args);
    ::_exit(status);
  }
  ::close(fds[1]);
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
    run.errors.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}
