#include "field/wicket_keeper.h"

WicketKeeper* WicketKeeper::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<WicketKeeper>();
  return _instance.get();
}
void WicketKeeper::StartWicketKeeper() {}
void WicketKeeper::spawnKeeper() {}
void WicketKeeper::setCurrentStateTo(WICKET_KEEPER_STATES state) { currentState = state; }
void WicketKeeper::setWicketKeeperState() {}
void WicketKeeper::pickAndThrowBall() {}
void WicketKeeper::rewind() {}
void WicketKeeper::update() {}
void WicketKeeper::onDestroy() {}
void WicketKeeper::idle() {}
void WicketKeeper::catchRight() {}
void WicketKeeper::catchLeft() {}
void WicketKeeper::diveRight() {}
void WicketKeeper::diveLeft() {}
void WicketKeeper::stumping() {}
void WicketKeeper::getReady() {}
void WicketKeeper::appeal() {}
void WicketKeeper::RunTowardsStump() {}
void WicketKeeper::catchJump() {}
