#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"

namespace presentation {

// The player's name field: a tap focuses it and turns the platform's text entry on (the
// on-screen keyboard on a phone), typed text and deletion show at once, and Enter commits.
// The field keeps at most 16 characters and never cuts one.
//
// Its element is "NameInput", with "Area"/"Placeholder" (the hint, shown while nothing is
// typed) and "Area"/"Txt" (the typed text); an optional "Area"/"Caret" shows while focused.
class NameField {
 public:
  NameField(plat::Engine& engine, plat::Element* nameInput);
  ~NameField();
  NameField(const NameField&) = delete;
  NameField& operator=(const NameField&) = delete;

  // Called with the typed text when Enter is pressed.
  void OnCommit(std::function<void(const std::string&)> fn) { onCommit_ = std::move(fn); }

  void SetHint(const std::string& hint);
  // An editable field takes taps; a field made read-only also gives up the text entry.
  void SetEditable(bool editable);
  bool Editable() const { return editable_; }
  // Empties the typed text.
  void Clear();
  // The text shown in "Area"/"Txt".
  std::string Typed() const;

  void Focus();
  void Blur();
  bool Focused() const;

 private:
  void SetTyped(const std::string& text);
  void Refresh();

  plat::Engine& engine_;
  plat::Element* input_;
  plat::Element* placeholder_ = nullptr;
  plat::Element* txt_ = nullptr;
  plat::Element* caret_ = nullptr;
  bool editable_ = true;
  std::function<void(const std::string&)> onCommit_;
};

}  // namespace presentation
