#pragma once

#include <string>
#include <vector>

namespace plat {

// What a finished outside program left: whether it could be started, its exit status and
// what it wrote to its standard output.
struct ProcessResult {
  bool started = false;
  int exitCode = -1;
  std::string output;
};

// Runs outside programs by argument vector, never through a shell, so no argument can change
// which program runs or what it is given.
class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Runs argv[0], found on the search path, with the other arguments, and waits for its end.
  virtual ProcessResult Run(const std::vector<std::string>& argv) = 0;
};

// Starts real programs with posix_spawnp; their standard error is discarded.
class SpawnProcessRunner : public ProcessRunner {
 public:
  ProcessResult Run(const std::vector<std::string>& argv) override;
};

// Whether a program of that name is found in the folders of a search path ("a:b:c").
bool FoundOnPath(const std::string& program, const std::string& searchPath);

}  // namespace plat
