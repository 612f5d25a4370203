#pragma once
// The player at the crease. He watches the ball from the bowler's hand,
// judges when it will reach his bat, its line and its height, and plays the
// stroke he has learnt for such a ball: a swipe toward where he means to hit
// it, a shot button, or the joystick and its stroke button. He means to end
// the stroke a lead before the ball arrives, a lead drawn from a person's
// spread, and his finger keeps a person's error. After the stroke he runs
// when the ball has beaten the ring and no fielder has it. He buys the loft
// (the HUD's toggle, coins a ball) when the chase asks more than his ground
// strokes give, and in the last over of a first innings.
#include <vector>

#include "tests/player_model/ball_watch.h"
#include "tests/player_model/moment.h"
#include "tests/player_model/player_model.h"

namespace player_model {

class BattingPlay {
 public:
  explicit BattingPlay(Control control) : control_(control) {}
  void see(const Moment& m);

  std::vector<StrokeTry> strokes;
  int runCalls = 0;

  // The run rate a chase may ask before he lofts (runs an over).
  static constexpr float kLoftRate = 12;

  // The leads he goes for, seconds before the ball reaches the bat.
  static constexpr double kLeadFrom = 0.15, kLeadTo = 0.35;
  // How far his stroke's end strays from the moment he means (one spread).
  static constexpr double kTimingError = 0.04;
  // The fielding ring, from the middle of the pitch (30 yards).
  static constexpr float kRing = 137;

 private:
  void newBall(const Moment& m);
  void maybeLoft(const Moment& m);
  bool wantsLoft(const Moment& m) const;
  void playStroke(const Moment& m);
  void swipe(const Moment& m, int stroke, double end, bool leftHanded);
  void button(const Moment& m, float offside, float height, double end, bool leftHanded);
  void joystick(const Moment& m, int stroke, double end, bool leftHanded);
  void run(const Moment& m, const eng::Vec3& going);  // `going`: the ball's velocity as seen
  void noteArrival(const Moment& m);
  double gestureTime() const;

  Control control_;
  BallWatch watch_;
  INGAME_STATES lastStep_ = INGAME_STATES::NONE;
  bool decided_ = false;
  bool loftLooked_ = false;  // he has made up his mind about this ball's loft
  double lead_ = 0, gesture_ = 0;
  int try_ = -1;  // this ball's entry in strokes
  double nextRunLook_ = 0;
  eng::Vec3 lastBall_;
  double lastSeen_ = 0;
};

}  // namespace player_model
