#pragma once
// BallCursor: the drag that moves the pitch marker while the player bowls.
// A press keeps the offset between the marker and the pointer projected at the
// marker's screen depth; a drag moves the marker over the ground plane within
// x -xLimit..xLimit and z 3..yLimit.
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/math/vector.h"

class BallCursor : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> cam;  // the main camera, found at start; not otherwise used
  eng::Vec2 position;             // zero at every release
  eng::Vec2 deadZone;             // not used
  bool checkTap = false;          // set at a press, cleared by a move; nothing reads it
  float xLimit = 0;               // scene
  float yLimit = 0;               // scene

  // The cached component while it lives, else the first live one; nullptr when none.
  static BallCursor* SharedInstance();

  void start() override;

  // One pass of the drag; nothing without an enabled main camera.
  void BallCursorUpdate();
  // The press machine on the primary pointer: press, drag, release.
  void HandleTouchEvent();
  // Press, drag and release handlers: only while the player bowls in SET_BALL_CURSOR.
  void OnMouseDown();
  void OnMouseDrag();
  void OnMouseUp();
  // Pointer screen position (pixels from the bottom left).
  void OnTouchBegan(float deltaX, float deltaY);
  void OnTouchMoved(float deltaX, float deltaY);
  void OnTouchStationary() { checkTap = false; }
  void OnTouchReleased() { ResetJoystick(); }
  void ResetJoystick();
  bool IsFingerDown() const { return lastFingerId != -1; }
  void LatchedFinger(int fingerId);
  void Disable();
  void SigleTap() {}
  void DoubleTap() {}
  static float ClampAngle(float angle, float min, float max);

  // -1 up, 0 down. Starts up, so the first press of a match is a press.
  int pressState() const { return mousecount; }

 private:
  static inline eng::Ref<BallCursor> _instance;
  eng::Vec3 screenPoint;
  eng::Vec3 offset;
  int lastFingerId = -1;
  int mousecount = -1;
  eng::Vec3 Temp;
  bool acceptsInput() const;
};
