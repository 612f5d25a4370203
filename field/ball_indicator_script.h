#pragma once
// BallIndicatorScript: the set-up of every delivery. Holds its length (from
// where the pitch marker stands), speed-meter value (which decides a no-ball)
// and spin; runs the three pre-delivery match states, for the player (drag and
// tap the marker, stop the meter, spin arrows, bowl area) and for the computer
// (everything chosen at once); draws the bowling dial; shows and animates the
// pitch marker around the delivery.
//
// Set-up and computer choice: ball_indicator_script.cpp; the dial and the
// HUD rectangles: ball_indicator_script_dial.cpp.
#include <string>
#include <vector>

#include "field/ball_length_types.h"
#include "field/bowler_states.h"
#include "field/ingame_states.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

class BallIndicatorScript : public eng::Behaviour {
 public:
  int indicatorLength = 1;          // only sets size.y
  float indicatorCurrentValue = 0;  // speed meter, 0..1
  int bowlingMaxSpeed = 0;          // scene: delivery speed at meter 0
  int bowlingMinSpeed = 0;          // scene: delivery speed at meter 1
  float indicatorSpeed = 0.5f;      // rate of the computer's meter
  int ballSpinDirection = 0;        // -2..2
  std::vector<eng::Ref<eng::GameObject>> BallLengthTypes;  // scene: one marker per BALL_LENGTH_TYPES
  eng::Ref<eng::GameObject> BallCursorTrans;  // the pitch marker, found at start
  BALL_LENGTH_TYPES ballLenghtType = BALL_LENGTH_TYPES::YORKER;
  eng::Vec2 pos{0, 159}, size;  // not used
  bool isNoBall = false;
  bool isWideBall = false;  // not used: the ball's own flag counts
  float topSpeed = 100;
  float stopAngle = -285;      // needle angle at meter 0
  float topSpeedAngle = -430;  // needle angle at meter 1
  float xposNeedle = 49.16f;   // not used
  eng::Ref<eng::GameObject> mPitchMarkeRenderObject;  // the marker's animated visual
  float maxValue = 0;  // the computer's meter target for this delivery

  // The 13 HUD rectangles whose tap never confirms the pitch marker (design canvas).
  static const std::vector<eng::Rect>& hudExclusionRects();
  // The bowl area (also the run/cancel button of the match HUD).
  static constexpr eng::Rect kBowlArea{781, 560, 179, 80};
  // The band of a computer delivery's meter cap and the no-ball threshold.
  static constexpr float kNoBallMeter = 0.85f;

  // The cached component while it lives, else the first live one; nullptr when none.
  static BallIndicatorScript* SharedInstance();

  void start() override;
  void onEnable() override;   // subscribes to the match and bowler state events
  void onDisable() override;  // unsubscribes

  // One GUI pass of SET_BALL_CURSOR, SET_BOWLING_SPEED, SET_SPIN_DIR. The
  // player's meter stops on a click of the area below the score board,
  // logged "Speed meter stopped at 0.412" (" (no-ball)" from kNoBallMeter).
  void setBallCursor();
  void setBowlingSpeed();
  void SetSpinDirection();
  // A random length and pitch marker spot for the coming delivery.
  void initCursorPos();
  // The index of the length marker nearest the pitch marker (first wins a
  // tie); -1 as a BALL_LENGTH_TYPES when no marker is bound.
  BALL_LENGTH_TYPES GetBallLengthType() const;
  // The bowling dial of the HUD, one GUI pass.
  void DisplayIndicator();
  void EnablePithchMarkerrender(bool enable_);
  void PlayRotationAnimation();
  void PlayScaleAnimation();
  int getSpinDirection() const { return ballSpinDirection; }
  int GetBowlingspeed() const;

  // The index of the bound marker nearest point (the first wins a tie), -1 when none is bound.
  static int nearestMarker(const std::vector<eng::Ref<eng::GameObject>>& markers, eng::Vec3 point);
  // The player's meter: a triangle wave of t, 0 -> 1 in one second and back.
  static float triangleWave(float t);

 private:
  static inline eng::Ref<BallIndicatorScript> _instance;
  int bowlingSpeedConstant = 0;  // bowlingMaxSpeed - bowlingMinSpeed
  std::string mRotationanimationName = "Rotation";
  std::string mScaleAnimationName = "Scale";
  long markerInputFrame = -1;  // the frame whose touches the marker input has seen

  void onMatchStateChanged(INGAME_STATES prev, INGAME_STATES next);
  void onBowlerStateChanged(BOWLER_STATES prev, BOWLER_STATES next);
  void playCrowdMusic();
  bool playerBowls() const;
};
