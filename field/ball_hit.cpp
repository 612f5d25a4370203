#include "field/ball_script.h"

void BallScript::onBatZone() {}
void BallScript::OnBatHit() {}
void BallScript::setShortPercentForNormalMode() {}
void BallScript::setShortPercentFoFunMode() { shotPowerPercent = 80; }
void BallScript::SetBatsmanSlowMotionShot() {}
void BallScript::setShotAccuracyType() {}
void BallScript::showRunsEffect(int) {}
