#include "field/ball_indicator_script.h"

BallIndicatorScript* BallIndicatorScript::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<BallIndicatorScript>();
  return _instance.get();
}

void BallIndicatorScript::start() {}
void BallIndicatorScript::onEnable() {}
void BallIndicatorScript::onDisable() {}
void BallIndicatorScript::setBallCursor() {}
void BallIndicatorScript::setBowlingSpeed() {}
void BallIndicatorScript::SetSpinDirection() {}
void BallIndicatorScript::initCursorPos() {}
BALL_LENGTH_TYPES BallIndicatorScript::GetBallLengthType() const { return static_cast<BALL_LENGTH_TYPES>(-1); }
void BallIndicatorScript::EnablePithchMarkerrender(bool) {}
void BallIndicatorScript::PlayRotationAnimation() {}
void BallIndicatorScript::PlayScaleAnimation() {}
int BallIndicatorScript::GetBowlingspeed() const {
  return static_cast<int>(static_cast<float>(bowlingMaxSpeed) - static_cast<float>(bowlingSpeedConstant) * indicatorCurrentValue);
}
float BallIndicatorScript::triangleWave(float) { return 0; }
void BallIndicatorScript::onMatchStateChanged(INGAME_STATES, INGAME_STATES) {}
void BallIndicatorScript::onBowlerStateChanged(BOWLER_STATES, BOWLER_STATES) {}
void BallIndicatorScript::playCrowdMusic() {}
bool BallIndicatorScript::playerBowls() const { return false; }
