#pragma once
// TapControl: the tap that confirms the pitch marker while the player bowls.
// It latches a finger whose ray from the main camera hits the ground (or the
// marker, or anywhere with touchPad), and a release of that finger within
// 0.3 s of its press fixes the delivery's length and moves the match to
// SET_BOWLING_SPEED.
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/rect.h"

class TapControl : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> cam;  // the main camera, found at start; not otherwise used
  bool touchPad = false;          // scene: the latch rule (see HandleTouchEvent)
  eng::Rect touchZone;            // the whole screen, set at start
  int tapCount = 0;               // not used
  bool checkTap = false;          // a single-tap window is open

  // The cached component while it lives, else the first live one; nullptr when none.
  static TapControl* SharedInstance();

  void start() override;

  // One pass: the touch handling, only with an enabled main camera, in
  // SET_BALL_CURSOR, outside the pause screen and with the settings panel at rest.
  void UpdateTap();
  void HandleTouchEvent();
  // The confirmed tap: the length from the marker, then SET_BOWLING_SPEED.
  void SigleTap();
  // Opens the tap window for sec seconds.
  void CheckForSingleTap(float sec);
  void OnTouchBegan();
  void OnTouchMoved() {}
  void OnTouchStationary() {}
  void OnTouchReleased() { lastFingerId = -1; }
  void ResetJoystick() { lastFingerId = -1; }
  bool IsFingerDown() const { return lastFingerId != -1; }
  void LatchedFinger(int fingerId);
  void DoubleTap() {}
  // Wraps once into [-360, 360], then clamps to [min, max].
  static float ClampAngle(float angle, float min, float max);

  int latchedFinger() const { return lastFingerId; }

 private:
  static inline eng::Ref<TapControl> _instance;
  int lastFingerId = -1;
  eng::Routine CheckForSingleTapRoutine(float sec);
};
