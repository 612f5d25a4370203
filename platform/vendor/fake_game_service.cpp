/*
 * Plays a game service from a script. Calls are appended to a shared record with their arguments,
 * while completions go through the callback queue and run only in deliver(), which the frame hook
 * also calls. The scripted answer is read when the call is made, so changing the script afterwards
 * leaves completions already queued unchanged.
 */
#include "platform/vendor/fake_game_service.h"

#include <algorithm>

namespace eng {

FakeGameService::FakeGameService() : hook_([this] { deliver(); }) {}

int FakeGameService::count(const std::string& name) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

std::vector<FakeGameService::Call> FakeGameService::callsNamed(const std::string& name) const {
  std::vector<Call> out;
  for (const auto& c : calls_)
    if (c.name == name) out.push_back(c);
  return out;
}

void FakeGameService::activate() { calls_.push_back({"activate", "", 0}); }

// The signed-in state changes at delivery, not here, and just before done runs, so the callback
// already sees the new state. An empty done still lets the state change.
void FakeGameService::authenticate(Done done) {
  calls_.push_back({"authenticate", "", 0});
  const bool ok = signInResult_;
  queue_.post([this, ok, done = std::move(done)] {
    authenticated_ = ok;
    if (done) done(ok);
  });
}

void FakeGameService::signOut() {
  calls_.push_back({"signOut", "", 0});
  authenticated_ = false;
}

// Fixes the answer at call time: signed out with sign-in required gives false even if the scripted
// result is true. Without a callback nothing is queued.
void FakeGameService::report(Done done) {
  const bool ok = reportResult_ && (authenticated_ || !requireSignIn_);
  if (done) queue_.post([ok, done = std::move(done)] { done(ok); });
}

void FakeGameService::reportScore(long score, const std::string& leaderboardId, Done done) {
  calls_.push_back({"reportScore", leaderboardId, static_cast<double>(score)});
  report(std::move(done));
}

void FakeGameService::reportProgress(const std::string& achievementId, double progress, Done done) {
  calls_.push_back({"reportProgress", achievementId, progress});
  report(std::move(done));
}

void FakeGameService::showLeaderboardUI() { calls_.push_back({"showLeaderboardUI", "", 0}); }
void FakeGameService::showLeaderboardUI(const std::string& leaderboardId) {
  calls_.push_back({"showLeaderboardUI", leaderboardId, 0});
}
void FakeGameService::setDefaultLeaderboardForUI(const std::string& leaderboardId) {
  calls_.push_back({"setDefaultLeaderboardForUI", leaderboardId, 0});
}
void FakeGameService::showAchievementsUI() { calls_.push_back({"showAchievementsUI", "", 0}); }

}  // namespace eng
