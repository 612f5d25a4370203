#pragma once
// ShellCore: the shell object's housekeeping (the screen it last saw, the
// game's time scale, the boot and session flags) and the time-scale switch.
#include <string>

#include "framework/game_state.h"
#include "platform/core/routine.h"

namespace eng {
class Transform;
}  // namespace eng

struct ShellCore {
  GAME_STATE _CurrGameState = GAME_STATE::LOADING;
  eng::Transform* myTransform = nullptr;
  bool stopAllCoroutine = false;
  float StartTime = 0;
  float TimeScale = 1;
  bool isLoading = false;
  bool IngameFlag = false;
  bool isactivated = false;
  static inline int version = 0;
  static inline bool issavedata = false;
  static inline std::string temppass11;
  bool ResetDataBase = false;
  int UniqueSessionCount = 0;
  std::string UniquesessionId;
  bool issentOnceAnalyticsData = false;
  // The celebration screen's pending return to the main menu (one per visit).
  eng::RoutineHandle celebrationDelay;
  static constexpr const char* dbName = "CRICKET";
  static constexpr const char* collectionName = "GlobalLeaderBoard";
  static constexpr int quick_coins = 0;

  // Game time stops (0) or runs (1) while a match runs; the lofted hit's
  // slow-motion cut-in keeps it stopped until it ends.
  void setTimeScale(float Value);
};
