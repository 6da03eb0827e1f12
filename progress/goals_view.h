#pragma once

#include <array>

#include "platform/element.h"
#include "progress/badge_rules.h"
#include "progress/goal_rules.h"

namespace progress {

// The elements of one goal row, as the scene supplies them.
struct GoalRowView {
  plat::Element* row = nullptr;  // springs in when the daily section shows
  plat::Element* titleTxt = nullptr;
  plat::Element* titleSubTxt = nullptr;
  plat::Element* filledBar = nullptr;  // a filled image, 0..1
  plat::Element* barProcess = nullptr;
  plat::Element* goalStateA = nullptr;  // in progress
  plat::Element* goalStateB = nullptr;  // ready to claim; holds the claim button
  plat::Element* goalStateC = nullptr;  // claimed
  plat::Element* skipButton = nullptr;
  plat::Element* claimButton = nullptr;
  plat::Element* rewardTxt = nullptr;  // "+60", "+150", "+300"
  plat::Element* kindIcon = nullptr;   // the symbol of the goal's kind
};

// The elements of one badge tile.
struct BadgeTileView {
  plat::Element* tile = nullptr;      // the tile's own image and its button
  plat::Element* lockIcon = nullptr;  // with a child "Icon"
  plat::Element* badgeContainer = nullptr;
  plat::Element* badgeIcon = nullptr;
  plat::Element* filledBar = nullptr;
  plat::Element* barCover = nullptr;
  plat::Element* barTick = nullptr;
  plat::Element* tapTo = nullptr;
  plat::Element* processTxt = nullptr;
  plat::Element* titleTxt = nullptr;
  plat::Element* highlight = nullptr;
};

// The sixteen tiles: sections in the order tricks, goals, wins, nils (bidsSection, goalsSection,
// winsSection, nilsSection), badge 1 first in each.
using BadgeSectionsView = std::array<std::array<BadgeTileView, kBadgesPerSection>, kBadgeSections>;

// The elements of the goals popup and of the goals button on the table.
struct GoalsView {
  plat::Element* goalsButton = nullptr;
  plat::Element* goalsCounter = nullptr;  // the marker on the goals button
  plat::Element* goalsBlack = nullptr;    // the dimmer
  plat::Element* goalsPopup = nullptr;
  plat::Element* closeButton = nullptr;
  plat::Element* midMainContainer = nullptr;  // the scroll view
  plat::Element* midContentA = nullptr;       // daily goals
  plat::Element* midContentB = nullptr;       // achievements
  plat::Element* popupIcon = nullptr;
  plat::Element* popupTitle = nullptr;
  plat::Element* starIcon = nullptr;
  plat::Element* starCountTxt = nullptr;
  plat::Element* levelBar = nullptr;
  plat::Element* currentResult = nullptr;
  plat::Element* nextLevel = nullptr;
  plat::Element* dailyButton = nullptr;
  plat::Element* dailyButtonImg = nullptr;
  plat::Element* dailyButtonCover = nullptr;
  plat::Element* dailyButtonTxt = nullptr;
  plat::Element* achievementButton = nullptr;
  plat::Element* achievementButtonImg = nullptr;
  plat::Element* achievementButtonCover = nullptr;
  plat::Element* achievementButtonTxt = nullptr;
  plat::Element* dailyCounter = nullptr;
  plat::Element* achievementCounter = nullptr;
  plat::Element* currentMonth = nullptr;
  plat::Element* currentDay = nullptr;
  // goalA, goalB, goalC with their claim buttons (claimAButton .. claimCButton).
  std::array<GoalRowView, kSlotCount> goal{};
  BadgeSectionsView badges{};
};

}  // namespace progress
