#include "field/umpire.h"

Umpire* Umpire::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<Umpire>();
  return _instance.get();
}
void Umpire::UmpireStart() {}
void Umpire::setUmpireDecisionTo(UMPIRE_DECISION decision) { currentDecision = decision; }
void Umpire::setUmpireDecisionAfter(UMPIRE_DECISION, float) {}
eng::Routine Umpire::wait(float, UMPIRE_DECISION) { co_return; }
void Umpire::Save_UmpireRuns() {}
void Umpire::OnIdleDecisionComplete() {}
void Umpire::SixFourDecisionComplete() {}
void Umpire::WideBallDecisionComplete() {}
void Umpire::NoBallDecisionComplete() {}
void Umpire::OutDecisionComplete() {}
void Umpire::onNoddingDecisionComplete() {}
void Umpire::OnFreeHitDecisionComplete() {}
void Umpire::onDestroy() {}
