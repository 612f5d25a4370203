// The in-match achievement conditions, the hat-trick counters of wickets,
// fours and sixes, and the career wicket counters.
#include <vector>

#include "match/achievement.h"
#include "match/challenge_objectives.h"
#include "match/in_gamecontroller.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"

using A = ACHIEVEMENTS;
using eng::Prefs;

namespace {

// Length of the run of 1s at the end of a per-ball list.
int trailingOnes(const std::vector<int>& list) {
  int n = 0;
  // Counts back from the newest ball and stops at the first entry that is not 1: {1, 0, 1, 1}
  // gives 2 and an empty list gives 0.
  for (auto it = list.rbegin(); it != list.rend() && *it == 1; ++it) ++n;
  return n;
}

// +1 at the third and again at the sixth boundary in a row.
void countBoundaryHatTrick(const std::vector<int>& list, int& temp, int& count) {
  const int i = trailingOnes(list);
  temp = i / 3;
  // Integer division adds 0 for runs of 1 or 2 and 1 for a run of 3. Runs of 4, 5 or more than 6
  // add nothing. The count accumulates, so a second call on the same list with a run of 3 would
  // add again.
  if (i <= 3)
    count += i / 3;
  else if (i == 6)
    count += 1;
}

}  // namespace

// The conditions in the order they are tested; each unlock happens once
// (Achievement::UnLock ignores one already held), and the over counters and
// arms restart after their own unlock.
void InGamecontroller::checkForAchievement() {
  Achievement* achievement = Achievement::SharedInstance();
  if (!achievement) return;
  auto unlock = [achievement](A id) { achievement->UnLock(id); };
  const int runs = CurrentMatchRuns;
  const int balls = challenge::LegalBalls(*this);

  if (isPlayerBatting) {
    // The limit is exclusive: above = 2 fires at the third hit. The counter restarts even when
    // UnLock ignores the id.
    auto overCount = [&](int& counter, int above, A id) {
      if (counter > above) {
        unlock(id);
        counter = 0;
      }
    };
    // The arm drops the first time its condition holds, whether or not UnLock accepts the id.
    auto armed = [&](bool& arm, bool condition, A id) {
      if (arm && condition) {
        unlock(id);
        arm = false;
      }
    };
    overCount(fourHitCount_serialHitter, 2, A::SERIAL_HITTER);
    overCount(fourHitCount_BoundaryBlaster, 5, A::BOUNDARY_BLASTER);
    overCount(sixHitCount_POWER_HITTER, 2, A::POWER_HITTER);
    overCount(sixHitCount_ThunderBlade, 5, A::THUNDER_BLADE);
    // Strictly more than 20: an over that began at 45 runs needs a total of 66.
    armed(Check_BALL_BLASTER, runs - Achievement_RunsAtStartOfOver_20 > 20, A::BALL_BLASTER);
    armed(Check_GOLDEN_OVER_BAT, runs - Achievement_RunsAtStartOfOver_30 > 30, A::GOLDEN_OVER_BAT);
    // These tests are independent, so one pass can fire several: 52 runs off 9 balls meets both
    // this one and QUICK_HITTER.
    armed(Check_RAISE_TO_BAT, balls <= 10 && runs >= 50, A::RAISE_TO_BAT);
    armed(Check_QUICK_HITTER, balls <= 20 && runs >= 50, A::QUICK_HITTER);
    armed(Check_RUN_MACHINE, balls <= 40 && runs >= 100, A::RUN_MACHINE);
    armed(Check_MASTER_BLASTER, balls <= 25 && runs >= 100, A::MASTER_BLASTER);
    // No arm is needed here, since repeated calls are absorbed by the stored flag.
    if (runs >= 500) {
      unlock(A::LITTLE_MASTER);
      if (runs >= 2000) unlock(A::BLADE_MASTER);
    }
    // Tested last because UnLock stores its flag at once, so an achievement gained earlier in this
    // same pass already counts.
    if (Achievement::isUnLock(A::THUNDER_BLADE) && Achievement::isUnLock(A::RAISE_TO_BAT) &&
        Achievement::isUnLock(A::MASTER_BLASTER) && Achievement::isUnLock(A::BLADE_MASTER))
      unlock(A::GOD_OF_CRICKET);
    // The bowling conditions below are not tested while the player bats.
    return;
  }

  // Each wicket achievement has its own counter, so restarting this one at three does not disturb
  // the one that needs four.
  if (THE_DESOLATOR_overWicketCount > 2) {
    unlock(A::THE_DESOLATOR);
    THE_DESOLATOR_overWicketCount = 0;
  }
  if (THE_WRECKING_BALL_overWicketCount > 3) {
    unlock(A::THE_WRECKING_BALL);
    THE_WRECKING_BALL_overWicketCount = 0;
  }
  // Recomputes HatrickCount, so it must run before the two tests that read it.
  checkForHatrick();
  // Equality means a current run of 3 to 5 wickets; a run of 6 to 8 gives 2.
  if (HatrickCount == 1 && Check_BATSMEN_DILEMMA) {
    unlock(A::BATSMEN_DILEMMA);
    Check_BATSMEN_DILEMMA = false;
  }
  if (HatrickCount == 2 && Check_BATSMEN_NIGHTMARE) {
    unlock(A::BATSMEN_NIGHTMARE);
    Check_BATSMEN_NIGHTMARE = false;
  }
  // These totals are not reset here, and a total of 200 satisfies the 100 test as well.
  if (TournamentWicketCount >= 70) unlock(A::MASTER_OF_THE_BALL);
  if (TotalWicketCount >= 100) unlock(A::WICKET_SLAYER);
  if (TotalWicketCount >= 200) unlock(A::WICKET_MASTER);
  if (TotalWicketCount >= 500) unlock(A::THE_GOLDEN_HAND);
}

void InGamecontroller::checkForHatrick() {
  int run = 0;
  // Anything but 1 breaks the run, so only the one ending at the newest entry remains: {1, 1, 1,
  // 0, 1} leaves 1 and HatrickCount falls back to 0.
  for (int w : WicketSequenceList) run = w == 1 ? run + 1 : 0;
  HatrickCount = run / 3;
}

void InGamecontroller::checkForFoursHatrick() {
  countBoundaryHatTrick(FourSequenceList, Temp4sHattrik, FourHatrickCount);
}

void InGamecontroller::checkForSixHatrick() { countBoundaryHatTrick(SixSequenceList, Temp6sHattrik, SixHatrickCount); }

void InGamecontroller::updateTournamentWicketCount() {
  const GameManager* gm = GameManager::SharedInstance();
  if (!(gm && gm->isPlayingTournament) || isPlayerBatting) return;
  // Adds to the stored number rather than the field, so the count carries over between matches.
  // Each call adds one wicket, and the field is refreshed for checkForAchievement.
  TournamentWicketCount = Prefs::getInt("TournamentWicketCount") + 1;
  Prefs::setInt("TournamentWicketCount", TournamentWicketCount);
}

void InGamecontroller::updateTotalWicketCount() {
  // Unlike the tournament count, this one grows in every mode, but still only while the player is
  // not batting.
  if (isPlayerBatting) return;
  TotalWicketCount = Prefs::getInt("TotalWicketCount") + 1;
  Prefs::setInt("TotalWicketCount", TotalWicketCount);
}
