#include "field/batsman_script.h"

#include "field/swipe_control.h"
#include "shell/player_details.h"

BatsmanScript::BatsmanScript() = default;
BatsmanScript::~BatsmanScript() = default;

BatsmanScript* BatsmanScript::SharedInstance() {
  if (auto* b = _instance.get()) return b;
  _instance = eng::findObjectOfType<BatsmanScript>();
  return _instance.get();
}

void BatsmanScript::start() {}
void BatsmanScript::onEnable() {}
void BatsmanScript::onDestroy() {}
void BatsmanScript::fixedUpdate() {}
void BatsmanScript::onTriggerEnter(eng::Collider&) {}
void BatsmanScript::StartBatsMan() {}
void BatsmanScript::setCurrentStateTo(BATSMAN_STATES state) { currentState = state; }
void BatsmanScript::setBatsManDetailsObject() {}
void BatsmanScript::setOutStatus() {}
void BatsmanScript::setBatsManType(BATSMAN_TYPE type) { batsManType = type; }
void BatsmanScript::StrikeChange() {}
void BatsmanScript::setCurrentStateAfter(BATSMAN_STATES, float) {}
void BatsmanScript::setCurrentStateAfter() {}
void BatsmanScript::idle() {}
void BatsmanScript::century() {}
void BatsmanScript::dissapointMent() {}
void BatsmanScript::ExitGround() {}
void BatsmanScript::EnterGround() {}
BatsmanScript::CurrentState BatsmanScript::tickOf(BATSMAN_STATES) { return nullptr; }
void BatsmanScript::playStateClip() {}
eng::Routine BatsmanScript::stateAfter(BATSMAN_STATES, float) { co_return; }
