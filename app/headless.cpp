#include "app/headless.h"

#include <cstdio>

namespace app {

// Stands in until the headless runner is written: says so and fails.
int RunHeadless(const std::vector<std::string>& args) {
  (void)args;
  std::fprintf(stderr, "spades: the headless runner is not available yet\n");
  return 2;
}

}  // namespace app
