/*
 * Records an unlock once as a stored flag, then announces it through a queue of plates. UnLock
 * filters, stores, queues and reports; a single routine takes the ids in order and animates
 * plateX, and AchievementsGUI draws whatever that routine last selected. The queue and
 * plateRunning_ tie the two halves together, so a new way of queuing must also start the routine
 * when it is idle.
 */
#include "match/achievement.h"

#include "framework/gui.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs_store.h"
#include "services/game_social_adapter.h"
#include "services/gpgs_ids.h"
#include "shell/game_manager.h"

namespace {

// The title of an achievement, which is also its flag key; "" without the shell.
const std::string* title(ACHIEVEMENTS id) {
  const GameManager* gm = GameManager::SharedInstance();
  const int i = static_cast<int>(id);
  // Guards the array index. On null, isUnLock answers false and UnLock does nothing.
  if (!gm || i < 0 || i >= ACHIEVEMENTS_COUNT) return nullptr;
  return &gm->AchievementIcons[static_cast<size_t>(i)];
}

}  // namespace

Achievement* Achievement::SharedInstance() {
  // While no instance is found the search is repeated on the next call.
  if (!_instance) _instance = eng::findObjectOfType<Achievement>();
  return _instance.get();
}

bool Achievement::isUnLock(ACHIEVEMENTS achievementId) {
  const std::string* key = title(achievementId);
  return key && eng::Prefs::getInt(*key) == 1;
}

void Achievement::UnLock(ACHIEVEMENTS achievementId) {
  const GameManager* gm = GameManager::SharedInstance();
  if (!gm || gm->isFunMode || gm->isPlayingWeekly_Tournament || gm->isPlayingIPL) return;
  const std::string* key = title(achievementId);
  // Once held, an achievement is not stored, reported or shown again.
  if (!key || isUnLock(achievementId)) return;
  // The flag is stored before anything else, so a repeated UnLock, even in the same frame, stops
  // at isUnLock and queues no second plate.
  eng::Prefs::setInt(*key, 1);
  achievementList.push_back(achievementId);
  if (GameSocialAdapter* service = GameSocialAdapter::Instance())
    service->UnlockAchievement(GPGSIds::AchievementId(static_cast<int>(achievementId)));
  // The id is already queued at this point, because the driver ends when it finds the queue empty.
  // A running driver picks it up by itself.
  if (!plateRunning_) startRoutine("moveAchievementPlate", moveAchievementPlate());
}

// One driver drains the queue: an unlock that arrives while a plate is on its
// way, or in the gap after it, waits its turn.
eng::Routine Achievement::moveAchievementPlate() {
  plateRunning_ = true;
  while (!achievementList.empty()) {
    showAchievement = true;
    ++count;
    currentAchievementId = static_cast<int>(achievementList.front());
    achievementList.pop_front();
    plateX = kPlateHidden;
    // Travelling from -53 to -3 at 150 units a second takes about a third of a second. The last
    // step may overshoot slightly, as the loop ends only once the limit is passed.
    while (plateX <= kPlateShown) {
      co_await eng::NextFrame{};
      plateX += eng::Time::deltaTime() * kSlideSpeed;
    }
    co_await eng::WaitForSeconds{kHoldSeconds};
    while (plateX >= kPlateHidden) {
      co_await eng::NextFrame{};
      plateX -= eng::Time::deltaTime() * kSlideSpeed;
    }
    showAchievement = false;
    co_await eng::WaitForSeconds{kGapSeconds};
  }
  plateRunning_ = false;
}

void Achievement::AchievementsGUI() {
  const GameManager* gm = GameManager::SharedInstance();
  // The id starts at 0, which is a valid index, so this check does not tell whether a plate is
  // due; showAchievement does.
  if (!gm || currentAchievementId < 0 || currentAchievementId >= ACHIEVEMENTS_COUNT) return;
  const size_t id = static_cast<size_t>(currentAchievementId);
  gui::BeginGroup(202, plateX, 420, 60, "");
  gui::DrawTexture(0, 0, 420, 60, IMAGE_TYPE::TEX_ICONS_PLATE_DESIGN);
  gui::Label(130, 6, 420, 33, " " + gm->AchievementIcons[id], 17, gm->myOrangeColor);
  gui::Label(110, 35, 420, 33, " " + gm->AchievementIconsDetail[id], 13, eng::Color::white());
  gui::EndGroup();
}

void Achievement::onDisable() {
  // A routine stopped midway never reaches its own reset, and a flag left true would keep UnLock
  // from starting another. Ids still queued are shown first once the next unlock starts the
  // driver.
  plateRunning_ = false;
  showAchievement = false;
  plateX = kPlateHidden;
}

void Achievement::onDestroy() {
  // Clears the cache only if it still points here, so another instance that has taken it over is
  // kept.
  if (_instance.get() == this) _instance = {};
}
