/*
 * Turns a one-finger swipe or the joystick's direction into a stroke sector 25 degrees wide, and
 * turns an indicator object whose forward vector is the ball's direction. takeReports has to run
 * first in a step: it picks the touch reports that are due, and GetSwipe then reads them, stores
 * the start and, at the end, has GetSwipeType aim and classify. getSwipeDirection aims again by
 * random draw for the computer, fun mode and button mode; otherwise it returns the aim left by the
 * swipe or joystick. A yaw is set before a loft pitch, since the pitch step reads the yaw back.
 */
#include "field/swipe_control.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "field/batsman_script.h"
#include "field/batsman_script_context.h"
#include "field/swipe_trail.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/joystick/joystick.h"
#include "platform/math/quaternion.h"
#include "platform/prefs/prefs_store.h"
#include "shell/difficulty.h"
#include "shell/game_manager.h"

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kStepSlack = 1e-4f;  // float noise between a report's time and a step's
// 14 sectors of 25 degrees cover 0 to 350. The last 10 degrees would give index 14, which
// swipeSector lets through for a right-hander and joystickSector cuts to 13.
constexpr int kSectorCount = 14;

BatsmanScript* batsman() { return BatsmanScript::SharedInstance(); }

bool leftHanded() {
  auto* b = batsman();
  return b && b->batsManType == BATSMAN_TYPE::LH_BATSMAN;
}

BATSMAN_STATES batsmanState() {
  auto* b = batsman();
  return b ? b->currentState : BATSMAN_STATES::NONE;
}

// The loft is armed (a lofted shot or the spring bat) and not cancelled by the vampire power.
bool loftArmed(bool orScoop) {
  // Without a controller the answer is orScoop alone; with one, use_Power_VampireBatsMan overrules
  // even a scoop.
  auto* c = batting::controller();
  if (!c) return orScoop;
  return (c->isLaftShot || c->use_Power_SpringBat || orScoop) && !c->use_Power_VampireBatsMan;
}

// An integer draw from 0 to 99, both ends included.
int draw0To99() { return eng::Random::range(0, 100); }

}  // namespace

SwipeControl::SwipeControl() : SwipeControl(true, nullptr) {}

SwipeControl::SwipeControl(bool multiTouchSupport, eng::Joystick* _joystick) {
  const GameManager* gm = GameManager::SharedInstance();
  swipeDeadZone = 10;
  SetMultiTouchSupport(multiTouchSupport);
  Initialize();
  // In fun mode the reference stays empty, so getJoyStickShot returns NONE there.
  if (!(gm && gm->isFunMode)) joystick = _joystick;
  // The stroke button is pressed after the knob is let go (one pointer): the
  // knob keeps its direction until the match re-centres it for the next ball.
  if (auto* stick = joystick.get()) stick->setHoldsOnRelease(true);
}

void SwipeControl::Initialize() {
  touchStartPos = {};
  touchEndPos = {};
  shotAngleConstant = 25;
  SwipeIndicator = eng::GameObject::find(kIndicatorName);
}

void SwipeControl::SetMultiTouchSupport(bool b) { eng::Input::setMultiTouchEnabled(b); }

bool SwipeControl::GetMultiTouchSupport() const { return eng::Input::multiTouchEnabled(); }

void SwipeControl::takeReports() {
  // A start seen while nobody polled still counts: the swipe it begins is
  // measured from it, not from an older one.
  if (!polled_)
    for (const auto& r : reports_)
      if (r.touchCount == 1 && r.touch.phase == eng::TouchPhase::Began) StartSwipe(r.touch);
  eng::Input::takeLatchedTouches(taken_);
  pending_.insert(pending_.end(), taken_.begin(), taken_.end());
  // A report counts in the physics step in which its touch went down or
  // lifted, not in the first step of the frame that brought it: a slow frame
  // runs several steps, and a stroke must start where the ball was when the
  // swipe ended, whatever the frame rate.
  const float stepEnd = eng::Time::time() + kStepSlack;
  // Counts the leading reports that are due and stops at the first later one, so pending_ has to
  // be in time order. At time 2.02, reports from 2.00, 2.01 and 2.03 give due = 2 and the third
  // waits for a later step.
  size_t due = 0;
  while (due < pending_.size() && pending_[due].time <= stepEnd) ++due;
  // The old batch is replaced: ends that nobody polled are dropped here, while its starts were
  // kept by the loop above.
  reports_.assign(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(due));
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(due));
  // Stays false until GetSwipe reads this batch; if it is still false at the next call, the
  // batch's starts are replayed.
  polled_ = false;
}

