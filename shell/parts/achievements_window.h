/*
 * Declares the achievements list over shared state: texts come from AchievementTables, the open
 * tab from LadderState, and scrolling from the unsuffixed fields of ListWindows.
 */
#pragma once
// AchievementsWindow: the achievements window and its scrolled list.
#include "platform/math/vector.h"
#include "shell/parts/achievement_tables.h"
#include "shell/parts/ladder_state.h"
#include "shell/parts/list_windows.h"

class AchievementsWindow : public virtual AchievementTables,
                           public virtual LadderState,
                           public virtual ListWindows {
 public:
  void Achievements();
  void DoWindow(int windowID);
  int TouchToRowIndex(eng::Vec2 touchPos);
};
