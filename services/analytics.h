#pragma once

namespace services {

// The four answers of the tracking-authorization request.
enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

// Where the program runs, as far as the platform services care.
enum class TargetPlatform { Desktop, Android, IOS };

// The platform the program was built for.
TargetPlatform BuildPlatform();

// Receives the answer of the tracking-authorization request, once, on the main thread.
class TrackingListener {
 public:
  virtual ~TrackingListener() = default;
  virtual void OnTrackingAuthorization(TrackingAuthorization answer) = 0;
};

// The analytics service. What it records is its own: the game sends it no events.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void Initialize() = 0;
  // Asks the player whether the app may track them (iOS only); the listener must outlive the
  // answer or cancel it by being destroyed with the service's engine.
  virtual void RequestTrackingAuthorization(TrackingListener& listener) = 0;
};

// The social service, started without callbacks.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual void Initialize() = 0;
};

}  // namespace services
