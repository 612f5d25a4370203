// Match start and resume.
#include "match/in_gamecontroller.h"

eng::Routine InGamecontroller::StartStep() { co_return; }
eng::Routine InGamecontroller::LoadStadium(std::string) { co_return; }
void InGamecontroller::resetGameStartVariables() {}
void InGamecontroller::loadFieldingPositions() {}
void InGamecontroller::loadFielderScripts() {}
void InGamecontroller::Init() {}
void InGamecontroller::setTeamTextures() {}
void InGamecontroller::setWeeklyTournamentTextures() {}
void InGamecontroller::setFunTeamTextures() {}
