#pragma once
// Achievement: unlocks the in-match achievements and shows each unlock on a
// plate that drops in at the top of the match screen, one at a time from a
// first-in first-out queue. One per match scene.
#include <deque>

#include "match/achievement_id.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Achievement : public eng::Behaviour {
 public:
  // Plate geometry on the design canvas: top edge hidden / shown, slide speed.
  static constexpr float kPlateHidden = -53;
  static constexpr float kPlateShown = -3;
  static constexpr float kSlideSpeed = 150;
  static constexpr float kHoldSeconds = 2;
  static constexpr float kGapSeconds = 0.5f;

  // The scene's Achievement (cached); nullptr outside a match scene.
  static Achievement* SharedInstance();
  static inline eng::Ref<Achievement> _instance;

  std::deque<ACHIEVEMENTS> achievementList;  // unlocks waiting for the plate
  bool showAchievement = false;              // a plate is on its way
  float plateX = kPlateHidden;               // top edge of the plate (a y)
  int currentAchievementId = 0;
  int count = 0;  // plates shown

  // Stores the flag, queues the plate and reports to the game service. An
  // achievement already held, and any unlock in hit-and-score, the weekly
  // tournament or the league, does nothing.
  void UnLock(ACHIEVEMENTS achievementId);
  // The stored flag of the achievement is 1.
  static bool isUnLock(ACHIEVEMENTS achievementId);

  // Draws the plate (the match pump calls it while showAchievement is set).
  void AchievementsGUI();
  // The plate's timed step: every queued unlock in turn, then idle.
  eng::Routine moveAchievementPlate();

  void onDisable() override;  // a plate stopped with its object leaves the queue idle
  void onDestroy() override;

 private:
  bool plateRunning_ = false;  // one driver for the queue at a time
};
