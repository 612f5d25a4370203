/*
 * Polls an address from update() until some HTTP response arrives, keeping at most one request in
 * flight. check() decides whether to send and sets the next due time; update() reads the outcome
 * and reports it through setStatus().
 */
#include "platform/net/reachability_checker.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/net/web_client.h"
#include "platform/settings/settings.h"

namespace eng {

const char* reachabilityStatusName(ReachabilityStatus status) {
  switch (status) {
    case ReachabilityStatus::Offline: return "Offline";
    case ReachabilityStatus::PendingVerification: return "PendingVerification";
    case ReachabilityStatus::Error: return "Error";
    case ReachabilityStatus::Mismatch: return "Mismatch";
    case ReachabilityStatus::NetVerified: return "NetVerified";
  }
  return "?";
}

std::string ReachabilityChecker::targetUrl() const {
  return targetUrl_.empty() ? Settings::get(kAddressSetting) : targetUrl_;
}

void ReachabilityChecker::start() { check(Time::realtimeSinceStartup()); }

void ReachabilityChecker::update() {
  if (verified()) return;
  if (pending_) {
    if (!pending_->isDone()) return;
    // Cleared before the status changes, so listeners run with no check in flight.
    const WebRequestPtr done = std::move(pending_);
    pending_.reset();
    // Replies such as 404 or 500 count too, since they prove a server answered.
    if (done->responseCode() > 0) {
      setStatus(ReachabilityStatus::NetVerified);
      log::info("Reachability: verified");
      return;
    }
    setStatus(done->errorKind() == WebErrorKind::Unreachable ? ReachabilityStatus::Offline
                                                              : ReachabilityStatus::Error);
    return;
  }
  const double now = Time::realtimeSinceStartup();
  if (now >= nextCheckAt_) check(now);
}

void ReachabilityChecker::check(double now) {
  if (gate_ && !gate_()) {
    nextCheckAt_ = now + 0.5;  // soon after the gate opens
    return;
  }
  // Counted from sending, not from the result: sent at 10 with an interval of 5, a check that
  // fails at 17 is already overdue and is repeated on the next update().
  nextCheckAt_ = now + retryInterval_;
  const std::string url = targetUrl();
  if (url.empty() || !Web::client()) {
    // The check recurs at each interval, but the reason is logged once.
    if (!reportedNoAddress_) {
      log::info(url.empty() ? "Reachability: no service address configured; not checking"
                            : "Reachability: no web client; not checking");
      reportedNoAddress_ = true;
    }
    setStatus(ReachabilityStatus::Offline);
    return;
  }
  ++checksSent_;
  pending_ = Web::get(url);
  setStatus(ReachabilityStatus::PendingVerification);
}

void ReachabilityChecker::onDestroy() {
  pending_.reset();
  statusChanged.clear();
}

void ReachabilityChecker::setStatus(ReachabilityStatus s) {
  // Repeats are silent: a first check without an address leaves the initial Offline and fires
  // nothing. The field is stored before the event, so listeners reading status() see the new
  // value.
  if (s == status_) return;
  status_ = s;
  statusChanged.invoke(s);
}

}  // namespace eng
