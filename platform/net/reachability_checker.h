#pragma once
// Tells whether the analytics service can be reached: verified once a real
// request to it gets any HTTP reply. Until then it asks again every few
// seconds of real time (so a time scale of 0 does not stop it); once verified
// it stops asking for the rest of its life. With no address configured it
// never asks and never verifies; nor while its gate (if set) says no. Place
// it on a scene object; results arrive through the installed web client
// (Web::client()).
#include <functional>
#include <string>

#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/net/web_request.h"

namespace eng {

enum class ReachabilityStatus {
  Offline = 0,              // no address, no client, or no connection
  PendingVerification = 1,  // a check is on its way
  Error = 2,                // the last check failed for another reason (TLS, time-out)
  Mismatch = 3,             // kept for callers that test it; never set, since any reply counts
  NetVerified = 4,
};
const char* reachabilityStatusName(ReachabilityStatus status);

class ReachabilityChecker : public Component {
 public:
  static constexpr const char* kAddressSetting = "analytics_service_base_url";

  ReachabilityStatus status() const { return status_; }
  bool verified() const { return status_ == ReachabilityStatus::NetVerified; }

  // The address to check; empty (the default) uses the analytics service's
  // base address from the settings, read again at each check.
  void setTargetUrl(std::string url) { targetUrl_ = std::move(url); }
  std::string targetUrl() const;
  // Seconds of real time between checks while not verified (default 5).
  void setRetryInterval(double seconds) { retryInterval_ = seconds; }
  int checksSent() const { return checksSent_; }
  // While this answers false no check is sent (the player has not agreed yet,
  // the service is switched off); asked again at each check.
  void setGate(std::function<bool()> allowed) { gate_ = std::move(allowed); }

  // Fired on the main thread whenever the status changes.
  Event<ReachabilityStatus> statusChanged;

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void setStatus(ReachabilityStatus s);
  void check(double now);

  std::string targetUrl_;
  double retryInterval_ = 5.0;
  double nextCheckAt_ = 0;
  std::function<bool()> gate_;
  WebRequestPtr pending_;
  ReachabilityStatus status_ = ReachabilityStatus::Offline;
  int checksSent_ = 0;
  bool reportedNoAddress_ = false;
};

}  // namespace eng
