/*
 * Builds the element tree of the goals button and the goals popup and stores the pointers in a
 * GoalsView, through which the goals code later reaches them. The two public builders do not
 * depend on each other and fill different fields of the view. BuildGoalsPopup works from the
 * outside in: dimmer, popup frame, header, section buttons, and then the two contents that share
 * one place, filled by BuildRow and BuildTile. Child positions are relative to the parent, so a
 * part moves, scales and hides with its parent. Texts, bars and states get starting values here,
 * and handlers other than the dimmer's are left empty.
 */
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
// canvas, and its 930 units of width fit a 4:3 screen.
constexpr Vec2 kPopupSize{930, 626};
constexpr Vec2 kViewSize{880, 400};
// The view reaches from -295 to 105, which leaves 12 units below the section buttons (150 - 33 =
// 117) and 18 above the popup's lower edge at -313.
constexpr float kViewY = -95;
constexpr Vec2 kRowSize{860, 116};
// Distance from one row's centre to the next: 126 - 116 leaves 10 units between rows, and three
// rows take 2 * 126 + 116 = 368 of the view's 400.
constexpr float kRowGap = 126;
constexpr Vec2 kTileSize{210, 88};
// Centre distances again, leaving 8 units between columns and 6 between rows. Four columns take 3
// * 218 + 210 = 864 of 880 units, and four rows take 3 * 94 + 88 = 370 of 400.
constexpr Vec2 kTileGap{218, 94};

constexpr plat::Color kGold = {1.0f, 0.83f, 0.3f, 1};
constexpr plat::Color kSoft = {0.86f, 0.9f, 1.0f, 1};

// Returns the inner fill image, not the frame, since the fill is what callers change later. The
// fill is 6 units smaller each way, leaving a 3 unit rim: a 204 by 34 bar holds a 198 by 28 fill.
Element* Bar(Element* parent, const std::string& name, Vec2 at, Vec2 size,
             const std::string& back = "Images/Goals/BarBack",
             const std::string& fill = "Images/Goals/BarFill") {
  Element* frame = MakeElement(parent, name + "Frame", at, size, back);
  Element* bar = MakeElement(frame, name, {}, {size.x - 6, size.y - 6}, fill);
  bar->SetFill(0);
  return bar;
}

Element* Button(Element* parent, const std::string& name, Vec2 at, Vec2 size,
                const std::string& sprite, const std::string& label, float fontSize) {
  Element* b = MakeElement(parent, name, at, size, sprite);
  b->MakeButton({});
  // An empty label makes no text child, which lets a caller add a "Txt" of its own with another
  // place or size, as the skip button and the section buttons do.
  if (!label.empty()) MakeText(b, "Txt", {0, 3}, size, label, fontSize, true);
  return b;
}

// A red marker with an exclamation mark, hidden until something waits.
Element* Marker(Element* parent, const std::string& name, Vec2 at, float size) {
  Element* m = MakeElement(parent, name, at, {size, size}, "Images/Goals/Counter");
  MakeText(m, "Txt", {0, 2}, {size, size}, "!", size * 0.7f, true);
  m->SetActive(false);
  return m;
}

// Returns its argument so that it can wrap a MakeText call. The text then starts at the box's left
// edge: a 380 wide box centred at -110 starts at -300.
Element* Left(Element* e) {
  e->SetTextAlign(plat::TextAlign::Left);
  return e;
}

