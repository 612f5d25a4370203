#pragma once
// GPGSIds: the game service's ids of the runs leaderboard and the 26
// achievements. The ids are settings ("game_service_leaderboard_id" and the
// map "game_service_achievement_ids" by constant name); where one is not set
// the constant's own name stands in, which is what the desktop stand-in keeps.
#include <array>
#include <string>

class GPGSIds {
 public:
  static constexpr int kAchievementCount = 26;
  static constexpr const char* kLeaderboardSetting = "game_service_leaderboard_id";
  static constexpr const char* kAchievementsSetting = "game_service_achievement_ids";

  static std::string leaderboard_global_runs();
#define X(member, constant) static std::string constant();
#include "services/gpgs_achievement_list.h"
#undef X

  // Entry n: the id reported for ACHIEVEMENTS value n.
  static std::array<std::string, kAchievementCount> AchievementIds();
  // The id of ACHIEVEMENTS value n; "" outside 0..25.
  static std::string AchievementId(int n);

  // The table itself, for logs and checks: member and constant names by value.
  static const char* achievementMemberName(int n);
  static const char* achievementConstantName(int n);
};
