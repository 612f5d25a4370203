#include "field/bowler_script.h"

#include "platform/animation/animation.h"
#include "shell/player_details.h"

BowlerScript* BowlerScript::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<BowlerScript>();
  return _instance.get();
}

void BowlerScript::update() {}
void BowlerScript::StartBowler() {}
void BowlerScript::setCurrentStateTo(BOWLER_STATES state) { currentState = state; }
void BowlerScript::SetBowlerDetailsObject() {}
void BowlerScript::SetBowlerType(BOWLER_TYPE Type) { bowlerType = Type; }
void BowlerScript::setBowlerHandType(BOWLER_HAND_TYPE) {}
void BowlerScript::SpawnBowler() { SetBowlerType(bowlerType); }
void BowlerScript::waitToThrowBall(float) {}
void BowlerScript::CreateBall() {}
float BowlerScript::releaseDelay(BOWLER_TYPE type) { return type == BOWLER_TYPE::SPIN_BOWLER ? 0.72f : 0.79f; }
int BowlerScript::clipIndex(BOWLER_STATES state, BOWLER_TYPE type) {
  const int s = static_cast<int>(state);
  if (type == BOWLER_TYPE::SPIN_BOWLER && state != BOWLER_STATES::BOWLER_RETURN_BACK &&
      state != BOWLER_STATES::BOWLER_CHEERING)
    return s + 5;
  return s;
}
int BowlerScript::runUpClipIndex(BOWLER_TYPE type, bool leftSide) {
  return 11 + (type == BOWLER_TYPE::SPIN_BOWLER ? 1 : 0) + (leftSide ? 0 : 2);
}
void BowlerScript::findAnimations() {}
void BowlerScript::playStateClip(BOWLER_STATES) {}
eng::Routine BowlerScript::waitToThrowBallRoutine(float) { co_return; }
void BowlerScript::idle() {}
void BowlerScript::idleToRunPose() {}
void BowlerScript::runCycle() {}
void BowlerScript::throwBall() {}
void BowlerScript::bodySettlement() {}
void BowlerScript::walkCycle() {}
void BowlerScript::fielder() {}
void BowlerScript::bowlerReturnBack() {}
void BowlerScript::bowlerCheering() {}
