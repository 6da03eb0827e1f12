#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace plat {

// The keys of text entry besides the typed text itself.
enum class TextKey { Backspace, Enter };

// The platform's text entry: while it is on, the front end hands every piece of typed text
// (UTF-8) and the editing keys to the one receiver that turned it on. On a phone, turning it on
// shows the on-screen keyboard; on a desktop, it routes the keyboard to the receiver.
class TextInput {
 public:
  struct Receiver {
    std::function<void(std::string_view utf8)> onText;
    std::function<void(TextKey key)> onKey;
  };

  // Turns entry on for an owner; an owner that starts while another holds entry takes it over.
  void Start(const void* owner, Receiver receiver);
  // Turns entry off if the owner holds it; any other owner's call changes nothing.
  void Stop(const void* owner);
  bool Active() const { return owner_ != nullptr; }
  bool HeldBy(const void* owner) const { return owner != nullptr && owner_ == owner; }

  // Called by the front end. Both are ignored while entry is off.
  void Type(std::string_view utf8);
  void Press(TextKey key);

  // The front end's switch for its own text entry (the on-screen keyboard); called with true
  // when entry turns on and false when it turns off.
  void SetBackend(std::function<void(bool on)> backend) { backend_ = std::move(backend); }

 private:
  const void* owner_ = nullptr;
  Receiver receiver_;
  std::function<void(bool)> backend_;
};

// The text entry of an engine.
inline TextInput& TextEntry(Engine& engine) {
  return engine.Global<TextInput>();
}

}  // namespace plat