BATSMAN_STATES SwipeControl::GetSwipe() {
  touch = eng::Input::touches();
  polled_ = true;
  for (const auto& r : reports_) {
    // A report made while several fingers were down neither starts nor ends a swipe.
    if (r.touchCount != 1) continue;
    if (r.touch.phase == eng::TouchPhase::Began) StartSwipe(r.touch);
    // The first end returns at once. Reading does not empty reports_, so a second poll before the
    // next takeReports meets the same end again.
    if (r.touch.phase == eng::TouchPhase::Ended || r.touch.phase == eng::TouchPhase::Canceled)
      return GetSwipeType(r.touch);
  }
  return BATSMAN_STATES::NONE;
}

void SwipeControl::StartSwipe(const eng::Touch& t) {
  touchStartPos = t.position;
  eng::log::debug("Swipe start " + std::to_string(t.position.x) + ", " + std::to_string(t.position.y));
}

bool SwipeControl::IsTouchEnded() const {
  if (touch.empty()) return false;
  return touch[0].phase == eng::TouchPhase::Ended || touch[0].phase == eng::TouchPhase::Canceled;
}

BATSMAN_STATES SwipeControl::GetSwipeType(const eng::Touch& t) {
  const GameManager* gm = GameManager::SharedInstance();
  touchEndPos = t.position;
  eng::Vec2 v = touchEndPos - touchStartPos;
  float length = eng::Vec2::distance(touchStartPos, touchEndPos);
  eng::log::info("Touch swipe Length .............................................." + std::to_string(length));
  if (batting::isPlayerBatting() && length <= swipeDeadZone) {
    // A tap reads as a swipe from the centre of the screen to the tapped point.
    touchStartPos = {static_cast<float>(eng::Screen::width() / 2), static_cast<float>(eng::Screen::height() / 2)};
    // In button and fun mode v stays the raw movement of a few pixels. Otherwise, on a 1920 by
    // 1080 screen, a tap at (1440, 540) gives v = (480, 0) and so angle 0.
    if (!(gm && (gm->isButtonMode || gm->isFunMode))) v = touchEndPos - touchStartPos;
  } else if (auto* trail = SwipeTrail::SharedInstance()) {
    trail->setSwipeTrailEffect(touchStartPos, touchEndPos, true);
  }
  // atan2 gives -180 to 180, wrapped here to 0 to 360: a swipe straight down is -90 and becomes
  // 270.
  float a = ClampAngle(std::atan2(v.y, v.x) * kRadToDeg, 0, 360);
  bool back = (gm && gm->isBackview);
  // The aim uses the angle as swiped; the half turn for the back view further down changes just
  // the sector. This also resets the pitch to 0, so a loft has to be applied after it.
  if (auto* ind = SwipeIndicator.get()) ind->transform().setEulerAngles({0, back ? 270 - a : 70 - a, 0});
  if (loftArmed(false)) setLaftPower();
  if (back) a = ClampAngle(a + 180, 0, 360);
  return static_cast<BATSMAN_STATES>(swipeSector(a, leftHanded()));
}

// A right-hander's 130 degrees gives 130 / 25 = 5.2, sector 5. A left-hander's angle is turned by
// 180 and counted downwards: 90 becomes 270, and 13 - 10.8 = 2.2 gives sector 2.
int SwipeControl::swipeSector(float angle, bool left) {
  if (!left) return std::clamp(static_cast<int>(angle / 25), 0, kSectorCount);
  float b = ClampAngle(angle + 180, 0, 360);
  return std::max(0, static_cast<int>(13 - b / 25));
}

// For a left-hander, angle 0 becomes 180, and 14 - 7.2 = 6.8 gives sector 6.
int SwipeControl::joystickSector(float angle, bool left) {
  int k = left ? static_cast<int>(14 - ClampAngle(angle + 180, 0, 360) / 25) : static_cast<int>(angle / 25);
  return std::clamp(k, 0, kSectorCount - 1);
}

// The named states borrow a sector to aim with: SQUARE_CUT_BOUNCE gives 5, so setSwipeDirection
// draws between 125 and 150 degrees. Other states use their own value.
int SwipeControl::bounceSector(BATSMAN_STATES state) {
  using S = BATSMAN_STATES;
  switch (state) {
    case S::HOOK_BOUNCE: return 0;
    case S::PULL_BOUNCE: return 13;
    case S::LEG_GLANCE_BOUNCE: return 1;
    case S::SQUARE_CUT_BOUNCE: return 5;
    case S::LATE_CUT_BOUNCE: return 4;
    case S::UPPER_CUT: return 4;
    case S::BYE_AREA: return 1;
    default: return static_cast<int>(state);
  }
}

