#pragma once
// ACHIEVEMENTS: the 26 in-match achievements (0..12 batting, 13..25 bowling),
// in the value order of the game service's id list; NONE is 26. The member
// is the game-service index; the title (the preference flag key) is
// GameManager::AchievementIcons[value].
#include <cstdint>

enum class ACHIEVEMENTS : int32_t {
#define X(member, id) member,
#include "services/gpgs_achievement_list.h"
#undef X
  NONE
};

inline constexpr int32_t ACHIEVEMENTS_COUNT = static_cast<int32_t>(ACHIEVEMENTS::NONE);
