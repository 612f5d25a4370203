/*
 * Turns the achievement list into name tables and id getters by including it several times with a
 * different X macro. Each id is looked up in the settings at call time and falls back to the
 * constant's own name.
 */
#include "services/gpgs_ids.h"

#include <iterator>

#include "framework/enum_names.h"
#include "platform/settings/settings.h"

namespace {

// Both tables come from the same list in the same order, so index n names one achievement in each:
// 0 gives "SERIAL_HITTER" here and "achievement_triplet" in kConstants.
constexpr const char* kMembers[] = {
#define X(member, constant) #member,
#include "services/gpgs_achievement_list.h"
#undef X
};
constexpr const char* kConstants[] = {
#define X(member, constant) #constant,
#include "services/gpgs_achievement_list.h"
#undef X
};
// Stops the build when a list line is added or removed without changing kAchievementCount, which
// bounds the loops and range checks.
static_assert(std::size(kMembers) == GPGSIds::kAchievementCount);

std::string achievementSetting(const char* constant) {
  const auto ids = eng::Settings::getMap(GPGSIds::kAchievementsSetting);
  auto it = ids.find(constant);
  // An entry that is present but empty counts as not set.
  return it != ids.end() && !it->second.empty() ? it->second : std::string(constant);
}

}  // namespace

std::string GPGSIds::leaderboard_global_runs() {
  std::string id = eng::Settings::get(kLeaderboardSetting);
  return id.empty() ? "leaderboard_global_runs" : id;
}

#define X(member, constant) \
  std::string GPGSIds::constant() { return achievementSetting(#constant); }
#include "services/gpgs_achievement_list.h"
#undef X

std::array<std::string, GPGSIds::kAchievementCount> GPGSIds::AchievementIds() {
  std::array<std::string, kAchievementCount> ids;
  // Reads the settings map once for the whole array, where AchievementId reads it on each call.
  const auto configured = eng::Settings::getMap(kAchievementsSetting);
  for (int n = 0; n < kAchievementCount; ++n) {
    auto it = configured.find(kConstants[n]);
    ids[static_cast<size_t>(n)] = it != configured.end() && !it->second.empty() ? it->second : kConstants[n];
  }
  return ids;
}

std::string GPGSIds::AchievementId(int n) {
  if (n < 0 || n >= kAchievementCount) return "";
  return achievementSetting(kConstants[n]);
}

const char* GPGSIds::achievementMemberName(int n) { return enum_names::nameOf(kMembers, n); }
const char* GPGSIds::achievementConstantName(int n) { return enum_names::nameOf(kConstants, n); }