eng::Vec3 SwipeControl::getSwipeDirection() {
  const GameManager* gm = GameManager::SharedInstance();
  if (!batting::isPlayerBatting()) {
    setSwipeDirection();
    int r = draw0To99();
    // The computer lofts on a draw up to its level's figure; never at a
    // difficulty outside the levels.
    static constexpr auto kLoftUpTo = byDifficulty<int>({30, 40, 60});
    const auto difficulty = difficultyOf(eng::Prefs::getInt("DifficultyIndex"));
    // The draw runs from 0 to 99, so a figure of 30 lofts on 31 draws in 100.
    if (difficulty && r <= kLoftUpTo[*difficulty]) setLaftPower();
  } else if (gm && gm->isFunMode) {
    setButtonSwipeDirection();
    // 20 draws in 100 take the first pitch band. The other band crosses 360, so it runs from 5
    // degrees on one side of level to 20 on the other.
    if (draw0To99() <= 19) {
      setLaftAngle(335, 345);
    } else {
      setLaftAngle(355, 380);
    }
  } else if (gm && gm->isButtonMode) {
    setSwipeDirection();
    auto* c = batting::controller();
    if (c && c->isLaftShot) setLaftPower();
  }
  auto* ind = SwipeIndicator.get();
  return ind ? ind->transform().forward() : eng::Vec3::forward();
}

void SwipeControl::setSwipeDirection() {
  int k = bounceSector(batsmanState());
  float r = eng::Random::range(static_cast<float>(25 * k), static_cast<float>(25 * k + 25));
  // A state of -1 would draw between -25 and 0, which is wrapped to between 335 and 360.
  if (r < 0) r += 360;
  // A right-hander gets the front-view formula of GetSwipeType: r = 130 gives yaw -60. A
  // left-hander's 130 gives 400, which is 40.
  if (auto* ind = SwipeIndicator.get()) ind->transform().setEulerAngles({0, leftHanded() ? r + 270 : 70 - r, 0});
}

void SwipeControl::setButtonSwipeDirection() {
  auto* b = batsman();
  int k = b ? b->CurrenShotDirection : 0;
  float r = eng::Random::range(static_cast<float>(25 * k), static_cast<float>(25 * k + 25));
  if (r < 0) r += 360;
  // The clamp keeps the aim within 40 degrees of yaw 180: r = 60 gives 210, while r = 10 gives 260
  // and is cut to 220.
  if (auto* ind = SwipeIndicator.get()) ind->transform().setEulerAngles({0, ClampAngle(270 - r, 140, 220), 0});
}

// Each band is a pitch just under 360, and a lower number tilts further from level: LOW is 5 to 10
// degrees, MEDIUM 10 to 22, HIGH 15 to 30, and a HIGH scoop 40 to 50.
void SwipeControl::setLaftPower() {
  switch (laftPower) {
    case LAFT_POWER::LOW: setLaftAngle(350, 355); break;
    case LAFT_POWER::MEDIUM: setLaftAngle(338, 350); break;
    case LAFT_POWER::HIGH:
      if (batsmanState() == BATSMAN_STATES::SCOOP) {
        setLaftAngle(310, 320);
      } else {
        setLaftAngle(330, 345);
      }
      break;
  }
}

void SwipeControl::setLaftAngle(float Min, float Max) {
  auto* ind = SwipeIndicator.get();
  if (!ind) return;
  float p = eng::Random::range(Min, Max);
  ind->transform().setEulerAngles({p, ind->transform().eulerAngles().y, 0});
}

void SwipeControl::joystickRotation(float RotateFactor_Y, float RotateFactor_X, float) {
  auto* ind = SwipeIndicator.get();
  eng::Vec3 forward{RotateFactor_X, 0, RotateFactor_Y};
  // A centred stick has no direction to look along, so the last aim is kept.
  if (!ind || forward.sqrMagnitude() == 0) return;
  ind->transform().setRotation(eng::Quat::lookRotation(forward, eng::Vec3::up()));
}

BATSMAN_STATES SwipeControl::getJoyStickShot(int, float minForceToHit) {
  const GameManager* gm = GameManager::SharedInstance();
  auto* stick = joystick.get();
  auto* ind = SwipeIndicator.get();
  if (!stick || !ind) return BATSMAN_STATES::NONE;
  eng::Vec2 dir = stick->direction();
  joystickRotation(dir.y, dir.x, 0);
  float yaw = ind->transform().eulerAngles().y;
  // The sector angle is taken from the indicator's yaw: a stick pushed straight up gives yaw 0 and
  // a = 80, sector 3 for a right-hander in the front view.
  float a = ClampAngle(80 - yaw, 0, 360);
  bool back = (gm && gm->isBackview);
  if (back) ind->transform().setEulerAngles({0, yaw + 180, 0});
  if (loftArmed(batsmanState() == BATSMAN_STATES::SCOOP)) setLaftPower();
  if (back) a = ClampAngle(a - 180, 0, 360);
  int sector = joystickSector(a, leftHanded());
  // A push too weak to count has still turned the indicator, but returns SKIP_SHOT.
  return stick->force() > minForceToHit ? static_cast<BATSMAN_STATES>(sector) : BATSMAN_STATES::SKIP_SHOT;
}

// Wraps by one turn at most, then clamps: -90 becomes 270 and 540 becomes 180, while exactly 360
// stays 360. Angles outside -360 to 720 end up at a limit.
float SwipeControl::ClampAngle(float angle, float min, float max) {
  if (angle < 0) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}
