/*
 * Declares the screens that choose who bats and who bowls, the list windows they show and the
 * mapping from a touch to a list row. The choices live in SquadState, where the score boards and
 * pause menus can read them too.
 */
#pragma once
// PlayerSelectScreens: the batsman and bowler selection screens with their scrolled lists.
#include "platform/math/vector.h"
#include "shell/parts/cup_state.h"
#include "shell/parts/list_windows.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_steps_calls.h"
#include "shell/parts/shell_styles.h"
#include "shell/parts/squad_state.h"

// BatsManIndex starts at 2 and RunnerIndex at 0, so the two name different positions before a
// choice is made; new code must keep them apart.
class PlayerSelectScreens : public virtual PlayModes,
                            public virtual MatchSetup,
                            public virtual SquadState,
                            public virtual CupState,
                            public virtual ListWindows,
                            public virtual ShellStyles,
                            public virtual ShellStepsCalls,
                            public virtual ShellCore {
 public:
  void StartBatsmanSelectScreen();
  void BatsmanSelectScreen();
  void BowlerSelectScreen();
  void PlayerListWindow(int windowID);
  void OpponentListWindow(int windowID);
  void PlayerListWindowAfterOut(int windowID);
  void OpponentListWindowAfterOut(int windowID);
  void PlayerBowlingListWindow(int windowID);
  void OpponentBowlingListWindow(int windowID);
  // This mapping has to agree with the rows as its list draws them, scrolling included, or a tap
  // picks the wrong player.
  int TouchToRowIndex_Player(eng::Vec2 touchPos);
  int TouchToRowIndex_PlayerAfterOut(eng::Vec2 touchPos);
  int TouchToRowIndex_PlayerBowling(eng::Vec2 touchPos);
};
