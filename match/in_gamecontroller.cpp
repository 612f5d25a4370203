#include "match/in_gamecontroller.h"

#include "platform/animation/animation_clip.h"
#include "platform/render/material.h"
#include "platform/resources/text_asset.h"

InGamecontroller::InGamecontroller() = default;
InGamecontroller::~InGamecontroller() = default;

InGamecontroller* InGamecontroller::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<InGamecontroller>();
  return _instance.get();
}

void InGamecontroller::setCurrentInGameStateTo(INGAME_STATES state) {
  if (!InGamecontrollerOnStateChanged.empty()) InGamecontrollerOnStateChanged.invoke(currentState, state);
  currentState = state;
  runEntry(state);
}

void InGamecontroller::installHandler(void (InGamecontroller::*handler)()) {
  _currentState = [this, handler] { (this->*handler)(); };
}

void InGamecontroller::setCurrentInGameStateAfter(INGAME_STATES, float) {}
eng::Routine InGamecontroller::setCurrentInGameStateAfterDelay(INGAME_STATES, float) { co_return; }
eng::Routine InGamecontroller::GoMainMenu() { co_return; }
void InGamecontroller::resetPlayers() {}
void InGamecontroller::ActivateBatsMen() {}
void InGamecontroller::resetPowerUps() {}
void InGamecontroller::spawnFielders() {}
void InGamecontroller::ActivateNearFielder() {}
void InGamecontroller::OffFielderCharacterController() {}
void InGamecontroller::chekForTimeScale() {}
void InGamecontroller::movedownRunRate() {}
void InGamecontroller::Adds() {}
void InGamecontroller::awake() {}
void InGamecontroller::start() {}
void InGamecontroller::onDestroy() {}
void InGamecontroller::onApplicationQuit() {}
void InGamecontroller::saveSnapshot(bool) {}
