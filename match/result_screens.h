#pragma once
// ResultScreens: the match's decision, its booking and the result screens.
#include <string>

#include "platform/core/routine.h"

class GameManager;

class ResultScreens {
 public:
  explicit ResultScreens(GameManager& gm) : gm(gm) {}

  void GameDecision();
  void bookResult();
  void Aftergamedecision();
  void GetBatCoins();
  void GetTotalRuns();
  // The coins a match earned on the second balance "TotalCoinsEarned", stored,
  // and on the match controller.
  void updateTotalcoinsEarned(int coinsEarned);
  static int getCoinCounter(int coinValue);
  static eng::Routine WaitForSomeTimeWin(GameManager& gm);
  static eng::Routine WaitForYouWin(GameManager& gm, float waittime);
  void resetInGameVariables();
  // The result panel's margin text (" BY n RUNS" / " BY n WICKETS"; "" on a tie).
  std::string resultMarginText() const;
  bool resultMarginShown() const;  // quick matches and cup matches before the final
  // The "MATCH_END" event of the first win panel of a started match.
  void sendMatchEnd(int bet);

 private:
  GameManager& gm;
};
