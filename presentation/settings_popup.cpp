/*
 * Runs the settings popup: it ties the view's elements to button operations, keeps the choices in
 * the player's stored preferences and shows the stored values on the rows. An option press reads
 * the stored value, asks the settings rules for the next one and writes it; a content method then
 * reads the store again to redraw the row, so the rows keep no state of their own. Opening,
 * closing and the delete question run as coroutine sequences owned by the popup. A new toggle
 * cancels the one before it, and two flags tell a closing popup or question from an open one.
 */
#include "presentation/settings_popup.h"

#include "model/player_prefs.h"
#include "model/player_profile.h"
#include "presentation/name_rules.h"
#include "presentation/popup_motion.h"
#include "presentation/settings_rules.h"

namespace presentation {

namespace {

using plat::Element;
using plat::Wait;

void SetText(Element* e, const std::string& text) {
  if (e) e->SetText(text);
}

void SetSprite(Element* e, const std::string& path) {
  if (e) e->SetSprite(path);
}

// The path may name a nested child, such as "Icon/Txt/Sub". A null row gives null, which SetText
// and SetSprite accept.
Element* Part(Element* row, const char* path) {
  return row ? row->Find(path) : nullptr;
}

// Shows a row's value text and picture; an empty part is left as it is.
void ShowRow(Element* row, const RowShow& show) {
  if (!show.txt.empty()) SetText(Part(row, "Txt"), show.txt);
  if (!show.icon.empty()) SetSprite(Part(row, "Icon"), show.icon);
}

// The handlers bound in the constructor capture a bare `this`, so the buttons must not be pressed
// once the popup is destroyed.
void Bind(Element* e, std::function<void()> fn) {
  if (e) e->MakeButton(std::move(fn));
}

// The title icon's pop as a popup opens: from nothing, after 0.4 s, through 1.2 and 0.9 to 1.
plat::Task IconBounce(Element* icon) {
  if (!icon) co_return;
  // Zero goes in before the wait; otherwise the icon would show at full size for 0.4 s and then
  // jump.
  icon->SetLocalScale(0);
  co_await Wait{0.4};
  ScaleSteps(icon->GetEngine(), icon, {{1.2f, 0.2f}, {0.9f, 0.2f}, {1.0f, 0.2f}});
}

// The popup's middle content starts 1000 units below its place and slides up into it.
void SlideIn(Element* mid, plat::Vec2 rest) {
  if (!mid) return;
  auto& engine = mid->GetEngine();
  // An earlier slide still running would go on moving the content away from the new start
  // position.
  engine.Tweens().Kill(mid);
  mid->SetLocalPosition({rest.x, rest.y - 1000});
  engine.Tweens().MoveLocal(mid, rest, 0.3f);
}

}  // namespace

// `chosenScore` is kept by reference and written by GameLenghtDemons, so the variable must outlive
// the popup.
SettingsPopup::SettingsPopup(plat::Engine& engine, SettingsPopupView view, int& chosenScore,
                             Peers peers)
    : engine_(engine), view_(view), chosenScore_(chosenScore), peers_(std::move(peers)) {
  // The resting place is read once, before any slide moves the content; read during a slide it
  // would be a point on the way.
  if (view_.settingsMidContent) midRest_ = view_.settingsMidContent->LocalPosition();
  if (Element* input = Part(view_.playerName, "NameInput")) {
    name_ = std::make_unique<NameField>(engine_, input);
    name_->OnCommit([this](const std::string&) { ChangeDisplayName(); });
  }
  Bind(view_.apply, [this] { ApplyButton(); });
  Bind(view_.cancel, [this] { ResetButton(); });
  Bind(view_.cardStyle, [this] { CardStyleButton(); });
  Bind(view_.cardColor, [this] { CardColorButton(); });
  Bind(view_.backgroundColor, [this] { BgColorButton(); });
  Bind(view_.gameLenght, [this] { GameLenghtButton(); });
  Bind(view_.mercyRule, [this] { MercyRuleButton(); });
  Bind(view_.gameFlow, [this] { GameFlowButton(); });
  Bind(view_.deckLine, [this] { DeckLineButton(); });
  Bind(view_.cardOrder, [this] { CardOrderButton(); });
  Bind(view_.gameType, [this] { GameTypeButton(); });
  Bind(view_.soundButton, [this] { SoundButton(); });
  Bind(view_.playerAvatar, [this] { AvatarButton(); });
  Bind(view_.avatarButton, [this] { AvatarPopupToggle(); });
  Bind(view_.privacyPolicy, [this] { PrivacyButton(); });
  Bind(view_.deleteData, [this] { DeleteDataButton(); });
  Bind(view_.deleteYes, [this] { DeleteDataYes(); });
  Bind(view_.deleteNo, [this] { DeleteDataNo(); });
}

SettingsPopup::~SettingsPopup() {
  // The coroutines use members after they resume, so none may be left waiting when the object
  // goes.
  engine_.Sequences().CancelOwner(this);
}

bool SettingsPopup::IsOpen() const {
  // The popup still shows while it shrinks, so closing_ is what makes this false from the start of
  // Close.
  return Showing(view_.settingPopup) && !closing_;
}

void SettingsPopup::SettingsToggle() {
  if (!view_.settingPopup) return;
  // The direction is taken before the running sequence is cancelled. A press while the popup
  // shrinks finds IsOpen false, cancels Close and opens again, so peers_.closed is not called for
  // that unfinished close.
  bool close = IsOpen();
  engine_.Sequences().Cancel(toggle_);
  toggle_ = engine_.Start(this, close ? Close() : Open());
}

plat::Task SettingsPopup::Open() {
  // A Close cancelled midway leaves closing_ true, so it is cleared here.
  closing_ = false;
  // Each opening starts with an empty field under the stored name.
  if (name_) name_->Clear();
  SettingsContent();
  PopupBounce(engine_, view_.settingPopup, view_.settingBlack, {1.7f, 1.4f, 1.5f});
  SlideIn(view_.settingsMidContent, midRest_);
  co_await IconBounce(view_.settingIcon);
}

plat::Task SettingsPopup::Close() {
  closing_ = true;
  if (name_) name_->Blur();
  co_await PopupShrink(view_.settingPopup, view_.settingBlack);
  // Reached only when the shrink has run to its end. The flag is cleared first, so the callback
  // already finds the popup settled.
  closing_ = false;
  if (peers_.closed) peers_.closed();
}

void SettingsPopup::ApplyButton() {
  // While the popup closes, IsOpen is false and a second press ends here; without this test the
  // toggle would open it again.
  if (!IsOpen()) return;
  SettingsToggle();
  ChangeDisplayName();
}

void SettingsPopup::ResetButton() {
  PlayerPrefs(engine_.Store()).RestartThemes();
  SettingsContent();
}

// The option buttons below work alike: read, step, store, then redraw from the store. With "New"
// stored, a press stores "Classic" and the picture becomes "ClassicCard".
void SettingsPopup::CardStyleButton() {
  PlayerPrefs prefs(engine_.Store());
  prefs.SetCardStyle(NextCardStyle(prefs.GetCardStyle()));
  CardStyleDemons();
}

void SettingsPopup::CardColorButton() {
  PlayerPrefs prefs(engine_.Store());
  // A colour outside the cycle gives nullopt: nothing is written and the row is just redrawn.
  if (auto next = NextCardColor(prefs.GetCardColor())) prefs.SetCardColor(*next);
  CardColorDemons();
}

void SettingsPopup::BgColorButton() {
  PlayerPrefs prefs(engine_.Store());
  if (auto next = NextGameBg(prefs.GetGameBg())) prefs.SetGameBg(*next);
  BgColorDemons();
}

void SettingsPopup::GameLenghtButton() {
  PlayerPrefs prefs(engine_.Store());
  prefs.SetGameLenght(NextGameLenght(prefs.GetGameLenght()));
  GameLenghtDemons();
}

void SettingsPopup::MercyRuleButton() {
  PlayerPrefs prefs(engine_.Store());
  prefs.SetMercyRule(NextMercyRule(prefs.GetMercyRule()));
  MercyRuleDemons();
}

void SettingsPopup::GameFlowButton() {
  PlayerPrefs prefs(engine_.Store());
  prefs.SetGameFlow(NextGameFlow(prefs.GetGameFlow()));
  GameFlowDemons();
}

void SettingsPopup::DeckLineButton() {
  PlayerPrefs prefs(engine_.Store());
  prefs.SetDeckLine(NextDeckLine(prefs.GetDeckLine()));
  DeckLineDemons();
}

void SettingsPopup::CardOrderButton() {
  PlayerPrefs prefs(engine_.Store());
  prefs.SetCardOrder(NextCardOrder(prefs.GetCardOrder()));
  CardOrderDemons();
}

// The game type applies from the next game; the game-length row shows its end score at once.
void SettingsPopup::GameTypeButton() {
  PlayerPrefs prefs(engine_.Store());
  prefs.SetGameType(NextGameType(prefs.GetGameType()));
  GameTypeDemons();
  GameLenghtDemons();
}

void SettingsPopup::SoundButton() {
  PlayerPrefs prefs(engine_.Store());
  prefs.SetGameVolume(NextVolumeSettings(prefs.GetGameVolume()));
  SoundDemons();
}

void SettingsPopup::AvatarButton() {
  ChangeTheAvatar();
}

void SettingsPopup::PrivacyButton() {
  engine_.Platform().OpenUrl(kPrivacyPolicyUrl);
}

void SettingsPopup::AvatarPopupToggle() {
  if (peers_.avatarPopupToggle) peers_.avatarPopupToggle();
}

void SettingsPopup::CardStyleDemons() {
  SetSprite(view_.cardStyle, ShowCardStyle(PlayerPrefs(engine_.Store()).GetCardStyle()).icon);
}

void SettingsPopup::CardColorDemons() {
  ShowRow(view_.cardColor, ShowCardColor(PlayerPrefs(engine_.Store()).GetCardColor()));
}

void SettingsPopup::BgColorDemons() {
  ShowRow(view_.backgroundColor, ShowGameBg(PlayerPrefs(engine_.Store()).GetGameBg()));
}

void SettingsPopup::GameLenghtDemons() {
  PlayerPrefs prefs(engine_.Store());
  // This is more than a redraw: the stored length is also copied into the caller's variable.
  chosenScore_ = prefs.GetGameLenght();
  std::string type = prefs.GetGameType();
  ShowRow(view_.gameLenght, ShowGameLenght(type, chosenScore_));
  std::string score = std::to_string(EndScoreFor(type, chosenScore_));
  // "Txt" and its child "Sub" are two copies of one number, so both must get the same text.
  SetText(Part(view_.gameLenght, "Icon/Txt"), score);
  SetText(Part(view_.gameLenght, "Icon/Txt/Sub"), score);
}

void SettingsPopup::MercyRuleDemons() {
  ShowRow(view_.mercyRule, ShowMercyRule(PlayerPrefs(engine_.Store()).GetMercyRule()));
}

void SettingsPopup::GameFlowDemons() {
  ShowRow(view_.gameFlow, ShowGameFlow(PlayerPrefs(engine_.Store()).GetGameFlow()));
}

void SettingsPopup::DeckLineDemons() {
  ShowRow(view_.deckLine, ShowDeckLine(PlayerPrefs(engine_.Store()).GetDeckLine()));
}

void SettingsPopup::CardOrderDemons() {
  ShowRow(view_.cardOrder, ShowCardOrder(PlayerPrefs(engine_.Store()).GetCardOrder()));
}

void SettingsPopup::GameTypeDemons() {
  std::string type = PlayerPrefs(engine_.Store()).GetGameType();
  ShowRow(view_.gameType, ShowGameType(type));
  // ShowGameType names no icon, so the picture is chosen here; any type but "solo" gets the
  // Partner one.
  SetSprite(Part(view_.gameType, "Icon"),
            std::string(kBigIcons) + (type == "solo" ? "Solo" : "Partner"));
}

// The sound button shows the stored state whenever the content is refreshed, not only after a
// press, so it never shows "on" while the sound is off.
void SettingsPopup::SoundDemons() {
  std::string icon = SettingsSoundIcon(PlayerPrefs(engine_.Store()).GetGameVolume());
  if (Element* pic = Part(view_.soundButton, "Icon"))
    pic->SetSprite(icon);
  else
    SetSprite(view_.soundButton, icon);
}

void SettingsPopup::PlayerAvatarCheck() {
  PlayerPrefs prefs(engine_.Store());
  std::string stored = prefs.GetPlayerAvatar();
  std::string shown = ShownAvatar(stored);
  // An invalid stored value is replaced by the one shown, so later readers find a valid avatar:
  // "07" becomes "1".
  if (shown != stored) prefs.SetPlayerAvatar(shown);
  SetSprite(view_.playerAvatar, AvatarPicture(shown));
}

void SettingsPopup::ChangeTheAvatar() {
  PlayerPrefs prefs(engine_.Store());
  prefs.SetPlayerAvatar(NextAvatar(prefs.GetPlayerAvatar()));
  PlayerAvatarCheck();
}

void SettingsPopup::ChangeDisplayName() {
  if (!name_) return;
  PlayerPrefs prefs(engine_.Store());
  std::string typed = TrimmedName(name_->Typed());
  // NameIsKept judges the trimmed text against the stored name. A refusal returns before anything
  // is stored and leaves the typed text in the field.
  if (!NameIsKept(typed, prefs.GetPlayerName())) return;
  prefs.SetPlayerName(typed);
  model::Profile(engine_).playerName = typed;
  // The new name moves from typed text to hint, so the emptied field still displays it.
  name_->SetHint(typed);
  name_->Clear();
}

void SettingsPopup::SettingsContent() {
  // The typed text stays: a refresh while the player types (the avatar popup closing, Reset)
  // must not lose it.
  if (name_) {
    name_->SetHint(PlayerPrefs(engine_.Store()).GetPlayerName());
    name_->SetEditable(true);
  }
  // The order of these calls is free: each reads the store for itself, so the game-length row does
  // not need the game type drawn first.
  PlayerAvatarCheck();
  CardStyleDemons();
  CardColorDemons();
  BgColorDemons();
  GameLenghtDemons();
  MercyRuleDemons();
  GameFlowDemons();
  DeckLineDemons();
  CardOrderDemons();
  GameTypeDemons();
  SoundDemons();
  Texts();
}

void SettingsPopup::Texts() {
  SetText(view_.settingTitle, "Settings");
  SetText(Part(view_.apply, "Txt"), "Apply");
  SetText(Part(view_.cancel, "Txt"), "Reset");
  SetText(Part(view_.cardColor, "SubTxt"), "Card Color");
  SetText(Part(view_.backgroundColor, "SubTxt"), "Background Color");
  SetText(Part(view_.gameLenght, "SubTxt"), "Game Length");
  SetText(Part(view_.mercyRule, "SubTxt"), "Game End -200");
  SetText(Part(view_.gameFlow, "SubTxt"), "Game Flow");
  SetText(Part(view_.deckLine, "SubTxt"), "Deck Line");
  SetText(Part(view_.gameType, "SubTxt"), "Game Type");
  SetText(Part(view_.privacyPolicy, "Txt"), "Privacy Policy");
  SetText(Part(view_.deleteData, "Txt"), "Delete Data");
}

void SettingsPopup::DeleteDataButton() {
  // An open question ignores the press, but one that is shrinking is cancelled and opened again.
  if (!view_.deletePopup || (Showing(view_.deletePopup) && !questionClosing_)) return;
  engine_.Sequences().Cancel(question_);
  question_ = engine_.Start(this, DeleteQuestion(true));
}

void SettingsPopup::DeleteDataNo() {
  if (!Showing(view_.deletePopup) || questionClosing_) return;
  engine_.Sequences().Cancel(question_);
  question_ = engine_.Start(this, DeleteQuestion(false));
}

// Removes every stored value of the program at once and starts the table again as on a new
// install: the first-start values are written and the hand-layout popup comes before any deal.
void SettingsPopup::DeleteDataYes() {
  // A question that is already shrinking no longer counts as asked, so a late Yes deletes nothing.
  if (!Showing(view_.deletePopup) || questionClosing_) return;
  if (name_) name_->Blur();
  if (!engine_.Store().DeleteAll()) {
    // Nothing was removed: the question closes and everything stays as it was.
    DeleteDataNo();
    return;
  }
  // The profile in memory is emptied only once the store has been; left as it was, it would carry
  // the old name into the reloaded scene.
  model::Profile(engine_) = {};
  engine_.LoadScene("Game");
}

plat::Task SettingsPopup::DeleteQuestion(bool open) {
  if (open) {
    questionClosing_ = false;
    SetText(view_.deleteTxt, kDeleteDataQuestion);
    SetText(Part(view_.deleteYes, "Txt"), "Yes");
    SetText(Part(view_.deleteNo, "Txt"), "No");
    PopupBounce(engine_, view_.deletePopup, view_.deleteBlack, {1.2f, 0.8f, 1.0f});
    co_return;
  }
  // Set before the wait, so that further presses of Yes and No are ignored during the shrink.
  questionClosing_ = true;
  co_await PopupShrink(view_.deletePopup, view_.deleteBlack);
  questionClosing_ = false;
}

}  // namespace presentation
