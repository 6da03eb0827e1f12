/*
 * Runs a one-line text field on top of the platform's text entry. The typed text is kept only in
 * the "Txt" element: each edit reads it from there, applies the name rules and writes it back
 * through SetTyped, which refreshes hint and caret.
 */
#include "presentation/name_field.h"

#include "platform/text_input.h"
#include "presentation/name_rules.h"

namespace presentation {

NameField::NameField(plat::Engine& engine, plat::Element* nameInput)
    : engine_(engine), input_(nameInput) {
  // Without an input element the pointers stay null, and the other methods test them before use.
  if (!input_) return;
  placeholder_ = input_->Find("Area/Placeholder");
  txt_ = input_->Find("Area/Txt");
  caret_ = input_->Find("Area/Caret");
  input_->MakeButton([this] { Focus(); });
  Refresh();
}

NameField::~NameField() {
  // The text entry's callbacks capture this object, so they must be given up before it goes.
  plat::TextEntry(engine_).Stop(this);
}

void NameField::SetHint(const std::string& hint) {
  if (placeholder_) placeholder_->SetText(hint);
}

void NameField::SetEditable(bool editable) {
  editable_ = editable;
  if (input_) input_->SetInteractable(editable);
  if (!editable) Blur();
}

void NameField::Clear() {
  SetTyped("");
}

std::string NameField::Typed() const {
  return txt_ ? txt_->Text() : std::string();
}

void NameField::Focus() {
  if (!editable_ || !txt_) return;
  plat::TextEntry(engine_).Start(
      this, {[this](std::string_view typed) { SetTyped(TypeInto(Typed(), typed)); },
             [this](plat::TextKey key) {
               if (key == plat::TextKey::Backspace) {
                 SetTyped(WithoutLastCharacter(Typed()));
               } else {
                 // Focus is released before the commit callback runs, so a callback that focuses
                 // the field again is not undone.
                 Blur();
                 if (onCommit_) onCommit_(Typed());
               }
             }});
  Refresh();
}

void NameField::Blur() {
  plat::TextEntry(engine_).Stop(this);
  Refresh();
}

bool NameField::Focused() const {
  return plat::TextEntry(engine_).HeldBy(this);
}

void NameField::SetTyped(const std::string& text) {
  if (!txt_) return;
  txt_->SetText(text);
  Refresh();
}

void NameField::Refresh() {
  bool empty = Typed().empty();
  if (placeholder_) placeholder_->SetActive(empty);
  if (caret_) caret_->SetActive(Focused());
  engine_.MarkDirty();
}

}  // namespace presentation
