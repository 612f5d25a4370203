#pragma once
// MoveAround and RightJoystick: a character of a test scene walked with the
// left on-screen joystick (or the "Horizontal" axis) and turned with the
// right one. Scene components; no code creates them.
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/math/vector.h"

namespace eng {
class Joystick;
class CharacterController;
}  // namespace eng

// Shared by both: the stick reading and the clockwise angle of a vector.
struct JoystickReading {
  // The larger of |x| and |y| with the sign of its own axis; 0 counts as negative.
  static float value(float x, float y);
  // atan2 from (initX, initY) in degrees, turned clockwise, within [0, 360).
  static float clockwiseAngle(float y, float x, float initX, float initY, float maxAngle);
};

class MoveAround : public eng::Behaviour {
 public:
  static constexpr float kPinnedHeight = -2.170614f;

  float speed = 5;
  float rotateSpeed = 3;
  eng::Ref<eng::Joystick> moveJoystick;
  eng::Ref<eng::CharacterController> controller;
  float angleinradian1 = 0;
  eng::Vec3 directionVector;
  bool AnimationFlag = false;
  bool runFlag = false;
  float initX = 0, initY = 0;
  static inline float MAX_ANGLE = 360;
  static inline eng::Vec3 tempAngle1;
  static inline bool rotatevariable = false;
  static inline bool isMoveAround = false;

  void start() override;
  void update() override;

 private:
  float readJoystick();
};

class RightJoystick : public eng::Behaviour {
 public:
  float rotateSpeed = 5;
  eng::Ref<eng::Joystick> rotateJoystick;
  float rotatePos = 0;
  float angleinradian1 = 0;
  float degreeangle = 0;
  float initX = 0, initY = 0;
  static inline float MAX_ANGLE = 360;
  static inline eng::Vec3 tempAngle;
  static inline bool isRight = false;
  static inline bool MovePlayer = false;

  void start() override;
  void update() override;

 private:
  float readJoystick();
};
