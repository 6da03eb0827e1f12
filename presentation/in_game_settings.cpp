/*
 * Drives the in-game menu and its leave question, two popups that share one toggle mechanism. The
 * constructor binds the buttons; a press on a toggling one reaches Flip, which cancels the popup's
 * running sequence and starts Open or Close for it. Each popup has its own Toggle record, so the
 * question can open while the menu is still up. An accepted Yes sets leaving_, after which Flip
 * ignores further presses.
 */
#include "presentation/in_game_settings.h"

#include "model/player_prefs.h"
#include "presentation/popup_motion.h"
#include "presentation/settings_rules.h"

namespace presentation {

namespace {

void SetCaption(plat::Element* caption, const char* text) {
  if (!caption) return;
  caption->SetText(text);
  if (plat::Element* sub = caption->Find("Sub")) sub->SetText(text);
}

void Bind(plat::Element* e, std::function<void()> fn) {
  if (e) e->MakeButton(std::move(fn));
}

}  // namespace

InGameSettings::InGameSettings(plat::Engine& engine, InGameSettingsView view)
    : engine_(engine), view_(view) {
  menu_.popup = view_.settingPopup;
  menu_.backdrop = view_.settingBlack;
  question_.popup = view_.questionPopup;
  question_.backdrop = view_.questionBlack;
  Bind(view_.menuButton, [this] { SettingsToggleButton(); });
  Bind(view_.closeButton, [this] { SettingsToggleButton(); });
  Bind(view_.soundButton, [this] { SetSoundToggle(); });
  Bind(view_.leaveButton, [this] { QuestionToggleButton(); });
  Bind(view_.noButton, [this] { QuestionToggleButton(); });
  Bind(view_.yesButton, [this] { QuestionButtonYes(); });
}

InGameSettings::~InGameSettings() {
  engine_.Sequences().CancelOwner(this);
}

bool InGameSettings::MenuOpen() const {
  return Showing(menu_.popup) && !menu_.closing;
}

bool InGameSettings::QuestionOpen() const {
  return Showing(question_.popup) && !question_.closing;
}

void InGameSettings::SettingsToggleButton() {
  Flip(menu_, false);
}

void InGameSettings::QuestionToggleButton() {
  Flip(question_, true);
}

void InGameSettings::Flip(Toggle& t, bool question) {
  if (!t.popup || leaving_) return;
  // A popup that is still shrinking shows but has closing set, so a press then gives close = false
  // and opens it again.
  bool close = Showing(t.popup) && !t.closing;
  engine_.Sequences().Cancel(t.sequence);
  t.sequence = engine_.Start(this, close ? Close(t) : Open(t, question));
}

plat::Task InGameSettings::Open(Toggle& t, bool question) {
  // Close may have been cancelled before it cleared the flag.
  t.closing = false;
  if (question) {
    if (view_.questionTxt) view_.questionTxt->SetText("Are You Sure You Want to Leave The Game?");
    SetCaption(view_.questionNo, "No");
    SetCaption(view_.questionYes, "Yes");
  } else {
    // The switch shows the stored state whenever the menu opens.
    ShowSound();
  }
  PopupBounce(engine_, t.popup, t.backdrop, {1.2f, 0.8f, 1.0f});
  co_return;
}

plat::Task InGameSettings::Close(Toggle& t) {
  t.closing = true;
  engine_.Tweens().Kill(t.popup);
  ScaleSteps(engine_, t.popup, {{1.2f, 0.2f}, {0.0f, 0.2f}});
  // The wait equals the two steps, 0.2 + 0.2 seconds, so the popup is hidden just as it reaches
  // scale 0.
  co_await plat::Wait{0.4};
  t.popup->SetActive(false);
  SetShown(t.backdrop, false);
  t.closing = false;
}

// Leaving loads the Lobby at once; the game under way stays recorded as started, so the next
// new game counts it as a loss.
void InGameSettings::QuestionButtonYes() {
  // A press while the question is shrinking is ignored, as is a second Yes, so the Lobby is loaded
  // once.
  if (leaving_ || !QuestionOpen()) return;
  leaving_ = true;
  engine_.LoadScene("Lobby");
}

void InGameSettings::SetSoundToggle() {
  PlayerPrefs prefs(engine_.Store());
  // Stored first, because ShowSound reads the volume back from the store to pick the icon.
  prefs.SetGameVolume(NextVolumeMenu(prefs.GetGameVolume()));
  ShowSound();
}

void InGameSettings::ShowSound() {
  if (view_.soundButtonIcon)
    view_.soundButtonIcon->SetSprite(MenuSoundIcon(PlayerPrefs(engine_.Store()).GetGameVolume()));
}

}  // namespace presentation
