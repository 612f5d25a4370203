#include "match/achievement.h"

Achievement* Achievement::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<Achievement>();
  return _instance.get();
}
void Achievement::UnLock(ACHIEVEMENTS) {}
bool Achievement::isUnLock(ACHIEVEMENTS) { return false; }
void Achievement::AchievementsGUI() {}
eng::Routine Achievement::moveAchievementPlate() { co_return; }
void Achievement::onDestroy() {}
