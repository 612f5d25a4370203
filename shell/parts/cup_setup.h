/*
 * Implements CupSetupCalls on the shared CupState and MatchTables, so the cup screens can ask for
 * fixtures and resets without including this class.
 */
#pragma once
// CupSetup: the champions cup's fixtures and draws for the semi-finals and the final.
#include <string>
#include <vector>

#include "shell/parts/cup_setup_calls.h"
#include "shell/parts/cup_state.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/play_modes.h"

class CupSetup : public virtual CupSetupCalls,
                 public virtual CupState,
                 public virtual MatchTables,
                 public virtual PlayModes {
 public:
  int GetTournamentOpponentTeam(const std::string& Player) override;
  void setTournamentParameters() override;
  void resetTournament() override;
  void SelectFromFinalPart1();
  void selectFromFinalPart2();
  // Group is a non-const reference, so the draw can alter the caller's own list.
  void selectFromPart1(std::vector<std::string>& Group);
  void selectFromPart2(std::vector<std::string>& Group);
};
