#pragma once
// The player at the crease. He watches the ball from the bowler's hand,
// judges when it will reach his bat, its line and its height, and plays the
// stroke he has learnt for such a ball: a swipe toward where he means to hit
// it, a shot button, or the joystick and its stroke button. What he acts on
// he saw a person's delay before (0.15 to 0.3 s); he misjudges the line and
// the length a little, means to end the stroke a lead before the ball
// arrives, a lead drawn from a person's spread, and his finger keeps a
// person's error. He leaves most balls he judges outside the wide
// guideline painted at his end. Where the bat meets the ball, and how high
// a ball comes to it for where it pitched, he learns from the balls he has
// faced. After the stroke he runs when the ball is well away (farther from
// the middle than a pitch and a bit, by his eye) and no fielder he can see
// has it. He buys the loft (the HUD's toggle, coins a ball) when the chase
// asks more than his ground strokes give, and in the last over of a first
// innings.
#include <optional>
#include <vector>

#include "tests/player_model/ball_watch.h"
#include "tests/player_model/moment.h"
#include "tests/player_model/player_model.h"

namespace player_model {

class BattingPlay {
 public:
  explicit BattingPlay(const Style& style)
      : control_(style.control), randomStroke_(style.randomStroke), profile_(style.profile) {}
  void see(const Moment& m);

  std::vector<StrokeTry> strokes;
  int runCalls = 0;

  // The run rate a chase may ask before he lofts (runs an over).
  static constexpr float kLoftRate = 12;

  // From a frame to the touch it causes, seconds.
  static constexpr double kDelayFrom = 0.15, kDelayTo = 0.3;

 private:
  struct Look {
    double t;
    eng::Vec3 at;
  };
  void meet(const Moment& m);  // the first look of the innings: his own senses
  void newBall(const Moment& m);
  void perceive(const Look& look);
  void maybeLoft(const Moment& m);
  bool wantsLoft(const Moment& m) const;
  void playStroke(const Moment& m);
  void swipe(const Moment& m, int stroke, double end, bool leftHanded);
  void button(const Moment& m, float offside, float height, double end, bool leftHanded);
  void joystick(const Moment& m, int stroke, double end, bool leftHanded);
  void run(const Moment& m);
  void noteArrival(const Look& look);
  float batZ() const { return striker_.z - batAhead_; }

  Control control_;
  bool randomStroke_;
  Profile profile_;  // the leads he goes for and how far he strays from them
  BallWatch watch_;
  HeightFeel feel_;
  INGAME_STATES lastStep_ = INGAME_STATES::NONE;
  bool met_ = false;
  bool decided_ = false;
  bool loftLooked_ = false;  // he has made up his mind about this ball's loft
  double lead_ = 0, gesture_ = 0, delay_ = 0;
  float lineError_ = 0, lengthError_ = 0;  // this ball's misjudgement, units
  int try_ = -1;  // this ball's entry in strokes
  bool contactLearnt_ = false;
  double nextRunLook_ = 0;
  std::vector<Look> looks_;  // seen, not yet taken in
  std::optional<Look> last_;  // the last look taken in
  eng::Vec3 runBall_;         // the ball at his last look for a run, and when
  double runSeen_ = -1;
  // What he knows of the ground, from what he has seen of it.
  eng::Vec3 striker_{0, 0, 45};
  bool leftHanded_ = false;
  std::optional<float> guideline_;  // the wide guideline's x, as last seen
  float pitchLength_ = 0;           // from stumps to stumps
  float batAhead_ = 3;              // the bat meets the ball this far in front of him
  float runFrom_ = 1.4f;            // pitch lengths from the middle a ball must be for a run
  float looseGap_ = 30;             // a loose ball is worth a run with no fielder this near it
  float dabGap_ = 15;               // ...one dropped at his feet, with none this near
};

}  // namespace player_model
