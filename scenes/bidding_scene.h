#pragma once

#include "platform/engine.h"

namespace scenes {

// Names of the elements that the bidding side of the table adds under the canvas, so that the
// table scene, the headless runner and the tests can find them with Element::Find.
namespace bidding_names {
inline constexpr const char* kBiddingPopup = "BiddingPopup";
// Children of the popup: bid buttons are "BidButton0" .. "BidButton13" (each with a "Txt").
inline constexpr const char* kBidButtonPrefix = "BidButton";
inline constexpr const char* kTitleTxt = "TitleTxt";
inline constexpr const char* kHintButton = "HintButton";
inline constexpr const char* kConfirmButton = "ConfirmButton";
inline constexpr const char* kBiddingWarning = "BiddingWarning";
inline constexpr const char* kBiddingTopIcon = "BiddingTopIcon";
// Table elements, one per seat, suffixed A..D: "BidBubbleA" (with "Txt"), "BidIndicatorA",
// "BidSuccessA", "NilMarkA" (with "Txt" and the failed-nil mark "NilFail" inside).
inline constexpr const char* kBidBubblePrefix = "BidBubble";
inline constexpr const char* kBidIndicatorPrefix = "BidIndicator";
inline constexpr const char* kBidSuccessPrefix = "BidSuccess";
inline constexpr const char* kNilMarkPrefix = "NilMark";
inline constexpr const char* kNilFail = "NilFail";
// The minimal team scoreboard: "Scoreboard" with "TeamAScoreTxt", "TeamAPointTxt",
// "TeamBScoreTxt" and "TeamBPointTxt".
inline constexpr const char* kScoreboard = "Scoreboard";
}  // namespace bidding_names

struct TableBinding;

// Makes every element of the bidding side (bidding popup with its fourteen bid buttons, hint and
// confirm buttons, warning line and top icon; the four bid bubbles, bid indicators, success
// marks, nil marks and failed-nil marks; the hand-layout popup) under the canvas at their places
// in the table's layout, with seat A at the bottom, B on the right, C at the top and D on the
// left, binds them in `table`, and adds BiddingManager, NilManager, ScoreManager,
// ScoreboardManager and the binding of the hand-layout popup to GeneralGameSettings to the
// scene. Call it after the table's own elements so that the popups are drawn above the cards.
void BuildBiddingElements(plat::Scene& scene, plat::Element* canvas, TableBinding& table);

}  // namespace scenes
