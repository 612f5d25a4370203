#include "field/swipe_control.h"

SwipeControl::SwipeControl() = default;
SwipeControl::SwipeControl(bool, eng::Joystick*) {}
void SwipeControl::Initialize() {}
void SwipeControl::SetMultiTouchSupport(bool) {}
bool SwipeControl::GetMultiTouchSupport() const { return false; }
BATSMAN_STATES SwipeControl::GetSwipe() { return BATSMAN_STATES::NONE; }
void SwipeControl::StartSwipe(const eng::Touch&) {}
bool SwipeControl::IsTouchEnded() const { return false; }
BATSMAN_STATES SwipeControl::GetSwipeType(const eng::Touch&) { return BATSMAN_STATES::NONE; }
eng::Vec3 SwipeControl::getSwipeDirection() { return {0, 0, 1}; }
BATSMAN_STATES SwipeControl::getJoyStickShot(int, float) { return BATSMAN_STATES::NONE; }
void SwipeControl::setSwipeDirection() {}
void SwipeControl::setButtonSwipeDirection() {}
void SwipeControl::setLaftPower() {}
void SwipeControl::setLaftAngle(float, float) {}
void SwipeControl::joystickRotation(float, float, float) {}
float SwipeControl::ClampAngle(float angle, float, float) { return angle; }
int SwipeControl::swipeSector(float, bool) { return 0; }
int SwipeControl::joystickSector(float, bool) { return 0; }
int SwipeControl::bounceSector(BATSMAN_STATES) { return 0; }
void SwipeControl::takeReports() {}
