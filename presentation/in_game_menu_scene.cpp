/*
 * Lays out the in-game menu, its leave question and the four seat plates, and returns views that
 * point at the parts. The pictures and texts set here are starting values: InGameSettings and
 * InGamePlayerInfo work on such views and fill in the stored sound state, avatars, names and plate
 * colours. Nothing here reacts to a press, because the buttons are made with empty handlers that
 * the InGameSettings constructor replaces.
 */
#include "presentation/in_game_menu_scene.h"

#include <string>

#include "presentation/scene_kit.h"
#include "presentation/settings_rules.h"
#include "presentation/settings_scene.h"

namespace presentation {

namespace {

using plat::Element;
using plat::Vec2;

const std::string kSmall = "Images/SmallSetting/";

// A caption drawn with its shadow: the caption itself is the shadow, offset down, and its child
// "Sub" the light copy on top of it.
Element* MakeShadowCaption(Element* parent, const char* name, Vec2 size, const char* text,
                           float fontSize) {
  // The child's offset of (-2, 2) cancels the shadow's (2, -2), so the light copy lands at (0, 0)
  // of the parent. Both hold the text, so a change has to reach the caption and its Sub, as
  // SetCaption does in in_game_settings.cpp.
  Element* caption = MakeText(parent, name, {2, -2}, size, text, fontSize, true);
  caption->SetTextColor({0, 0, 0, 0.45f});
  MakeText(caption, "Sub", {-2, 2}, size, text, fontSize, true);
  return caption;
}

}  // namespace

InGameSettingsView BuildInGameMenu(Element* canvas, Vec2 menuButtonAt) {
  InGameSettingsView v;
  v.menuButton = MakeElement(canvas, "MenuButton", menuButtonAt, {90, 90}, kSmall + "MenuButton");
  v.menuButton->MakeButton({});

  v.settingBlack = MakeBackdrop(canvas, "menuBlack");
  Element* menu = MakeElement(canvas, "menuPopup", {}, {640, 500}, kSmall + "MenuPopup");
  v.settingPopup = menu;
  MakeText(menu, "Title", {0, 195}, {400, 60}, "Menu", 44, true);
  v.closeButton = MakeElement(menu, "CloseButton", {275, 205}, {70, 70}, "Images/UI/CloseButton");
  v.closeButton->MakeButton({});
  v.soundButton = MakeElement(menu, "SoundButton", {0, 50}, {150, 150});
  v.soundButtonIcon =
      MakeElement(v.soundButton, "Icon", {}, {150, 150}, kSmall + "SmallSettingSoundOn");
  v.soundButton->MakeButton({});
  MakeText(menu, "SoundLabel", {0, -40}, {300, 40}, "Sound", 30, true);
  // In button units the icon covers x from -135 - 35 = -170 to -100 and the text box from -100 to
  // 180, so they meet without overlapping.
  v.leaveButton = MakeElement(menu, "LeaveButton", {0, -150}, {400, 118}, kSmall + "LeaveButton");
  v.leaveButton->MakeButton({});
  MakeElement(v.leaveButton, "Icon", {-135, 0}, {70, 70}, kSmall + "LeaveIcon");
  MakeText(v.leaveButton, "Txt", {40, 2}, {280, 60}, "Leave Game", 34, true);
  // MenuOpen and Flip judge the state by whether the popup shows, so it must start hidden for the
  // first press to open it.
  menu->SetActive(false);

  v.questionBlack = MakeBackdrop(canvas, "questionBlack");
  Element* question =
      MakeElement(canvas, "questionPopup", {}, {860, 500}, kSmall + "QuestionPopup");
  v.questionPopup = question;
  v.questionTxt = MakeText(question, "QuestionTxt", {0, 70}, {760, 200},
                           "Are You Sure You Want to Leave The Game?", 44, true);
  v.yesButton =
      MakeElement(question, "QuestionYesButton", {-180, -140}, {300, 112}, kSmall + "YesButton");
  v.yesButton->MakeButton({});
  v.questionYes = MakeShadowCaption(v.yesButton, "questionYes", {280, 90}, "Yes", 40);
  v.noButton =
      MakeElement(question, "QuestionNoButton", {180, -140}, {300, 112}, kSmall + "NoButton");
  v.noButton->MakeButton({});
  v.questionNo = MakeShadowCaption(v.noButton, "questionNo", {280, 90}, "No", 40);
  question->SetActive(false);
  return v;
}

PlayerInfoView BuildSeatPlates(Element* canvas, const std::array<Vec2, 4>& at) {
  PlayerInfoView v;
  static const char* const kLetters[] = {"A", "B", "C", "D"};
  for (int seat = 0; seat < 4; ++seat) {
    std::string letter = kLetters[seat];
    // The team plate is a placeholder; SetTeamColors replaces it according to the game mode.
    Element* plate = MakeElement(canvas, "Player" + letter + "Team", at[seat], kPlateSize,
                                 PlatePicture(seat, "team"));
    v.playerTeam[seat] = plate;
    v.playerAvatar[seat] =
        MakeElement(plate, "Player" + letter + "Avatar", {0, 15}, {86, 86}, AvatarPicture("1"));
    // The name may be wider than the plate: a long one runs over its sides rather than shrink.
    v.playerName[seat] = MakeText(plate, "Player" + letter + "Name", {0, -48}, {220, 32},
                                  seat == 0 ? "You" : "", 28, true);
  }
  return v;
}

}  // namespace presentation
