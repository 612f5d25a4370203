/*
 * Carries out the game-service calls on the vendor's service object, which is looked up on each
 * call and may be null. Login is asynchronous: its callback first reports local progress, then
 * opens the screens the caller asked for. The progress goes through GameSocialAdapter, which
 * filters repeated scores and calls back into this binding's submit and unlock methods. Results of
 * score and achievement reports are only logged.
 */
#include "services/gpgs_adapter.h"

#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/vendor/vendors.h"
#include "services/game_social_adapter.h"
#include "services/gpgs_ids.h"
#include "services/kept_instance.h"
#include "services/service_hooks.h"

namespace {

const char* boolText(bool b) { return b ? "True" : "False"; }

}  // namespace

GPGSAdapter* GPGSAdapter::Instance() { return kept_instance::find(sInstance); }

void GPGSAdapter::awake() { kept_instance::claim(sInstance, *this); }

void GPGSAdapter::start() {
  if (auto* service = eng::Vendors::gameService()) service->activate();
}

bool GPGSAdapter::Authenicated() const {
  // False without a service, so a method that has passed this check can use the service pointer
  // directly.
  auto* service = eng::Vendors::gameService();
  return service && service->isAuthenticated();
}

void GPGSAdapter::Login(bool methodCallback, bool methodCalled) {
  if (Authenicated()) return;
  eng::GameService* service = eng::Vendors::gameService();
  if (!service) {
    eng::log::info("---- Authenticate: no game service");
    return;
  }
  // The callback may run after this component is gone, so it holds a Ref and checks it instead of
  // capturing this.
  eng::Ref<GPGSAdapter> self(this);
  service->authenticate([self, methodCallback, methodCalled](bool success) {
    eng::log::info(std::string("---- Authenticate: ") + boolText(success));
    GPGSAdapter* adapter = self.get();
    if (!adapter) return;
    if (success) adapter->reportLocalProgress();
    // The flags choose what opens after the attempt: methodCallback the runs leaderboard,
    // methodCalled the achievements. The leaderboard goes through ShowLeaderboardUI, which checks
    // the sign-in again.
    if (methodCallback)
      if (auto* mediator = GPGSMediator::Instance()) mediator->ShowLeaderBoard();
    if (methodCalled)
      if (auto* s = eng::Vendors::gameService()) s->showAchievementsUI();
  });
}

void GPGSAdapter::reportLocalProgress() {
  GameSocialAdapter* social = GameSocialAdapter::Instance();
  // Must come before the submit below: with the old record in place, an unchanged total would be
  // dropped as a repeat and not reach the account just signed in.
  social->ForgetSubmittedScores();
  ServiceHooks& shell = ServiceHooks::get();
  // The shell's running total wins; the saved "Total_Runs" is used when the shell has none to
  // give.
  const long runs = shell.totalRuns().value_or(eng::Prefs::getInt("Total_Runs"));
  social->SubmitLeaderboardScore(GPGSIds::leaderboard_global_runs(), runs);
  // An achievement is unlocked on this device when its title key holds 1
  // (no titles without the shell).
  for (int n = 0; n < GPGSIds::kAchievementCount; ++n) {
    const std::string title = shell.achievementTitle(n);
    // An empty title is skipped before the preference lookup, and a saved value other than 1
    // counts as locked.
    if (!title.empty() && eng::Prefs::getInt(title) == 1) social->UnlockAchievement(GPGSIds::AchievementId(n));
  }
}

void GPGSAdapter::Logout() {
  if (!Authenicated()) return;
  eng::Vendors::gameService()->signOut();
}

void GPGSAdapter::ShowLeaderboardsUI() {
  if (!Authenicated()) return;
  eng::Vendors::gameService()->showLeaderboardUI();
}

void GPGSAdapter::ShowLeaderboardUI(const std::string& leaderboardId_) {
  if (!Authenicated()) return;
  eng::Vendors::gameService()->showLeaderboardUI(leaderboardId_);
}

void GPGSAdapter::SetDefaultLeaderboardForUI(const std::string& leaderboardId_) {
  // Needs a service but no sign-in, so the default board can be chosen before Login.
  if (auto* service = eng::Vendors::gameService()) service->setDefaultLeaderboardForUI(leaderboardId_);
}

void GPGSAdapter::SubmitLeaderboardScore(const std::string& leaderboardId_, long score_) {
  if (!Authenicated()) return;
  eng::Vendors::gameService()->reportScore(score_, leaderboardId_, [](bool ok) {
    eng::log::info(std::string("---- ReportScore: ") + boolText(ok));
  });
}

void GPGSAdapter::ShowAchievementsUI() {
  if (!Authenicated()) return;
  eng::Vendors::gameService()->showAchievementsUI();
}

void GPGSAdapter::UnlockAchievement(const std::string& achievementId_) {
  if (!Authenicated()) return;
  // Reports full progress in one step; this code sends no partial values.
  eng::Vendors::gameService()->reportProgress(achievementId_, 100.0, [](bool ok) {
    eng::log::info(std::string("---- Report Progress: ") + boolText(ok));
  });
}

GPGSMediator* GPGSMediator::Instance() { return kept_instance::find(sInstance); }

void GPGSMediator::awake() { kept_instance::claim(sInstance, *this); }

void GPGSMediator::ShowLeaderBoard() {
  if (auto* binding = GPGSAdapter::Instance()) binding->ShowLeaderboardUI(GPGSIds::leaderboard_global_runs());
}