// Slot 0 is the top row: the slots 0, 1 and 2 get y = 126, 0 and -126, which centres the three
// rows in the content.
void BuildRow(Element* content, int slot, GoalRowView& row) {
  float y = kRowGap - kRowGap * static_cast<float>(slot);
  std::string name = std::string("Goal") + SlotLetter(slot);
  Element* r = MakeElement(content, name, {0, y}, kRowSize, "Images/Goals/GoalRow");
  row.row = r;
  row.kindIcon = MakeElement(r, "KindIcon", {-372, 0}, {84, 84}, "Images/Goals/KindBids");
  row.titleTxt = Left(MakeText(r, "TitleTxt", {-110, 32}, {380, 38}, "", 28, true));
  row.titleSubTxt = Left(MakeText(r, "TitleSubTxt", {-110, 2}, {380, 28}, "", 21));
  row.titleSubTxt->SetTextColor(kSoft);
  row.filledBar = Bar(r, "FilledBar", {-110, -34}, {380, 32});
  row.barProcess = MakeText(r, "BarProcess", {-110, -33}, {380, 32}, "0/0", 22, true);
  row.rewardTxt = MakeText(r, "RewardTxt", {190, 2}, {130, 48}, GoalRewardText(slot), 34, true);
  row.rewardTxt->SetTextColor(kGold);

  // The three state groups lie on the same spot, so just one of them should be active at a time. A
  // new row starts in state A, with B and C switched off below.
  constexpr Vec2 kStateAt{338, 0};
  row.goalStateA = MakeElement(r, "GoalStateA", kStateAt, {170, 70});
  MakeElement(row.goalStateA, "InProgress", {-44, 0}, {62, 62}, "Images/Goals/InProgress");
  row.skipButton =
      Button(row.goalStateA, "SkipButton", {44, 8}, {62, 62}, "Images/Goals/SkipButton", "", 0);
  MakeText(row.skipButton, "Txt", {0, -42}, {90, 26}, "Skip", 20, true);
  row.goalStateB = MakeElement(r, "GoalStateB", kStateAt, {170, 70});
  row.claimButton =
      Button(row.goalStateB, "ClaimButton", {}, {164, 64}, "Images/Goals/ClaimButton", "Claim", 28);
  row.goalStateC = MakeElement(r, "GoalStateC", kStateAt, {170, 70});
  MakeElement(row.goalStateC, "Tick", {-48, 0}, {56, 56}, "Images/Goals/Tick");
  MakeText(row.goalStateC, "Txt", {24, 2}, {110, 44}, "Done", 26, true)->SetTextColor(kGold);
  row.goalStateB->SetActive(false);
  row.goalStateC->SetActive(false);
}

// The section picks the column and the index picks the row, both centred around 0. Section 0 with
// index 0 lands at (-327, 141), and section 3 with index 3 at (327, -141).
void BuildTile(Element* content, int section, int index, BadgeTileView& t) {
  char letter = kBadgeLetters[section];
  // Badge numbers count from 1 in codes, titles and images, while the view's arrays count from 0.
  int number = index + 1;
  Vec2 at{(static_cast<float>(section) - 1.5f) * kTileGap.x,
          (1.5f - static_cast<float>(index)) * kTileGap.y};
  Element* tile = MakeElement(content, "Badge" + BadgeCode(letter, number), at, kTileSize,
                              "Images/Goals/LockedTile");
  t.tile = tile;
  constexpr Vec2 kPicture{-62, 0};
  t.highlight = MakeElement(tile, "Highlight", kPicture, {110, 110}, "Images/Goals/Glow");
  t.highlight->SetActive(false);
  t.badgeContainer = MakeElement(tile, "BadgeContainer", kPicture, {72, 72});
  t.badgeIcon =
      MakeElement(t.badgeContainer, "BadgeIcon", {}, {72, 72}, BadgeImage(letter, number));
  // A tile starts out locked: the lock icon and the bar cover show, while the badge, its glow, the
  // tap hint and the tick are off.
  t.badgeContainer->SetActive(false);
  t.lockIcon = MakeElement(tile, "LockIcon", kPicture, {68, 68}, "Images/Goals/LockBase");
  MakeElement(t.lockIcon, "Icon", {}, {44, 44}, "Images/Goals/LockIcon")
      ->SetImageColor({1, 1, 1, 0.45f});
  t.tapTo = MakeElement(tile, "TapTo", {-40, -24}, {40, 40}, "Images/Goals/TapHint");
  t.tapTo->SetActive(false);
  t.titleTxt =
      MakeText(tile, "TitleTxt", {36, 20}, {140, 32}, BadgeTitle(letter, number), 20, true);
  t.filledBar = Bar(tile, "FilledBar", {36, -18}, {124, 28}, "Images/Goals/BadgeBarBack",
                    "Images/Goals/BadgeBarFill");
  t.barCover = MakeElement(tile, "BarCover", {36, -18}, {124, 28}, "Images/Goals/BarCover");
  t.processTxt = MakeText(tile, "ProcessTxt", {36, -17}, {124, 28}, "", 20, true);
  t.barTick = MakeElement(tile, "BarTick", {36, -18}, {34, 34}, "Images/Goals/Tick");
  t.barTick->SetActive(false);
}

// A section button: its image, its cover behind and its text.
Element* SectionButton(Element* popup, const std::string& name, Vec2 at, const std::string& icon,
                       const std::string& label, Element*& img, Element*& cover, Element*& txt) {
  constexpr Vec2 kSize{340, 66};
  Element* b = Button(popup, name, at, kSize, "Images/Goals/SectionButton", "", 0);
  // The image, cover and text go back through the reference parameters because SectionLook tints
  // each of them separately.
  cover = MakeElement(b, "Cover", {}, kSize, "Images/Goals/SectionCover");
  img = MakeElement(b, "Img", {-124, 0}, {48, 48}, icon);
  txt = MakeText(b, "Txt", {24, 2}, {240, 50}, label, 28, true);
  return b;
}

}  // namespace

