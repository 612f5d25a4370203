#pragma once
// SwipeControl: the batting input translator and hit aimer (a plain object
// the batsman owns). It classifies a one-finger swipe, or the on-screen
// joystick, into one of 14 hit sectors (the stroke states 0 HOOK .. 13 PULL),
// and on every batsman state entry turns the scene object
// "Swipe_Direction_Indicator" so that its forward vector is the direction the
// bat sends the ball, lofted or not.
//
// Touches are read from the input layer's latch: every began and ended touch
// with its position and moment, so a swipe is neither lost nor measured from
// a stale start when frames outnumber physics steps, and each counts in the
// physics step in which it happened when a slow frame runs several.
#include <vector>

#include "field/batsman_states.h"
#include "field/shot_timing_table.h"
#include "platform/core/ref.h"
#include "platform/input/input.h"
#include "platform/math/vector.h"

namespace eng {
class GameObject;
class Joystick;
}  // namespace eng

class SwipeControl {
 public:
  static constexpr const char* kIndicatorName = "Swipe_Direction_Indicator";

  std::vector<eng::Touch> touch;  // the touches of the last poll
  eng::Vec2 touchStartPos;        // where the current swipe began (pixels, bottom-left)
  eng::Vec2 touchEndPos;          // where it ended
  float swipeDeadZone = 10;       // this long or shorter is a tap
  eng::Ref<eng::GameObject> SwipeIndicator;  // "Swipe_Direction_Indicator"
  eng::Ref<eng::Joystick> joystick;          // outside hit-and-score only
  int shotAngleConstant = 25;                // degrees per hit sector
  LAFT_POWER laftPower = LAFT_POWER::LOW;    // loft band of the current stroke

  SwipeControl();  // multi-touch on; nothing uses it
  SwipeControl(bool multiTouchSupport, eng::Joystick* _joystick);

  void Initialize();
  void SetMultiTouchSupport(bool b);
  bool GetMultiTouchSupport() const;
  const std::vector<eng::Touch>& GetTouches() const { return touch; }

  // One poll of the swipe gesture; NONE while no swipe has ended.
  BATSMAN_STATES GetSwipe();
  void StartSwipe(const eng::Touch& t);
  bool IsTouchEnded() const;
  // Classifies the swipe ending at t and aims the indicator.
  BATSMAN_STATES GetSwipeType(const eng::Touch& t);
  // Aims the indicator for the batsman's current state; its forward vector.
  eng::Vec3 getSwipeDirection();
  BATSMAN_STATES getJoyStickShot(int angleoffset, float minForceToHit);

  void setSwipeDirection();
  void setButtonSwipeDirection();
  void setLaftPower();
  void setLaftAngle(float Min, float Max);
  void joystickRotation(float RotateFactor_Y, float RotateFactor_X, float RotateStrength);
  static float ClampAngle(float angle, float min, float max);

  // The sector of a swipe angle (degrees, after the back-view turn) for a
  // hand: 0..13, or 14 (IDLE_TAP) for a right-hander's 350..360.
  static int swipeSector(float angle, bool leftHanded);
  // The same for the joystick rule (never above 13).
  static int joystickSector(float angle, bool leftHanded);
  // The BounceSectorTable sector that aims a state.
  static int bounceSector(BATSMAN_STATES state);

  // The latched touch reports the last poll read (for the HUD-area test).
  const std::vector<eng::LatchedTouch>& polledReports() const { return reports_; }
  // Reads this physics step's reports from the input latch (once per step).
  void takeReports();

 private:
  std::vector<eng::LatchedTouch> reports_;  // this step's
  std::vector<eng::LatchedTouch> pending_;  // latched, for a later step of the frame
  std::vector<eng::LatchedTouch> taken_;
  bool polled_ = true;  // a poll read reports_
};
