#include "platform/peer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine.h"

namespace plat {

void RequirePeers(Behaviour& manager, std::string_view managerName,
                  std::initializer_list<PeerCheck> peers) {
  for (const PeerCheck& peer : peers) {
    if (peer.set) continue;
    std::string line = std::string(managerName) + ": the scene left the required peer '" +
                       std::string(peer.name) + "' unset";
    manager.GetEngine().Log().Error(line);
    // The log may be silenced; the reason of the stop is printed all the same.
    std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
  }
}

}  // namespace plat
