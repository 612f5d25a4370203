#pragma once
// AchievementTables: the 26 achievements' titles, conditions and ids.
#include <array>
#include <string>

struct AchievementTables {
  std::array<std::string, 26> AchievementIcons, AchievementIconsDetail;    // titles (pref keys), conditions
  std::array<std::string, 26> AchievementIcons1, AchievementIconsDetail1;  // the same with line breaks
  std::array<std::string, 26> AchievementIds;
};
