#pragma once

#include <memory>
#include <string>

#include "platform/engine.h"
#include "presentation/name_field.h"

namespace presentation {

// The elements of the settings popup. Each row element has the children its row reads:
// "SubTxt" (label), "Txt" (value), "Icon" (picture); `cardStyle` is itself the row's picture;
// `gameLenght` has "Icon"/"Txt" and "Icon"/"Txt"/"Sub" for the number on its picture;
// `playerName` has "NameInput"/"Area"/"Placeholder" and "NameInput"/"Area"/"Txt".
struct SettingsPopupView {
  plat::Element* settingBlack = nullptr;
  plat::Element* settingPopup = nullptr;
  plat::Element* settingsMidContent = nullptr;
  plat::Element* settingTitle = nullptr;
  plat::Element* settingIcon = nullptr;
  plat::Element* playerAvatar = nullptr;
  plat::Element* soundButton = nullptr;
  plat::Element* cardStyle = nullptr;
  plat::Element* playerName = nullptr;
  plat::Element* gameType = nullptr;
  plat::Element* gameLenght = nullptr;
  plat::Element* gameFlow = nullptr;
  plat::Element* mercyRule = nullptr;
  plat::Element* deckLine = nullptr;
  plat::Element* cardOrder = nullptr;
  plat::Element* backgroundColor = nullptr;
  plat::Element* cardColor = nullptr;
  plat::Element* privacyPolicy = nullptr;
  plat::Element* deleteData = nullptr;
  plat::Element* apply = nullptr;
  plat::Element* cancel = nullptr;
  plat::Element* avatarButton = nullptr;
  // The question that confirms deleting the program's data.
  plat::Element* deleteBlack = nullptr;
  plat::Element* deletePopup = nullptr;
  plat::Element* deleteTxt = nullptr;
  plat::Element* deleteYes = nullptr;
  plat::Element* deleteNo = nullptr;
};

// The address the privacy-policy row opens in the device's browser.
inline constexpr const char* kPrivacyPolicyUrl = "https://spades-table-games.example/privacy";

// The question of the delete-data row.
inline constexpr const char* kDeleteDataQuestion =
    "Delete all your statistics, goals, badges and settings?";

// The settings popup of the table: every stored option, the player's name and avatar, the
// privacy policy, Reset, Delete Data and Apply. Every option is stored the moment its row is
// pressed; Apply closes the popup and commits the typed name.
class SettingsPopup {
 public:
  // What the popup calls beyond its own elements.
  struct Peers {
    // After the popup has closed: seat A's picture and the new-game popup follow the settings.
    std::function<void()> closed;
    // Opens or closes the avatar popup.
    std::function<void()> avatarPopupToggle;
  };

  // `chosenScore` is the game length of the game under way, which the game-length row sets.
  SettingsPopup(plat::Engine& engine, SettingsPopupView view, int& chosenScore, Peers peers);
  ~SettingsPopup();
  SettingsPopup(const SettingsPopup&) = delete;
  SettingsPopup& operator=(const SettingsPopup&) = delete;

  const SettingsPopupView& View() const { return view_; }
  NameField* Name() const { return name_.get(); }

  // Button operations.
  void SettingsToggle();
  void ApplyButton();
  void ResetButton();
  void CardStyleButton();
  void CardColorButton();
  void BgColorButton();
  void GameLenghtButton();
  void MercyRuleButton();
  void GameFlowButton();
  void DeckLineButton();
  void CardOrderButton();
  void GameTypeButton();
  void SoundButton();
  void AvatarButton();
  void PrivacyButton();
  void AvatarPopupToggle();
  void DeleteDataButton();
  void DeleteDataYes();
  void DeleteDataNo();

  // Refreshes every row from the settings store.
  void SettingsContent();
  // Whether the popup is open or opening (not showing, or closing, is false).
  bool IsOpen() const;

  // The rows' content operations, each showing its stored value.
  void CardStyleDemons();
  void CardColorDemons();
  void BgColorDemons();
  void GameLenghtDemons();
  void MercyRuleDemons();
  void GameFlowDemons();
  void DeckLineDemons();
  void CardOrderDemons();
  void GameTypeDemons();
  void SoundDemons();
  void PlayerAvatarCheck();
  void ChangeTheAvatar();
  void ChangeDisplayName();

 private:
  plat::Task Open();
  plat::Task Close();
  plat::Task DeleteQuestion(bool open);
  void Texts();

  plat::Engine& engine_;
  SettingsPopupView view_;
  int& chosenScore_;
  Peers peers_;
  std::unique_ptr<NameField> name_;
  plat::Vec2 midRest_{};
  plat::SequenceId toggle_ = 0;
  bool closing_ = false;
  plat::SequenceId question_ = 0;
  bool questionClosing_ = false;
};

}  // namespace presentation
