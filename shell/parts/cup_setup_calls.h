#pragma once
// CupSetupCalls: the champions cup's fixtures, as the screens and the match's
// progress call them.
#include <string>

class CupSetupCalls {
 public:
  // The opponent of Player in the current round's fixtures.
  virtual int GetTournamentOpponentTeam(const std::string& Player) = 0;
  // The player's side, group and next opponent from the stored cup, flushed.
  virtual void setTournamentParameters() = 0;
  virtual void resetTournament() = 0;

 protected:
  ~CupSetupCalls() = default;
};
