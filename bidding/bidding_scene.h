#pragma once

#include "platform/engine.h"

// Names of the elements that the bidding side of the table adds under the canvas, so that the
// table scene, the headless runner and the tests can find them with Element::Find.
namespace bidding_names {
inline constexpr const char* kBiddingBlack = "BiddingBlack";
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
// The hand-layout popup shown before the very first game.
inline constexpr const char* kAlignmentBlack = "AlignmentBlack";
inline constexpr const char* kAlignmentPopup = "AlignmentPopup";
}  // namespace bidding_names

// Makes every element of the bidding side (bidding popup with its fourteen bid buttons, hint and
// confirm buttons, warning line and top icon; the four bid bubbles, bid indicators, success
// marks, nil marks and failed-nil marks; the hand-layout popup) under the canvas, laid out for a
// 1920x1080 canvas with seat A at the bottom, B on the left, C at the top and D on the right, and
// adds BiddingManager, NilManager, ScoreManager, ScoreboardManager and AlignmentPopupManager to
// the scene.
void BuildBiddingElements(plat::Scene& scene, plat::Element* canvas);
