#include "match/in_gamecontroller.h"

InGamecontroller* InGamecontroller::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<InGamecontroller>();
  return _instance.get();
}

void InGamecontroller::setCurrentInGameStateTo(INGAME_STATES state) {
  if (!InGamecontrollerOnStateChanged.empty()) InGamecontrollerOnStateChanged.invoke(currentState, state);
  currentState = state;
}
