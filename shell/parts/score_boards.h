/*
 * Declares the batting and bowling score cards, a list window for each side on both, and the touch
 * mappings for their rows.
 */
#pragma once
// ScoreBoards: the match's score cards, batting and bowling, with their scrolled lists.
#include "platform/math/vector.h"
#include "shell/parts/list_windows.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_styles.h"
#include "shell/parts/squad_state.h"

// The card in view is part of SquadState, not of this class: battingScoreBoard starts true, with
// battingScreenCount at 1 and bowlingScreenCount at 7, and other parts that share SquadState see
// the same values.
class ScoreBoards : public virtual MatchSetup,
                    public virtual SquadState,
                    public virtual ListWindows,
                    public virtual ShellStyles,
                    public virtual PlayModes {
 public:
  void ScoreBoard();
  void BatsmanScoreBoard();
  void BowlingScoreBoard();
  void GetTeamDetails();
  void PlayerListWindowScoreCard(int windowID);
  void OpponentListWindowScoreCard(int windowID);
  void PlayerBowlingScoreBoard(int windowID);
  void OpponentBowlingScoreBoard(int windowID);
  int TouchToRowIndex_PlayerScoreCard(eng::Vec2 touchPos);
  int TouchToRowIndex_PlayerScoreCardBowling(eng::Vec2 touchPos);
};