void BuildGoalsButton(Element* canvas, Vec2 at, GoalsView& view) {
  Element* button =
      MakeElement(canvas, goals_names::kGoalsButton, at, {96, 96}, "Images/Goals/GoalsButton");
  button->MakeButton({});
  view.goalsButton = button;
  // The marker is a child of the button and sits over its corner: 34 + 20 = 54 reaches 6 units
  // past the button's half width of 48.
  view.goalsCounter = Marker(button, "GoalsCounter", {34, 34}, 40);
}

void BuildGoalsPopup(Element* canvas, GoalsView& v) {
  // The dimmer is a sibling of the popup, not a child, so it keeps its size while the popup's
  // scale is animated. It must therefore be shown and hidden on its own.
  Element* black =
      MakeElement(canvas, goals_names::kGoalsBlack, {}, {4000, 2000}, "Images/UI/Black");
  black->SetImageAlpha(0.7f);
  // The dimmer swallows taps so the table under the open popup cannot be played.
  black->SetOnTouch([] {});
  black->SetActive(false);
  v.goalsBlack = black;

  Element* popup =
      MakeElement(canvas, goals_names::kGoalsPopup, {0, 0}, kPopupSize, "Images/Goals/Popup");
  v.goalsPopup = popup;
  v.popupIcon = MakeElement(popup, "PopupIcon", {0, 290}, {116, 116}, "Images/Goals/PopupIcon");
  v.popupTitle = MakeText(popup, "PopupTitle", {-22, 228}, {340, 50}, "Daily Goals", 32, true);
  v.closeButton =
      Button(popup, "CloseButton", {436, 286}, {64, 64}, "Images/UI/CloseButton", "", 0);

  Element* calendar =
      MakeElement(popup, "Calendar", {-392, 226}, {88, 88}, "Images/Goals/Calendar");
  v.currentMonth = MakeText(calendar, "CurrentMonth", {0, 27}, {88, 30}, "", 20, true);
  v.currentDay = MakeText(calendar, "CurrentDay", {0, -12}, {88, 48}, "", 36, true);
  v.currentDay->SetTextColor({0.15f, 0.18f, 0.3f, 1});

  v.starIcon = MakeElement(popup, "StarIcon", {-300, 226}, {60, 60}, "Images/Goals/Star");
  v.starCountTxt = Left(MakeText(popup, "StarCountTxt", {-222, 224}, {90, 46}, "0", 34, true));

  // The bar ends at 264 + 102 = 366 and the next level's circle starts at 398 - 28 = 370, so
  // widening either one closes the 4 unit gap.
  v.levelBar = Bar(popup, "LevelBar", {264, 226}, {204, 34});
  v.currentResult = MakeText(popup, "CurrentResult", {264, 227}, {204, 34}, "0/100", 22, true);
  Element* next = MakeElement(popup, "NextLevel", {398, 226}, {56, 56}, "Images/UI/RoundButton");
  v.nextLevel = MakeText(next, "Txt", {0, 2}, {58, 58}, "1", 26, true);

  v.dailyButton =
      SectionButton(popup, "DailyButton", {-196, 150}, "Images/Goals/DailyIcon", "Daily Goals",
                    v.dailyButtonImg, v.dailyButtonCover, v.dailyButtonTxt);
  v.achievementButton = SectionButton(
      popup, "AchievementButton", {196, 150}, "Images/Goals/AchievementIcon", "Achievements",
      v.achievementButtonImg, v.achievementButtonCover, v.achievementButtonTxt);
  // The markers need the section buttons as parents, so they come after both of them.
  v.dailyCounter = Marker(v.dailyButton, "DailyCounter", {160, 26}, 36);
  v.achievementCounter = Marker(v.achievementButton, "AchievementCounter", {160, 26}, 36);

  Element* view = MakeElement(popup, "MidMainContainer", {0, kViewY}, kViewSize);
  v.midMainContainer = view;
  v.midContentA = MakeElement(view, "MidContentA", {}, kViewSize);
  v.midContentB = MakeElement(view, "MidContentB", {}, kViewSize);
  for (int slot = 0; slot < kSlotCount; ++slot)
    BuildRow(v.midContentA, slot, v.goal[slot]);
  for (int s = 0; s < kBadgeSections; ++s)
    for (int i = 0; i < kBadgesPerSection; ++i)
      BuildTile(v.midContentB, s, i, v.badges[s][i]);
  // Both contents start hidden, matching a popup with no section chosen; the section methods then
  // show one and hide the other.
  v.midContentA->SetActive(false);
  v.midContentB->SetActive(false);
  popup->SetActive(false);
}

}  // namespace progress
