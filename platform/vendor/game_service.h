#pragma once
// The game service (sign-in, leaderboards, achievements) as the game calls it.
// Completions run once, on the main thread, from the service's frame hook.
#include <functional>
#include <string>

namespace eng {

class GameService {
 public:
  using Done = std::function<void(bool success)>;
  virtual ~GameService() = default;

  virtual void activate() = 0;
  virtual void authenticate(Done done) = 0;
  virtual bool isAuthenticated() const = 0;
  virtual void signOut() = 0;
  // Signed-out calls complete with false.
  virtual void reportScore(long score, const std::string& leaderboardId, Done done) = 0;
  // progress in percent; 100 unlocks.
  virtual void reportProgress(const std::string& achievementId, double progress, Done done) = 0;
  virtual void showLeaderboardUI() = 0;  // every leaderboard
  virtual void showLeaderboardUI(const std::string& leaderboardId) = 0;
  virtual void setDefaultLeaderboardForUI(const std::string& leaderboardId) = 0;
  virtual void showAchievementsUI() = 0;
};

}  // namespace eng
