#pragma once
// A person playing the game, for tests: he looks at each frame as it is
// drawn, decides as a player does and acts with one finger through the same
// input a window gives. His frames come as a busy machine's do, 16 to 50 ms
// each. He knows what he can see (sight.h): the ground as the frame's
// camera shows it (the ball, the figures in view, the stumps, the painted
// lines) and what the screen shows; never where the ball will go nor the
// game's own numbers. He acts a person's delay after what he saw.
//
// He starts quick matches from the menus, calls the toss and picks his
// players, bats by swipe, buttons or joystick with a person's timing, aim
// and misjudgement, runs when the ball is well away or loose and no fielder
// he sees has it, and bowls through the pitch marker, the speed meter and
// the spin.
#include <cstdint>
#include <memory>
#include <vector>

#include "tests/player_model/hand.h"
#include "tests/player_model/person.h"
#include "tests/player_model/profile.h"

namespace player_model {

class Sight;
class MenuPlay;
class BattingPlay;
class BowlingPlay;

enum class Control { Swipe, Buttons, Joystick };

struct Style {
  Control control = Control::Swipe;
  int playMode = 1;       // the set-up screen's options: 0 bowl only, 1 bat and bowl, 2 bat only
  bool batFirst = true;   // his call when he wins the toss
  int teamChanges = 0;    // times he turns the choice of his own side on
  // His frames, seconds each: drawn evenly from this range.
  double frameFrom = 0.016, frameTo = 0.050;
  // He swipes one of the plain strokes at random, whatever the ball (a
  // broken batsman for the bands), timed as ever.
  bool randomStroke = false;
  // His lengths, lines, needle and timing.
  Profile profile = kTimedPlayer;
};

// One of his strokes, as he meant it and as it came.
struct StrokeTry {
  double judgedArrival = 0;  // when he judged the ball would reach his bat
  double strokeAt = 0;       // when his swipe ended, or his finger left the button
  double arrivedAt = -1;     // when he saw the ball reach his bat
  double meantLead = 0;      // the lead he was going for
  int stroke = -1;           // the stroke he aimed for (a BATSMAN_STATES value)
  float judgedLine = 0, judgedHeight = 0;
  float line = 0;            // the ball's line when it came
};

// One delivery he bowled, as he meant it.
struct BowlTry {
  float meantDistance = 0;  // from the striker's stumps to where he meant it to pitch
  float meantLine = 0;
  float markerZ = 0, markerX = 0;  // where he left the marker
  float meantSpeed = 0;
  int meantSpin = 0;
};

class PlayerModel {
 public:
  PlayerModel(uint32_t seed, Style style);
  ~PlayerModel();
  PlayerModel(const PlayerModel&) = delete;
  PlayerModel& operator=(const PlayerModel&) = delete;

  // The length of the next frame, seconds.
  double nextFrame();
  // Looks at the frame just drawn (`now`: seconds of real time) and plans his touches.
  void see(const Sight& sight, double now);
  Hand& hand() { return hand_; }

  const std::vector<StrokeTry>& strokes() const;
  const std::vector<BowlTry>& deliveries() const;
  int runCalls() const;  // presses of RUN

 private:
  Person person_;
  Hand hand_;
  Style style_;
  std::unique_ptr<MenuPlay> menus_;
  std::unique_ptr<BattingPlay> batting_;
  std::unique_ptr<BowlingPlay> bowling_;
};

}  // namespace player_model
