/*
 * Fills the shell's screen table with a routine for nine game states. Each routine is a
 * captureless lambda that builds a short-lived screen object around the GameManager it is handed,
 * calls one method on it and drops it. Nothing stored in such an object's instance members
 * survives to the next call, so state that must last has to live elsewhere, for instance in the
 * GameManager.
 */
#include "match/match_screens.h"

#include "framework/game_state.h"
#include "match/innings_end_panel.h"
#include "match/pause_screens.h"
#include "match/player_select_screens.h"
#include "match/result_screens.h"
#include "match/score_boards.h"
#include "shell/game_manager.h"
#include "shell/register_game_states.h"

namespace match_screens {

void install() {
  using G = GAME_STATE;
  SetScreenRoutine(G::INGAME, [](GameManager& gm) { PauseScreens(gm).InGame(); });
  SetScreenRoutine(G::PAUSE_MENU, [](GameManager& gm) { PauseScreens(gm).PauseMenu(); });
  SetScreenRoutine(G::SCORE_BOARD, [](GameManager& gm) { ScoreBoards(gm).ScoreBoard(); });
  SetScreenRoutine(G::INNINGS_END, [](GameManager& gm) { InningsEndPanel(gm).InningsEnd(); });
  SetScreenRoutine(G::PAUSE_TO_MAIN_MENU, [](GameManager& gm) { PauseScreens(gm).Pause_Main_Menu(); });
  SetScreenRoutine(G::GAME_DECISION, [](GameManager& gm) { ResultScreens(gm).GameDecision(); });
  SetScreenRoutine(G::START_BATSMAN_SELECT_SCREEN, [](GameManager& gm) { PlayerSelectScreens(gm).StartBatsmanSelectScreen(); });
  SetScreenRoutine(G::BATSMAN_SELECT_SCREEN, [](GameManager& gm) { PlayerSelectScreens(gm).BatsmanSelectScreen(); });
  SetScreenRoutine(G::BOWLER_SELECT_SCREEN, [](GameManager& gm) { PlayerSelectScreens(gm).BowlerSelectScreen(); });
}

}  // namespace match_screens
