#pragma once
// TournamentProgress: the champions cup's progress after a match: the group table's points and the popups.

class GameManager;

class TournamentProgress {
 public:
  explicit TournamentProgress(GameManager& gm) : gm(gm) {}

  void setGroupTablePoints();
  void Tournament_Lose_PopUp();
  void FaceBook_Confirmation_PopUp();
  void setJumpToSemiFinal_from_MatchEnd();
  void skipButton();

 private:
  GameManager& gm;
};
