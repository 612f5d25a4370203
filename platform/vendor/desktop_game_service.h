#pragma once
// The game service on the desktop: signs in locally (setting
// game_service_sign_in: "succeed" by default, or "fail"), keeps the best score
// of each leaderboard and the progress of each achievement in
// <data folder>/game_service.json, and shows them as overlay screens with a
// CLOSE button. Register frameHook() with the Engine: it runs the completions.
#include <map>
#include <string>

#include "platform/vendor/callback_queue.h"
#include "platform/vendor/game_service.h"
#include "platform/vendor/overlay_view.h"

namespace eng {

class DesktopGameService : public GameService {
 public:
  enum class View { None, Leaderboard, Achievements };
  static constexpr const char* kFileName = "game_service.json";
  static constexpr size_t kMaxFileBytes = 1u << 20;  // a larger file is not ours

  DesktopGameService();

  void activate() override;
  void authenticate(Done done) override;
  bool isAuthenticated() const override { return signedIn_; }
  void signOut() override;
  void reportScore(long score, const std::string& leaderboardId, Done done) override;
  void reportProgress(const std::string& achievementId, double progress, Done done) override;
  void showLeaderboardUI() override;
  void showLeaderboardUI(const std::string& leaderboardId) override;
  void setDefaultLeaderboardForUI(const std::string& leaderboardId) override;
  void showAchievementsUI() override;

  int deliver() { return queue_.deliver(); }
  FrameSubsystem& frameHook() { return hook_; }

  // What is kept (loaded by activate()).
  const std::map<std::string, long>& bestScores() const { return scores_; }
  const std::map<std::string, double>& achievementProgress() const { return achievements_; }
  View view() const { return view_; }
  const std::string& screenLeaderboard() const { return screenBoard_; }
  void closeScreen();

 private:
  std::string filePath() const;
  void load();
  bool save() const;
  void complete(Done done, bool ok);
  void openScreen(View s, const std::string& board);
  void drawScreen();

  CallbackQueue queue_;
  FrameHook hook_;
  OverlaySlot overlay_{"DesktopGameServiceScreen"};
  bool activated_ = false;
  bool signedIn_ = false;
  std::map<std::string, long> scores_;
  std::map<std::string, double> achievements_;
  std::string defaultBoard_;
  View view_ = View::None;
  std::string screenBoard_;
};

}  // namespace eng
