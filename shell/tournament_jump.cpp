// The champions cup's jump to the semi-final, which the main menu offers
// while a cup is in progress and the store item is owned.
#include "platform/prefs/prefs_store.h"
#include "shell/parts/cup_state.h"

void CupState::setJumpToSemiFinal_From_Menu() {
  // Only a cup still in its group rounds jumps: a semi-final or final reached
  // is never set back.
  if (eng::Prefs::getInt("playerTournamentRoundIndex") >= 3) return;
  playerTournamentWinCount = 3;
  playerTournamentRoundIndex = 3;
  eng::Prefs::setInt("playerTournamentWinCount", 3);
  eng::Prefs::setInt("playerTournamentRoundIndex", 3);
}
