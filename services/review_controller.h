#pragma once

#include <optional>

#include "platform/engine.h"
#include "services/review_service.h"

namespace services {

// Asks the store's review service, once, for a rating from a player who has played at least
// four games, right after a good round.
class ReviewController : public plat::Behaviour {
 public:
  static constexpr int kGamesBeforeReview = 4;
  static constexpr double kReviewDelay = 0.5;

  using Behaviour::Behaviour;
  void Awake() override;

  // Timed sequence: the review prompt. Stops at once when fewer than four games were started
  // or a flow has already completed, and at the first error of either step.
  plat::Task ReviewInAppPopup();
  // Starts the review prompt without waiting for it.
  void StartReviewInAppPopup();

  ReviewService* reviewManager = nullptr;
  // The ticket between the two steps of the flow.
  std::optional<ReviewTicket> _playReviewInfo;
};

}  // namespace services
