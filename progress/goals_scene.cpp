#include "progress/goals_scene.h"

#include <functional>
#include <string>

#include "presentation/scene_kit.h"
#include "progress/badge_rules.h"
#include "progress/goal_rules.h"

namespace progress {

namespace {

using plat::Element;
using plat::Vec2;
using presentation::MakeElement;
using presentation::MakeText;

// The popup's layout in its own units; it rests at scale 1.5, so 20 units read as 30 on the
// canvas.
constexpr Vec2 kPopupSize{660, 640};
constexpr Vec2 kViewSize{620, 420};
constexpr float kViewY = -95;
constexpr Vec2 kRowSize{600, 124};
constexpr float kRowGap = 138;
constexpr Vec2 kTileSize{148, 100};
constexpr Vec2 kTileGap{154, 104};

constexpr plat::Color kGold = {1.0f, 0.83f, 0.3f, 1};
constexpr plat::Color kSoft = {0.86f, 0.9f, 1.0f, 1};
constexpr plat::Color kMarkerRed = {0.93f, 0.22f, 0.25f, 1};

Element* Bar(Element* parent, const std::string& name, Vec2 at, Vec2 size) {
  Element* frame = MakeElement(parent, name + "Frame", at, size, "Images/UI/BarFrame");
  Element* fill = MakeElement(frame, name, {}, {size.x - 8, size.y - 8}, "Images/UI/BarFill");
  fill->SetFill(0);
  return fill;
}

Element* Button(Element* parent, const std::string& name, Vec2 at, Vec2 size,
                const std::string& sprite, const std::string& label, float fontSize) {
  Element* b = MakeElement(parent, name, at, size, sprite);
  b->MakeButton({});
  if (!label.empty()) MakeText(b, "Txt", {0, 3}, size, label, fontSize, true);
  return b;
}

// A red marker with an exclamation mark, hidden until something waits.
Element* Marker(Element* parent, const std::string& name, Vec2 at, float size) {
  Element* m = MakeElement(parent, name, at, {size, size}, "Images/UI/WhiteCircle");
  m->SetImageColor(kMarkerRed);
  MakeText(m, "Txt", {0, 2}, {size, size}, "!", size * 0.7f, true);
  m->SetActive(false);
  return m;
}

Element* Left(Element* e) {
  e->SetTextAlign(plat::TextAlign::Left);
  return e;
}

void BuildRow(Element* content, int slot, GoalRowView& row) {
  float y = kRowGap - kRowGap * static_cast<float>(slot);
  std::string name = std::string("Goal") + SlotLetter(slot);
  Element* r = MakeElement(content, name, {0, y}, kRowSize, "Images/Goals/GoalRow");
  row.row = r;
  MakeElement(r, "SlotBadge", {-252, 0}, {72, 72}, "Images/UI/WhiteCircle")
      ->SetImageColor({0.16f, 0.28f, 0.55f, 1});
  MakeText(r, "SlotTxt", {-252, 2}, {72, 72}, std::string(1, SlotLetter(slot)), 40, true);
  row.titleTxt = Left(MakeText(r, "TitleTxt", {-40, 34}, {340, 36}, "", 28, true));
  row.titleSubTxt = Left(MakeText(r, "TitleSubTxt", {-40, 4}, {340, 28}, "", 20));
  row.titleSubTxt->SetTextColor(kSoft);
  row.filledBar = Bar(r, "FilledBar", {-40, -34}, {340, 32});
  row.barProcess = MakeText(r, "BarProcess", {-40, -34}, {340, 32}, "0/0", 21, true);
  row.rewardTxt = MakeText(r, "RewardTxt", {212, 32}, {150, 40}, GoalRewardText(slot), 30, true);
  row.rewardTxt->SetTextColor(kGold);

  row.goalStateA = MakeElement(r, "GoalStateA", {212, -24}, {150, 60});
  row.skipButton =
      Button(row.goalStateA, "SkipButton", {}, {140, 54}, "Images/UI/Button", "Skip", 24);
  row.goalStateB = MakeElement(r, "GoalStateB", {212, -24}, {150, 60});
  row.claimButton =
      Button(row.goalStateB, "ClaimButton", {}, {150, 58}, "Images/UI/ButtonGreen", "Claim", 26);
  row.goalStateC = MakeElement(r, "GoalStateC", {212, -24}, {150, 60});
  MakeElement(row.goalStateC, "Tick", {-46, 0}, {50, 50}, "Images/Goals/Tick");
  MakeText(row.goalStateC, "Txt", {22, 2}, {100, 40}, "Done", 24, true)->SetTextColor(kGold);
  row.goalStateB->SetActive(false);
  row.goalStateC->SetActive(false);
}

void BuildTile(Element* content, int section, int index, BadgeTileView& t) {
  char letter = kBadgeLetters[section];
  int number = index + 1;
  Vec2 at{(static_cast<float>(section) - 1.5f) * kTileGap.x,
          (1.5f - static_cast<float>(index)) * kTileGap.y};
  Element* tile = MakeElement(content, "Badge" + BadgeCode(letter, number), at, kTileSize,
                              "Images/Goals/LockedTile");
  t.tile = tile;
  t.highlight = MakeElement(tile, "Highlight", {-40, 14}, {96, 96}, "Images/Goals/Glow");
  t.highlight->SetActive(false);
  t.badgeContainer = MakeElement(tile, "BadgeContainer", {-40, 14}, {64, 64});
  t.badgeIcon =
      MakeElement(t.badgeContainer, "BadgeIcon", {}, {64, 64}, BadgeImage(letter, number));
  t.badgeContainer->SetActive(false);
  t.lockIcon = MakeElement(tile, "LockIcon", {-40, 14}, {60, 60}, "Images/UI/WhiteCircle");
  t.lockIcon->SetImageColor({0.1f, 0.14f, 0.26f, 0.85f});
  MakeElement(t.lockIcon, "Icon", {}, {44, 44}, "Images/Goals/Lock")
      ->SetImageColor({0.75f, 0.78f, 0.85f, 0.6f});
  t.titleTxt = MakeText(tile, "TitleTxt", {30, 24}, {84, 50}, BadgeTitle(letter, number), 20, true);
  t.tapTo = MakeText(tile, "TapTo", {30, -6}, {84, 26}, "TAP!", 20, true);
  t.tapTo->SetTextColor(kGold);
  t.tapTo->SetActive(false);
  t.filledBar = Bar(tile, "FilledBar", {0, -32}, {134, 28});
  t.barCover = MakeElement(tile, "BarCover", {0, -32}, {134, 28}, "Images/UI/BarFrame");
  t.barCover->SetImageAlpha(0.35f);
  t.processTxt = MakeText(tile, "ProcessTxt", {0, -32}, {134, 28}, "", 20, true);
  t.barTick = MakeElement(tile, "BarTick", {0, -32}, {34, 34}, "Images/Goals/Tick");
  t.barTick->SetActive(false);
}

// A section button: its image, its cover behind and its text.
Element* SectionButton(Element* popup, const std::string& name, Vec2 at, const std::string& icon,
                       const std::string& label, Element*& img, Element*& cover, Element*& txt) {
  Element* b = Button(popup, name, at, {290, 64}, "Images/UI/Button", "", 0);
  cover = MakeElement(b, "Cover", {}, {282, 56}, "Images/UI/White");
  img = MakeElement(b, "Img", {-104, 0}, {46, 46}, icon);
  txt = MakeText(b, "Txt", {26, 2}, {200, 48}, label, 26, true);
  return b;
}

}  // namespace

void BuildGoalsButton(Element* canvas, Vec2 at, GoalsView& view) {
  Element* button =
      MakeElement(canvas, goals_names::kGoalsButton, at, {96, 96}, "Images/UI/RoundButton");
  button->MakeButton({});
  MakeElement(button, "Icon", {0, 0}, {62, 62}, "Images/Goals/GoalsIcon");
  view.goalsButton = button;
  view.goalsCounter = Marker(button, "GoalsCounter", {34, 34}, 40);
}

void BuildGoalsPopup(Element* canvas, GoalsView& v) {
  Element* black =
      MakeElement(canvas, goals_names::kGoalsBlack, {}, {4000, 2000}, "Images/UI/Black");
  black->SetImageAlpha(0.7f);
  // The dimmer swallows taps so the table under the open popup cannot be played.
  black->SetOnTouch([] {});
  black->SetActive(false);
  v.goalsBlack = black;

  Element* popup = MakeElement(canvas, goals_names::kGoalsPopup, {0, 0}, kPopupSize,
                               "Images/PopupStable/GeneralPopup");
  v.goalsPopup = popup;
  v.popupIcon = MakeElement(popup, "PopupIcon", {0, 318}, {110, 110}, "Images/Goals/GoalsIcon");
  v.popupTitle = MakeText(popup, "PopupTitle", {0, 258}, {420, 50}, "Daily Goals", 36, true);
  v.closeButton =
      Button(popup, "CloseButton", {305, 290}, {64, 64}, "Images/UI/CloseButton", "", 0);

  Element* calendar =
      MakeElement(popup, "Calendar", {-262, 232}, {84, 84}, "Images/Goals/Calendar");
  v.currentMonth = MakeText(calendar, "CurrentMonth", {0, 22}, {84, 30}, "", 20, true);
  v.currentDay = MakeText(calendar, "CurrentDay", {0, -12}, {84, 44}, "", 34, true);
  v.currentDay->SetTextColor({0.15f, 0.18f, 0.3f, 1});

  v.starIcon = MakeElement(popup, "StarIcon", {205, 232}, {58, 58}, "Images/Goals/Star");
  v.starCountTxt = Left(MakeText(popup, "StarCountTxt", {275, 230}, {80, 44}, "0", 32, true));

  v.levelBar = Bar(popup, "LevelBar", {-10, 186}, {380, 34});
  v.currentResult = MakeText(popup, "CurrentResult", {-10, 186}, {380, 34}, "0/100", 22, true);
  Element* next = MakeElement(popup, "NextLevel", {212, 186}, {58, 58}, "Images/UI/RoundButton");
  v.nextLevel = MakeText(next, "Txt", {0, 2}, {58, 58}, "1", 26, true);

  v.dailyButton =
      SectionButton(popup, "DailyButton", {-152, 124}, "Images/Goals/DailyIcon", "Daily Goals",
                    v.dailyButtonImg, v.dailyButtonCover, v.dailyButtonTxt);
  v.achievementButton = SectionButton(
      popup, "AchievementButton", {152, 124}, "Images/Goals/AchievementIcon", "Achievements",
      v.achievementButtonImg, v.achievementButtonCover, v.achievementButtonTxt);
  v.dailyCounter = Marker(v.dailyButton, "DailyCounter", {135, 24}, 34);
  v.achievementCounter = Marker(v.achievementButton, "AchievementCounter", {135, 24}, 34);

  Element* view = MakeElement(popup, "MidMainContainer", {0, kViewY}, kViewSize);
  v.midMainContainer = view;
  v.midContentA = MakeElement(view, "MidContentA", {}, kViewSize);
  v.midContentB = MakeElement(view, "MidContentB", {}, kViewSize);
  for (int slot = 0; slot < kSlotCount; ++slot)
    BuildRow(v.midContentA, slot, v.goal[slot]);
  for (int s = 0; s < kBadgeSections; ++s)
    for (int i = 0; i < kBadgesPerSection; ++i)
      BuildTile(v.midContentB, s, i, v.badges[s][i]);
  v.midContentA->SetActive(false);
  v.midContentB->SetActive(false);
  popup->SetActive(false);
}

}  // namespace progress
