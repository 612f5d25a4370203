/*
 * Passes game-service calls on to the current GPGSAdapter, fetched anew for each call so that no
 * pointer to it is held here. Most calls first go through Authenicated, which covers both a
 * missing binding and a signed-out player. The one state kept is the last score sent to each
 * leaderboard, used to drop repeats.
 */
#include "services/game_social_adapter.h"

#include "services/gpgs_adapter.h"
#include "services/kept_instance.h"

GameSocialAdapter* GameSocialAdapter::Instance() {
  // A new adapter registers itself in its awake.
  if (!kept_instance::find(sInstance))
    eng::GameObject::create("GameSocialAdapter")->addComponent<GameSocialAdapter>();
  return sInstance.get();
}

void GameSocialAdapter::awake() { kept_instance::claim(sInstance, *this); }

bool GameSocialAdapter::Authenicated() const {
  // A true result also proves that the binding exists, which is why the methods guarded by it use
  // GPGSAdapter::Instance() without a null check.
  auto* binding = GPGSAdapter::Instance();
  return binding && binding->Authenicated();
}

void GameSocialAdapter::Login(bool mathodCallback, bool methodCalled) {
  if (auto* binding = GPGSAdapter::Instance()) binding->Login(mathodCallback, methodCalled);
}

void GameSocialAdapter::Logout() {
  if (Authenicated()) GPGSAdapter::Instance()->Logout();
}

void GameSocialAdapter::ShowLeaderboardsUI() {
  if (Authenicated()) GPGSAdapter::Instance()->ShowLeaderboardsUI();
}

void GameSocialAdapter::ShowLeaderboardUI(const std::string& leaderboardId_) {
  if (auto* binding = GPGSAdapter::Instance()) binding->ShowLeaderboardUI(leaderboardId_);
}

void GameSocialAdapter::SetDefaultLeaderboardForUI(const std::string& leaderboardId_) {
  if (auto* binding = GPGSAdapter::Instance()) binding->SetDefaultLeaderboardForUI(leaderboardId_);
}

void GameSocialAdapter::SubmitLeaderboardScore(const std::string& leaderboardId_, long score_) {
  if (!Authenicated()) return;
  auto it = lastSubmitted_.find(leaderboardId_);
  // Compares for equality, not for a higher score: after 1200, another 1200 is dropped, while 1250
  // or 1100 is sent. A leaderboard without an entry always passes.
  if (it != lastSubmitted_.end() && it->second == score_) return;
  lastSubmitted_[leaderboardId_] = score_;
  GPGSAdapter::Instance()->SubmitLeaderboardScore(leaderboardId_, score_);
}

void GameSocialAdapter::ShowAchievementsUI() {
  if (Authenicated()) GPGSAdapter::Instance()->ShowAchievementsUI();
}

void GameSocialAdapter::UnlockAchievement(const std::string& achievementId_) {
  if (Authenicated()) GPGSAdapter::Instance()->UnlockAchievement(achievementId_);
}
