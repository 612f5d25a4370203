#pragma once
// Steps that several match-state entries and handlers share.
#include <string>

#include "field/camera_manager_types.h"
#include "platform/math/vector.h"

class InGamecontroller;

namespace match_steps {

// The crowd loop on the match object (nothing while it plays or sound is off).
void crowdMusic(InGamecontroller& match);
// GameManager.setTimeScale(1) when the engine's scale is not exactly 1.
void timeScaleToOne();
// The object tagged "Stadium" moved to the position.
void stadiumTo(const eng::Vec3& position);
void camera(CAMERA_TYPES type);
void interstitial(const std::string& placement);
// GameManager.stopAllCoroutine set and every timed step of the shell stopped.
void stopShellSteps();
// Where the striker-out flag of the mode is kept.
std::string outFlagKey(const std::string& prefix);
bool funMode();
bool weeklyOrLeague();

}  // namespace match_steps
