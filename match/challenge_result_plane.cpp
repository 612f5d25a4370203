#include "match/challenge_result_plane.h"

ChallengesEffects* ChallengesEffects::SharedInstance() { return _instance.get(); }
void ChallengesEffects::awake() {}
void ChallengesEffects::onEnable() {}
void ChallengesEffects::start() {}
void ChallengesEffects::update() {}
void ChallengesEffects::onDestroy() {}
void ChallengesEffects::DisplayEffect() {}
void ChallengesEffects::show() {}
