/*
 * Services that a test steers through public fields and checks through counters and lists. A
 * tracking request waits until the test answers it, while the two review steps end by themselves
 * after the set number of frames. Notifications are answered at once from a list in memory, and a
 * channel must be registered before anything can be sent to it.
 */
#include "services/scripted_services.h"

#include <algorithm>

#include "platform/main_thread.h"

namespace services {

void ScriptedAnalytics::RequestTrackingAuthorization(TrackingListener& listener) {
  ++trackingRequests;
  // Only one listener is kept: a second request before the answer replaces the first.
  waiting = &listener;
}

void ScriptedAnalytics::Answer(TrackingAuthorization answer) {
  TrackingListener* to = std::exchange(waiting, nullptr);
  if (!to) return;
  // Queued under the listener, not this service, because the call goes to the listener and must
  // not outlive it.
  plat::DeliverOnMainThread(engine_, to, [to, answer] { to->OnTrackingAuthorization(answer); });
}

ScriptedReviewService::~ScriptedReviewService() {
  engine_.Sequences().CancelOwner(this);
}

plat::Async<ReviewRequest> ScriptedReviewService::RequestReviewFlow() {
  ++requests;
  plat::Async<ReviewRequest> result;
  // The error is copied at the call, so a test must set requestError beforehand. The ticket gets
  // an id even when there is an error: "ticket-1", then "ticket-2".
  ReviewRequest answer{requestError, {"ticket-" + std::to_string(nextTicket_++)}};
  plat::DeliverOnMainThread(
      engine_, this, [result, answer]() mutable { result.Resolve(answer); }, frames);
  return result;
}

plat::Async<ReviewError> ScriptedReviewService::LaunchReviewFlow(const ReviewTicket& ticket) {
  launchedTickets.push_back(ticket.id);
  plat::Async<ReviewError> result;
  plat::DeliverOnMainThread(
      engine_, this, [result, error = launchError]() mutable { result.Resolve(error); }, frames);
  return result;
}

bool ScriptedNotificationService::RegisterChannel(const NotificationChannel& channel) {
  if (!available) return false;
  channels[channel.id] = channel;
  return true;
}

bool ScriptedNotificationService::CancelAllNotifications() {
  if (!available) return false;
  ++cancelAllCount;
  // The ids do not start again, so an id from before the clearing cannot match a newer
  // notification.
  scheduled.clear();
  return true;
}

std::optional<int> ScriptedNotificationService::SendNotification(const Notification& notification,
                                                                 const std::string& channelId) {
  // A refused send uses up no id and is not counted.
  if (!available || !channels.contains(channelId)) return std::nullopt;
  ++sendCount;
  int id = nextId_++;
  scheduled.push_back({id, notification, channelId});
  return id;
}

std::string ScriptedNotificationService::CheckScheduledStatus(int id) {
  // The set status wins even for an id that is not in the schedule.
  if (reportedStatus) return *reportedStatus;
  bool known =
      std::any_of(scheduled.begin(), scheduled.end(), [id](const Entry& e) { return e.id == id; });
  return known ? kScheduled : "unknown";
}

void ScriptedNotificationService::CancelScheduledNotification(int id) {
  std::erase_if(scheduled, [id](const Entry& e) { return e.id == id; });
}

}  // namespace services
