#pragma once
// A scriptable game service for tests: the sign-in answer and report answers
// are scripted, every call is recorded with its values. Completions run in
// deliver() (or from frameHook() when registered with the Engine).
#include <string>
#include <vector>

#include "platform/vendor/callback_queue.h"
#include "platform/vendor/game_service.h"

namespace eng {

class FakeGameService : public GameService {
 public:
  struct Call {
    std::string name;     // "activate", "authenticate", "reportScore", "showLeaderboardUI", ...
    std::string id;       // leaderboard or achievement id
    double value = 0;     // score or progress
  };

  FakeGameService();

  void setSignInResult(bool ok) { signInResult_ = ok; }
  void setAuthenticated(bool on) { authenticated_ = on; }
  void setReportResult(bool ok) { reportResult_ = ok; }
  // When false, signed-out reports still complete with the report result (default true: they fail).
  void setRequireSignIn(bool on) { requireSignIn_ = on; }

  int deliver() { return queue_.deliver(); }
  FrameSubsystem& frameHook() { return hook_; }

  const std::vector<Call>& calls() const { return calls_; }
  int count(const std::string& name) const;
  std::vector<Call> callsNamed(const std::string& name) const;
  void clearCalls() { calls_.clear(); }

  void activate() override;
  void authenticate(Done done) override;
  bool isAuthenticated() const override { return authenticated_; }
  void signOut() override;
  void reportScore(long score, const std::string& leaderboardId, Done done) override;
  void reportProgress(const std::string& achievementId, double progress, Done done) override;
  void showLeaderboardUI() override;
  void showLeaderboardUI(const std::string& leaderboardId) override;
  void setDefaultLeaderboardForUI(const std::string& leaderboardId) override;
  void showAchievementsUI() override;

 private:
  void report(Done done);
  CallbackQueue queue_;
  FrameHook hook_;
  std::vector<Call> calls_;
  bool signInResult_ = true;
  bool authenticated_ = false;
  bool reportResult_ = true;
  bool requireSignIn_ = true;
};

}  // namespace eng
