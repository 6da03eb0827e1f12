#include "platform/text_input.h"

namespace plat {

void TextInput::Start(const void* owner, Receiver receiver) {
  if (!owner) return;
  bool wasOn = Active();
  owner_ = owner;
  receiver_ = std::move(receiver);
  if (!wasOn && backend_) backend_(true);
}

void TextInput::Stop(const void* owner) {
  if (!HeldBy(owner)) return;
  owner_ = nullptr;
  receiver_ = {};
  if (backend_) backend_(false);
}

void TextInput::Type(std::string_view utf8) {
  if (!Active() || !receiver_.onText) return;
  // The receiver may stop entry from its handler; a copy keeps the handler alive meanwhile.
  auto handler = receiver_.onText;
  handler(utf8);
}

void TextInput::Press(TextKey key) {
  if (!Active() || !receiver_.onKey) return;
  auto handler = receiver_.onKey;
  handler(key);
}

}  // namespace plat
