#pragma once

#include <initializer_list>
#include <string_view>

namespace plat {

class Behaviour;

// How a manager holds the other managers it calls. The scene builder hands them over as plain
// fields when it builds the scene; nothing is looked up while the game runs.
//
// - A required peer is a `Required<T>`: the manager cannot work without it, so the builder sets
//   it in every scene that has the manager, and the manager checks it when it wakes
//   (RequirePeers). Once the scene is built it is never null and is used without a check.
// - An optional peer is a plain `T*`: a scene may leave it out (a test table built from one side
//   of the table, a scene without sound), so the manager checks it before every use.
template <class T>
class Required {
 public:
  Required() = default;
  // Not explicit: the builder hands over its pointers as they are.
  Required(T* peer) : peer_(peer) {}
  Required& operator=(T* peer) {
    peer_ = peer;
    return *this;
  }
  T* operator->() const { return peer_; }
  T& operator*() const { return *peer_; }
  T* get() const { return peer_; }
  bool IsSet() const { return peer_ != nullptr; }

 private:
  T* peer_ = nullptr;
};

// One required peer by name, for RequirePeers.
struct PeerCheck {
  std::string_view name;
  bool set;
  template <class T>
  PeerCheck(std::string_view peerName, const Required<T>& peer)
      : name(peerName), set(peer.IsSet()) {}
};

// Stops the program with a log line naming the manager and the first required peer that the
// scene builder left unset. A scene built that way is a fault of the program, found the first
// time the scene loads.
void RequirePeers(Behaviour& manager, std::string_view managerName,
                  std::initializer_list<PeerCheck> peers);

}  // namespace plat
