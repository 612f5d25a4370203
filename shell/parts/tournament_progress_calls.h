#pragma once
// TournamentProgressCalls: the cup's popups after a match, as the result
// screen opens them.

class TournamentProgressCalls {
 public:
  virtual void FaceBook_Confirmation_PopUp() = 0;
  virtual void Tournament_Lose_PopUp() = 0;
  virtual void skipButton() = 0;

 protected:
  ~TournamentProgressCalls() = default;
};
