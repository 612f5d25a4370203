#pragma once
// Small scene components that animate decoration, time a prop or clean up
// after themselves: the toss coin, the cheerleaders, cut-scene cameras, the
// catch sound, a 3-2-1 countdown, a fade, waypoint followers, spinners, a
// scrolling texture, a decorative lob and a touch latch. Only CheerGirls is
// called by other code (the match engine); the rest act on their own.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"
#include "platform/physics/ray.h"

// The toss coin: seen only while its animation's default clip is between
// 0.336 and 0.769 of its length.
class Toss_Coin : public eng::Behaviour {
 public:
  void start() override;
  void update() override;
};

class CheerGirls : public eng::Behaviour {
 public:
  // The cached instance while its object lives, else the one in the scene.
  static CheerGirls* SharedInstance();
  static inline eng::Ref<CheerGirls> _instance;
  std::vector<eng::Ref<eng::GameObject>> cheerGirls;  // the ones found last

  // Restarts every cheerleader's dance from the start (objects tagged "CheerGirls").
  void StartCheerGirls();
  void onDestroy() override;
};

// On a cut-scene camera: switches the camera off once its animation stops.
class CameraturnOff : public eng::Behaviour {
 public:
  void update() override;
};

// On a catch-sound object: destroys the object once its sound has ended.
class CatchSound : public eng::Behaviour {
 public:
  void update() override;
};

// A 3-2-1 countdown on the 3D text object "Value", advanced per frame.
class CubeRotate : public eng::Behaviour {
 public:
  int Starttime = 3;
  int roundedrestseconds = 3;
  float restseconds = 0;
  float i = 0;  // the count-down clock: +0.01 per frame
  eng::Ref<eng::GameObject> val;
  std::string text;
  void start() override;
  void update() override;
};

// Fades the renderer's material towards alpha 25 (sic) until it is past 0.56.
class FadeIN : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> fadePlane;  // not used
  float fadeSpeed = 32.5f;
  eng::Color color;
  void start() override;
  void update() override;
};

// Loops through waypoints, easing towards each by a spherical blend.
class FollowWaypoints : public eng::Behaviour {
 public:
  float _Speed = 1;
  std::vector<eng::Ref<eng::GameObject>> _WayPoints;
  int mCurrWP = 0;
  void update() override;
};

class NearPointScript : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Parent;
  void awake() override;
  void onTriggerEnter(eng::Collider&) override {}
};

// Spins its object about the vertical axis at 100 degrees per second.
class Rotate : public eng::Behaviour {
 public:
  eng::Vec3 angle;
  void start() override;
  void update() override;
};

// Scrolls the renderer's main texture smoothly or in steps.
class scrollTexture : public eng::Behaviour {
 public:
  bool smoothTrans = false;
  float snapTime = 1;
  float offset = 0.5f;
  eng::Vec2 scrollDir;
  float tempTime = 1;
  float TileX = 1, TileY = 1, TileSnapTime = 1;  // not used
  eng::Vec2 TileScrollDir;                       // not used
  void start() override;
  void update() override;
};

// A decorative lob of a scene ball onto a target, and a ballistic solver.
class ThrowBall : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> ballToThrow;
  eng::Ref<eng::GameObject> player;
  bool ballCounter = false;
  eng::Ref<eng::GameObject> ball;
  float speed = 1;
  float trajectoryHeight = 10;
  eng::Vec3 startPos;
  float lerpPos = 0;
  eng::Ref<eng::GameObject> target;

  void update() override { throwBall(); }
  void throwBall();
  void LobTrajectory(eng::Transform& objectTrans, eng::Transform& targetTrans);
  void ballThrow();
  float ElevationAngle(eng::Transform& targetTrans) const;
  eng::Vec3 BallisticVel(eng::Transform& targetTrans, float angle) const;
};

// A touch latch: the finger that began on its zone (or on a "Player" collider).
class TouchMovement : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> cam;
  eng::Vec3 screenPoint, offset, curPos;  // not used
  eng::RaycastHit hit;
  bool touchPad = false;
  eng::Vec2 position;
  eng::Rect touchZone;
  eng::Vec2 deadZone;  // not used
  int tapCount = 0;    // not used
  int lastFingerId = -1;
  float tapTimeWindow = 0;  // not used
  int PedalFingerId = 0;    // not used
  float xSpeed = 250, ySpeed = 120, yMinLimit = -20, yMaxLimit = 80, xMinLimit = -20, xMaxLimit = 80;  // not used
  bool checkTap = false;

  void awake() override;
  void start() override;
  void update() override;
  void ResetJoystick();
  void Disable();
  bool IsFingerDown() const { return lastFingerId != -1; }
  void LatchedFinger(int fingerId);
  static float ClampAngle(float angle, float min, float max);
  void OnTouchBegan() { checkTap = true; }
  void OnTouchMoved(float, float) { checkTap = false; }
  void OnTouchStationary() { checkTap = false; }
  void OnTouchReleased() { ResetJoystick(); }
  void SimgleTap() {}
  void DoubleTap() {}
};
