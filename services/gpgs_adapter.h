#pragma once
// GPGSAdapter: the binding to the game service. It activates the service
// before its first frame and makes the calls, every one but Login and
// SetDefaultLeaderboardForUI gated on the player being signed in. After a
// successful sign-in it reports the lifetime runs and every achievement
// unlocked on this device, so nothing earned while signed out is lost.
// GPGSMediator opens the runs leaderboard for it; GCAdapter is empty.
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"

class GPGSAdapter : public eng::Behaviour {
 public:
  // The live binding (found and kept over loads on first use); null when none.
  static GPGSAdapter* Instance();

  bool Authenicated() const;

  void awake() override;
  void start() override;

  void Login(bool methodCallback, bool methodCalled);
  void Logout();
  void ShowLeaderboardsUI();
  void ShowLeaderboardUI(const std::string& leaderboardId_);
  void SetDefaultLeaderboardForUI(const std::string& leaderboardId_);
  void SubmitLeaderboardScore(const std::string& leaderboardId_, long score_);
  void ShowAchievementsUI();
  void UnlockAchievement(const std::string& achievementId_);

 private:
  void reportLocalProgress();
  static inline eng::Ref<GPGSAdapter> sInstance;
};

class GPGSMediator : public eng::Behaviour {
 public:
  static GPGSMediator* Instance();
  void awake() override;
  // The binding's leaderboard screen for the runs leaderboard (when signed in).
  void ShowLeaderBoard();

 private:
  static inline eng::Ref<GPGSMediator> sInstance;
};

class GCAdapter : public eng::Behaviour {};
