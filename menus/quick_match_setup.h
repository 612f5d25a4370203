#pragma once
// The pickers of the quick-match set-up: team steps that skip the other side
// and wrap, overs that wrap through 0..4, a stake limited by the balance.
#include <array>

namespace quick_match {

// The next team index to the left / right of index, skipping other, 0..7.
int teamLeft(int index, int other);
int teamRight(int index, int other);
// Overs index 0..4, wrapping.
int oversLeft(int overIndex);
int oversRight(int overIndex);
// The stake index one up when the balance covers it (no wrap), one down to 0.
int betPlus(int betIndex, int coins, const std::array<int, 10>& bets);
int betMinus(int betIndex);

}  // namespace quick_match

class GameManager;

// QuickMatchSetup: the quick match's set-up screens and its launch.
class QuickMatchSetup {
 public:
  explicit QuickMatchSetup(GameManager& gm) : gm(gm) {}

  void SelectTeam();
  void OtherSelectionGameMode();
  void Playmode();
  // The power strip of the set-up screens, the stake in view taken off the coins.
  void quickMatchStrip();
  // The quick-match launch for play mode 0 bowl, 1 bat and bowl, 2 bat.
  void launchQuickMatch(int playMode);

 private:
  GameManager& gm;
};
