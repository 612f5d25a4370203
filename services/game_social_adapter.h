#pragma once
// GameSocialAdapter: the game's one entry to the game service (sign-in, the
// runs leaderboard, achievements). It forwards to the binding GPGSAdapter and
// behaves as signed out when there is none. A score is submitted only when it
// differs from the last one submitted to that leaderboard, since the screens
// call it on every GUI pass.
#include <map>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"

class GameSocialAdapter : public eng::Behaviour {
 public:
  // Never empty: the scene's adapter, else a new object "GameSocialAdapter".
  static GameSocialAdapter* Instance();

  bool Authenicated() const;

  void awake() override;

  void Login(bool mathodCallback, bool methodCalled);
  void Logout();
  void ShowLeaderboardsUI();
  void ShowLeaderboardUI(const std::string& leaderboardId_);
  void SetDefaultLeaderboardForUI(const std::string& leaderboardId_);
  void SubmitLeaderboardScore(const std::string& leaderboardId_, long score_);
  void ShowAchievementsUI();
  void UnlockAchievement(const std::string& achievementId_);

  // A new sign-in: scores are submitted again even if unchanged.
  void ForgetSubmittedScores() { lastSubmitted_.clear(); }

 private:
  static inline eng::Ref<GameSocialAdapter> sInstance;
  std::map<std::string, long> lastSubmitted_;
};
