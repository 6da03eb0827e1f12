#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "services/analytics.h"
#include "services/notification_service.h"
#include "services/review_service.h"

namespace services {

// An analytics service that counts what it is asked; the tracking answer waits until the test
// gives it.
class ScriptedAnalytics : public AnalyticsSdk {
 public:
  explicit ScriptedAnalytics(plat::Engine& engine) : engine_(engine) {}
  void Initialize() override { ++analyticsStarts; }
  void RequestTrackingAuthorization(TrackingListener& listener) override;
  // Delivers the answer to the waiting listener on the next frame.
  void Answer(TrackingAuthorization answer);

  int analyticsStarts = 0;
  int trackingRequests = 0;
  TrackingListener* waiting = nullptr;

 private:
  plat::Engine& engine_;
};

// A social service that counts its starts.
class ScriptedSocial : public SocialSdk {
 public:
  void Initialize() override { ++starts; }
  int starts = 0;
};

// A review service whose two steps end after some frames with the errors the test sets.
class ScriptedReviewService : public ReviewService {
 public:
  explicit ScriptedReviewService(plat::Engine& engine) : engine_(engine) {}
  ~ScriptedReviewService() override;
  plat::Async<ReviewRequest> RequestReviewFlow() override;
  plat::Async<ReviewError> LaunchReviewFlow(const ReviewTicket& ticket) override;

  ReviewError requestError;
  ReviewError launchError;
  int frames = 2;
  int requests = 0;
  std::vector<std::string> launchedTickets;

 private:
  plat::Engine& engine_;
  int nextTicket_ = 1;
};

// A notification service that keeps its schedule in memory. The status check can be made to
// report something other than "scheduled" (a slow or busy service), and the whole service can
// be made unavailable.
class ScriptedNotificationService : public NotificationService {
 public:
  struct Entry {
    int id;
    Notification notification;
    std::string channelId;
  };

  bool RegisterChannel(const NotificationChannel& channel) override;
  bool CancelAllNotifications() override;
  std::optional<int> SendNotification(const Notification& notification,
                                      const std::string& channelId) override;
  std::string CheckScheduledStatus(int id) override;
  void CancelScheduledNotification(int id) override;

  bool available = true;
  // When set, every status check answers this instead of the true status.
  std::optional<std::string> reportedStatus;
  std::map<std::string, NotificationChannel> channels;
  std::vector<Entry> scheduled;
  int cancelAllCount = 0;
  int sendCount = 0;

 private:
  int nextId_ = 1;
};

}  // namespace services
