#pragma once
// The player on the screens around the ball: the consent card, the main
// menu and the quick match's set-up, the toss, the choosers of batsman and
// bowler, the guides, the skip buttons of the walk-ins, the control chooser
// and "tap to play". He taps what he sees and taps again when nothing
// happens.
#include "tests/player_model/moment.h"
#include "tests/player_model/player_model.h"

namespace player_model {

class MenuPlay {
 public:
  explicit MenuPlay(const Style& style) : style_(style) {}
  // Whether this look was about a menu or a screen between balls.
  bool see(const Moment& m);

 private:
  bool tapOnce(const Moment& m, const eng::DrawCommand* c);
  bool setUpMatch(const Moment& m);
  bool betweenBalls(const Moment& m);
  bool callToss(const Moment& m);
  Style style_;
  double waitUntil_ = 0;  // he gives the screen time to answer his last tap
  int teamChanges_ = 0;
};

}  // namespace player_model
