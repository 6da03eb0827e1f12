/*
 * Runs the review prompt as a coroutine: it checks the saved counters, waits, requests a ticket
 * and launches the flow. Only a launch without an error saves the support mark, so after a failure
 * a later call can ask again.
 */
#include "services/review_controller.h"

#include "model/player_prefs.h"
#include "services/service_set.h"

namespace services {

void ReviewController::Awake() {
  reviewManager = &Review(GetEngine());
}

void ReviewController::StartReviewInAppPopup() {
  StartSequence(ReviewInAppPopup());
}

plat::Task ReviewController::ReviewInAppPopup() {
  auto& engine = GetEngine();
  PlayerPrefs prefs(engine.Store());
  if (prefs.GetGameCount() < kGamesBeforeReview || prefs.GetSupport() != 0) co_return;
  co_await plat::Wait{kReviewDelay};
  if (!reviewManager) co_return;

  ReviewRequest request = co_await reviewManager->RequestReviewFlow();
  if (request.error) co_return;

  _playReviewInfo = request.ticket;
  // Called before the launch has ended, so "shown" is reported even if the launch then fails.
  if (auto& onReview = Services(engine).onReview) onReview("shown");
  ReviewError launched = co_await reviewManager->LaunchReviewFlow(*_playReviewInfo);
  _playReviewInfo.reset();
  if (launched) co_return;
  prefs.SetSupport(1);
}

}  // namespace services
