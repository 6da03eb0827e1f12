/*
 * Runs the two-step review flow with a dialog built from scene elements. The request step hands
 * out a ticket if there is a store address; the launch step wants a ticket with a non-empty id,
 * builds the dialog and keeps its unresolved result in pending_. A press on one of the two answer
 * buttons ends the flow: it takes the dialog down and resolves that result. A non-null dialog_
 * also marks a flow as open, so only one can run at a time.
 */
#include "services/rating_dialog.h"

#include <utility>

#include "platform/main_thread.h"
#include "presentation/scene_kit.h"

namespace services {

using presentation::MakeElement;
using presentation::MakeText;

namespace {
constexpr int kStarCount = 5;
std::string StarName(int i) {
  return "Star" + std::to_string(i);
}
}  // namespace

RatingDialogService::RatingDialogService(plat::Engine& engine, std::string storeAddress)
    : engine_(engine), storeAddress_(std::move(storeAddress)) {}

RatingDialogService::~RatingDialogService() {
  engine_.Sequences().CancelOwner(this);
  // The dialog's buttons call this service, so the dialog goes with it; at the engine's end the
  // persistent root has already taken it.
  if (dialog_ && engine_.PersistentRoot()) dialog_->Destroy();
}

plat::Async<ReviewRequest> RatingDialogService::RequestReviewFlow() {
  plat::Async<ReviewRequest> result;
  ReviewRequest answer;
  if (storeAddress_.empty()) {
    answer.error = "no store address is set";
  } else {
    answer.ticket.id = "rating-dialog";
    engine_.PreparePictures({"Images/Review/Dialog"});
  }
  // The lambda resolves its own copy of the result, so this relies on copies of an Async sharing
  // one state.
  plat::DeliverOnMainThread(engine_, this, [result, answer]() mutable { result.Resolve(answer); });
  return result;
}

plat::Async<ReviewError> RatingDialogService::LaunchReviewFlow(const ReviewTicket& ticket) {
  plat::Async<ReviewError> result;
  // A refused launch gets its own result and leaves pending_ and stars_ alone, so the dialog
  // already open still ends normally.
  if (ticket.id.empty() || dialog_) {
    ReviewError error = dialog_ ? "the dialog is already open" : "no review ticket";
    plat::DeliverOnMainThread(engine_, this, [result, error]() mutable { result.Resolve(error); });
    return result;
  }
  pending_ = result;
  stars_ = 0;

  plat::Vec2 screen = engine_.ScreenSize();
  dialog_ = MakeElement(engine_.PersistentRoot(), rating_names::kRoot, {0, 0}, screen);
  dialog_->SetImageColor(plat::Color::Grey(0, 0.6f));
  // The dimmed backdrop takes the taps meant for the table underneath.
  dialog_->MakeButton([] {});
  plat::Element* panel =
      MakeElement(dialog_, rating_names::kPanel, {0, 0}, {1000, 700}, "Images/Review/Dialog");
  MakeElement(panel, "Icon", {0, 250}, {170, 170}, "Images/Review/Icon");
  MakeText(panel, rating_names::kTitle, {0, 120}, {900, 90}, rating_names::kTitleText, 64, true);
  MakeText(panel, "Subtitle", {0, 45}, {900, 60}, "Tap a star to rate the game.", 36);
  for (int i = 1; i <= kStarCount; ++i) {
    // Star 3 sits in the middle: i = 1 gives x = -300 and i = 5 gives 300. At 150 apart and 130
    // wide, neighbours keep a gap of 20.
    plat::Element* star = MakeElement(panel, StarName(i), {(i - 3) * 150.0f, -70}, {130, 130},
                                      "Images/Review/StarOff");
    star->MakeButton([this, i] { PickStars(i); });
  }
  plat::Element* rate =
      MakeElement(panel, rating_names::kRate, {210, -240}, {380, 120}, "Images/Review/RateButton");
  MakeText(rate, "Txt", {0, 4}, {340, 100}, "Rate", 48, true);
  rate->MakeButton([this] { Answer(true); });
  plat::Element* notNow = MakeElement(panel, rating_names::kNotNow, {-210, -240}, {380, 120},
                                      "Images/Review/NotNowButton");
  MakeText(notNow, "Txt", {0, 4}, {340, 100}, "Not now", 48, true);
  notNow->MakeButton([this] { Answer(false); });
  dialog_->SetAsLastSibling();
  engine_.MarkDirty();
  return result;
}

void RatingDialogService::PickStars(int stars) {
  stars_ = stars;
  if (!dialog_) return;
  // Every star is set again, not just the tapped one: going from 5 to 2 leaves stars 1 and 2 on
  // and turns 3 to 5 off.
  for (int i = 1; i <= kStarCount; ++i)
    if (plat::Element* star = dialog_->Find(std::string(rating_names::kPanel) + "/" + StarName(i)))
      star->SetSprite(i <= stars ? "Images/Review/StarOn" : "Images/Review/StarOff");
  engine_.MarkDirty();
}

void RatingDialogService::Answer(bool rate) {
  // Without a pending flow there is nothing to end, so a second press neither opens the store
  // again nor resolves twice.
  if (!pending_) return;
  if (rate) engine_.Platform().OpenUrl(storeAddress_);
  if (dialog_) dialog_->Destroy();
  // Must be cleared with the dialog, or every later launch would be refused as already open.
  dialog_ = nullptr;
  engine_.MarkDirty();
  // The flow ran, whatever the answer: the store decides what a rating is worth.
  auto result = std::move(*pending_);
  // Emptied before resolving, so that if the waiting code launches again at once, its new pending
  // result is not wiped here.
  pending_.reset();
  result.Resolve(std::nullopt);
}

}  // namespace services
