/*
 * Builds the element trees of three popups under one canvas, for the settings, the delete question
 * and the avatars, and returns pointers to the parts the popup code works with. Small helpers make
 * the repeated parts; the builder places them by fixed local coordinates and gives them their
 * first texts and pictures. The child names are a contract, since SettingsPopup finds "Txt",
 * "Icon", "SubTxt" and "NameInput" by path. Buttons get empty handlers here, and SettingsPopup
 * binds the real ones for its own. The popups and their backdrops start inactive.
 */
#include "presentation/settings_scene.h"

#include <string>

#include "presentation/scene_kit.h"
#include "presentation/settings_rules.h"

namespace presentation {

namespace {

using plat::Element;
using plat::Vec2;

const std::string kBig = "Images/BigSetting/";
const std::string kIcons = "Images/BigSetting/Icons/";
const plat::Color kLabel = plat::Color::Rgb255(200, 214, 236);

// The popups rest at scale 1.5, so their local units are two thirds of the canvas's; texts of
// 20 local units are 30 high on screen.
constexpr float kRowText = 20;
constexpr Vec2 kRowSize{420, 56};

// One row: a strip with its label on the left, its value text in the middle and its picture in
// the well on the right; the whole strip steps the option.
Element* MakeRow(Element* parent, const char* name, Vec2 at, const char* label, bool valueText) {
  // Measured from the centre, the label spans -200 to 30, the value 0 to 150 and the picture 155
  // to 201, inside the strip's 210 on either side.
  Element* row = MakeElement(parent, name, at, kRowSize, kBig + "Row");
  Element* sub = MakeText(row, "SubTxt", {-85, 0}, {230, 40}, label, kRowText, true);
  sub->SetTextAlign(plat::TextAlign::Left);
  sub->SetTextColor(kLabel);
  // A row without "Txt" shows its value by picture alone, as the mercy rule does.
  if (valueText) {
    Element* txt = MakeText(row, "Txt", {75, 0}, {150, 40}, "", kRowText, true);
    txt->SetTextAlign(plat::TextAlign::Right);
  }
  // No picture yet: a content refresh sets it from the stored value, except for the game length,
  // whose picture the builder sets.
  MakeElement(row, "Icon", {178, 0}, {46, 46});
  row->MakeButton({});
  return row;
}

}  // namespace

Element* MakeBackdrop(Element* canvas, const char* name) {
  Element* black = MakeElement(canvas, name, {}, {4000, 2000}, "Images/UI/Black");
  black->SetImageAlpha(0.7f);
  // The handler does nothing, so a tap on the dark area does not close the popup.
  black->SetOnTouch([] {});
  black->SetActive(false);
  return black;
}

Element* MakeCaptioned(Element* parent, const char* name, Vec2 at, Vec2 size, const char* sprite,
                       const char* caption, float fontSize) {
  Element* b = MakeElement(parent, name, at, size, sprite);
  b->MakeButton({});
  // The caption box is a little smaller than the button: 200 by 64 leaves 188 by 56 for the text.
  MakeText(b, "Txt", {0, 2}, {size.x - 12, size.y - 8}, caption, fontSize, true);
  return b;
}

SettingsElements BuildSettingsPopups(Element* canvas) {
  SettingsElements out;
  SettingsPopupView& v = out.settings;
  v.settingBlack = MakeBackdrop(canvas, "settingBlack");
  // At the resting scale of 1.5 its 940 by 660 become 1410 by 990 canvas units.
  Element* popup = MakeElement(canvas, "settingPopup", {}, {940, 660}, kBig + "Popup");
  v.settingPopup = popup;
  v.settingIcon = MakeElement(popup, "SettingIcon", {-130, 282}, {72, 72}, kIcons + "Settings");
  v.settingTitle = MakeText(popup, "SettingTitle", {40, 282}, {300, 44}, "Settings", 32, true);
  Element* mid = MakeElement(popup, "settingsMidContent", {0, 0}, {900, 560});
  v.settingsMidContent = mid;

  // The player: avatar (a tap steps it), the avatar popup's button, the name field, the sound.
  v.playerAvatar = MakeElement(mid, "playerAvatar", {-370, 200}, {104, 104}, AvatarPicture("1"));
  v.avatarButton = MakeElement(mid, "avatarButton", {-300, 160}, {48, 48}, kIcons + "Avatar");
  v.avatarButton->MakeButton({});
  Element* name = MakeElement(mid, "playerName", {20, 200}, {560, 90});
  MakeText(name, "SubTxt", {-170, 0}, {200, 40}, "Name", kRowText, true)->SetTextColor(kLabel);
  Element* input = MakeElement(name, "NameInput", {90, 0}, {400, 70}, kBig + "NameField");
  Element* area = MakeElement(input, "Area", {-20, 0}, {330, 56});
  // "You" stands until SettingsContent puts the stored name here as the hint.
  Element* hint = MakeText(area, "Placeholder", {}, {330, 50}, "You", 24);
  hint->SetTextAlign(plat::TextAlign::Left);
  hint->SetTextColor(plat::Color::Rgb255(140, 150, 170));
  Element* typed = MakeText(area, "Txt", {}, {330, 50}, "", 24, true);
  typed->SetTextAlign(plat::TextAlign::Left);
  typed->SetTextColor(plat::Color::Rgb255(40, 44, 60));
  MakeElement(area, "Caret", {170, 0}, {4, 40}, "Images/UI/White")->SetActive(false);
  v.playerName = name;
  // The button has no sprite of its own; SoundDemons finds the "Icon" child and changes that.
  v.soundButton = MakeElement(mid, "soundButton", {380, 200}, {96, 96});
  v.soundButton->MakeButton({});
  MakeElement(v.soundButton, "Icon", {}, {96, 96}, kIcons + "SoundOn");

  // The option rows in two columns.
  const float left = -222, right = 222;
  // Rows are 56 high and 66 apart, leaving a gap of 10: y(0) is 110, y(1) is 44 and y(4) is -154.
  auto y = [](int i) { return 110.0f - 66.0f * static_cast<float>(i); };
  Element* styleRow = MakeElement(mid, "CardStyleRow", {left, y(0)}, kRowSize, kBig + "Row");
  Element* styleLabel =
      MakeText(styleRow, "SubTxt", {-85, 0}, {230, 40}, "Card Style", kRowText, true);
  styleLabel->SetTextAlign(plat::TextAlign::Left);
  styleLabel->SetTextColor(kLabel);
  // The picture itself is the view's cardStyle, so SettingsPopup sets the sprite and binds the
  // press on it; that is why this row is not made with MakeRow.
  v.cardStyle = MakeElement(styleRow, "cardStyle", {176, 0}, {34, 48}, kIcons + "NewCard");
  v.cardColor = MakeRow(mid, "cardColor", {left, y(1)}, "Card Color", true);
  v.backgroundColor = MakeRow(mid, "backgroundColor", {left, y(2)}, "Background Color", true);
  v.cardOrder = MakeRow(mid, "cardOrder", {left, y(3)}, "Card Order", true);
  v.deckLine = MakeRow(mid, "deckLine", {left, y(4)}, "Deck Line", true);
  v.gameType = MakeRow(mid, "gameType", {right, y(0)}, "Game Type", true);
  v.gameLenght = MakeRow(mid, "gameLenght", {right, y(1)}, "Game Length", true);
  // Set here because ShowGameLenght returns no picture for this row.
  v.gameLenght->Find("Icon")->SetSprite(kIcons + "GameLength");
  // The number on the picture: "Txt" is its shadow, a little lower, and "Sub" the light copy.
  Element* points =
      MakeText(v.gameLenght->Find("Icon"), "Txt", {1, -10}, {46, 22}, "250", 19, true);
  points->SetTextColor({0, 0, 0, 0.45f});
  // "Sub" is placed relative to "Txt": {1, -10} plus {-1, 1} puts it at {0, -9} on the picture.
  // GameLenghtDemons replaces both texts.
  MakeText(points, "Sub", {-1, 1}, {46, 22}, "250", 19, true);
  v.mercyRule = MakeRow(mid, "mercyRule", {right, y(2)}, "Game End -200", false);
  v.gameFlow = MakeRow(mid, "gameFlow", {right, y(3)}, "Game Flow", true);

  // The buttons along the bottom.
  const Vec2 button{200, 64};
  // The two buttons take the place of a fifth right-hand row: centred at 112 and 332 and 200 wide,
  // they cover 12 to 432, the same span as the rows above.
  v.privacyPolicy = MakeCaptioned(mid, "privacyPolicy", {right - 110, y(4)}, button,
                                  "Images/BigSetting/PrivacyButton", "Privacy Policy", 20);
  v.deleteData = MakeCaptioned(mid, "deleteData", {right + 110, y(4)}, button,
                               "Images/BigSetting/DeleteButton", "Delete Data", 20);
  v.cancel = MakeCaptioned(mid, "cancel", {-130, -250}, {220, 70}, "Images/BigSetting/ResetButton",
                           "Reset", 26);
  v.apply = MakeCaptioned(mid, "apply", {130, -250}, {220, 70}, "Images/BigSetting/ApplyButton",
                          "Apply", 26);
  popup->SetActive(false);

  // The delete-data question, above the settings popup.
  v.deleteBlack = MakeBackdrop(canvas, "deleteBlack");
  Element* question =
      MakeElement(canvas, "deletePopup", {}, {900, 520}, "Images/SmallSetting/QuestionPopup");
  v.deletePopup = question;
  v.deleteTxt = MakeText(question, "DeleteTxt", {0, 70}, {780, 180}, kDeleteDataQuestion, 40, true);
  v.deleteYes = MakeCaptioned(question, "DeleteYes", {-170, -150}, {300, 110},
                              "Images/SmallSetting/YesButton", "Yes", 40);
  v.deleteNo = MakeCaptioned(question, "DeleteNo", {170, -150}, {300, 110},
                             "Images/SmallSetting/NoButton", "No", 40);
  question->SetActive(false);

  // The avatar popup: a grid of nine by four tiles.
  AvatarPopupView& a = out.avatars;
  a.avatarBlack = MakeBackdrop(canvas, "avatarBlack");
  Element* apop = MakeElement(canvas, "avatarPopup", {}, {900, 640}, kBig + "AvatarPopup");
  a.avatarPopup = apop;
  a.avatarIcon = MakeElement(apop, "AvatarIcon", {-120, 272}, {64, 64}, kIcons + "Avatar");
  a.avatarTitle = MakeText(apop, "AvatarTitle", {40, 272}, {300, 44}, "Avatars", 32, true);
  Element* amid = MakeElement(apop, "avatarMidContent", {0, 0}, {860, 540});
  a.avatarMidContent = amid;
  // Numbers run row by row, and tiles[i] is avatar i + 1: i = 10 is column 1, row 1, so "11" at
  // {-276, 78}. The four rows hold exactly 36; a fifth would be centred at -198 and run into the
  // Apply button, whose top edge is at -197.
  for (int i = 0; i < kAvatarCount; ++i) {
    int col = i % 9, row = i / 9;
    Vec2 at{-368.0f + 92.0f * static_cast<float>(col), 170.0f - 92.0f * static_cast<float>(row)};
    std::string number = std::to_string(i + 1);
    Element* tile = MakeElement(amid, number, at, {86, 86}, kBig + "AvatarTile");
    Element* mask = MakeElement(tile, "Mask", {}, {72, 72}, kBig + "AvatarMask");
    MakeElement(mask, "Avatar", {}, {70, 70}, AvatarPicture(number));
    MakeElement(tile, "Selected", {}, {86, 86}, kBig + "AvatarSelected")->SetActive(false);
    a.tiles.push_back(tile);
  }
  a.applyPress = MakeCaptioned(amid, "AvatarApply", {0, -235}, {240, 76},
                               "Images/BigSetting/ApplyButton", "Apply", 28);
  // applyPress is the button, applyButton its caption text.
  a.applyButton = a.applyPress->Find("Txt");
  apop->SetActive(false);
  return out;
}

}  // namespace presentation
