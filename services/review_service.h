#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/task.h"

namespace services {

// The error code of a review operation; none on success.
using ReviewError = std::optional<std::string>;

// What the store hands over between the two steps of the review flow.
struct ReviewTicket {
  std::string id;
};

// How the request step ends: an error, or none and a ticket.
struct ReviewRequest {
  ReviewError error;
  ReviewTicket ticket;
};

// The in-app review service. Both steps end later, on the main thread.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual plat::Async<ReviewRequest> RequestReviewFlow() = 0;
  // Runs the rating dialog; ends with none once it ran, whatever the player answered.
  virtual plat::Async<ReviewError> LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

}  // namespace services
