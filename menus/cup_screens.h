#pragma once
// CupScreens: the champions cup's team choice, group table and fixtures screens.

class GameManager;

class CupScreens {
 public:
  explicit CupScreens(GameManager& gm) : gm(gm) {}

  void SelectTeamTour();
  void GroupsPointTable();
  void OtherSelectionTour();
  void Tour_Teams_Match();
  void Tournament_PopUp();
  void setCupMatchSides();  // both sides of the next cup match, as two-innings keys and squads

 private:
  GameManager& gm;
};
