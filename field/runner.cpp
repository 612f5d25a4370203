#include "field/runner.h"

Runner* Runner::SharedInstance() {
  if (auto* r = _instance.get()) return r;
  _instance = eng::findObjectOfType<Runner>();
  return _instance.get();
}
void Runner::onEnable() {}
void Runner::onDestroy() {}
void Runner::StartRunner() {}
void Runner::spawnRunner() {}
void Runner::setCurrentStateTo(BATSMAN_STATES state) { currentState = state; }
void Runner::setproperMesh() {}
void Runner::RunnerUpdate() {}
void Runner::runnerStand() {}
void Runner::runUp() {}
void Runner::cancelRun() {}
void Runner::run() {}
void Runner::creaseBatAction() {}
void Runner::EnterGround() {}
int Runner::laneStart() const { return 2; }
void Runner::placeAt(int) {}
