#pragma once
// CupSetup: the champions cup's fixtures and draws for the semi-finals and the final.
#include <string>
#include <vector>

class GameManager;

class CupSetup {
 public:
  explicit CupSetup(GameManager& gm) : gm(gm) {}

  int GetTournamentOpponentTeam(const std::string& Player);
  void setTournamentParameters();
  void resetTournament();
  void SelectFromFinalPart1();
  void selectFromFinalPart2();
  void selectFromPart1(std::vector<std::string>& Group);
  void selectFromPart2(std::vector<std::string>& Group);

 private:
  GameManager& gm;
};
