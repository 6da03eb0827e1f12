#pragma once

#include <string>

#include "platform/engine.h"
#include "services/review_service.h"

namespace services {

// The names of the rating dialog's elements, shown over everything under the persistent root.
namespace rating_names {
inline constexpr const char* kRoot = "RatingDialog";
inline constexpr const char* kPanel = "Panel";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kRate = "Rate";
inline constexpr const char* kNotNow = "NotNow";
inline constexpr const char* kTitleText = "Enjoying Spades?";
}  // namespace rating_names

// The desktop's review service: the game's own rating dialog. Requesting the flow succeeds
// when the store address is set; launching shows "Enjoying Spades?" with five stars, "Rate" and
// "Not now", and ends when the player answers either way. "Rate" opens the store address.
class RatingDialogService : public ReviewService {
 public:
  RatingDialogService(plat::Engine& engine, std::string storeAddress);
  ~RatingDialogService() override;
  plat::Async<ReviewRequest> RequestReviewFlow() override;
  plat::Async<ReviewError> LaunchReviewFlow(const ReviewTicket& ticket) override;

  // The dialog on screen, or null; the stars the player picked.
  plat::Element* Dialog() const { return dialog_; }
  int Stars() const { return stars_; }

 private:
  void PickStars(int stars);
  void Answer(bool rate);
  plat::Engine& engine_;
  std::string storeAddress_;
  plat::Element* dialog_ = nullptr;
  int stars_ = 0;
  std::optional<plat::Async<ReviewError>> pending_;
};

}  // namespace services
