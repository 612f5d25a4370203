// The result screen's handler and the booking it makes once per match:
// coins by stake and bat multiplier, lifetime runs, the level; the 3D result
// staged behind the panel; the lifetime runs sent to the leaderboard.
#include <algorithm>
#include <string>

#include "framework/gui.h"
#include "framework/my_sound.h"
#include "match/challenge_result_panel.h"
#include "match/in_gamecontroller.h"
#include "match/result_screens.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "services/game_social_adapter.h"
#include "services/gpgs_ids.h"
#include "shell/game_manager.h"
#include "shell/saved_match_check.h"

using eng::Prefs;

namespace {

// A missing object, or one without a camera component, is passed over silently.
void enableCamera(eng::GameObject* holder) {
  if (!holder) return;
  if (auto* cam = holder->getComponent<eng::Camera>()) cam->setEnabled(true);
}

// The object by name, found once and kept.
eng::GameObject* findOnce(eng::Ref<eng::GameObject>& kept, const char* name, bool* foundNow = nullptr) {
  // foundNow is true only in the call that finds the object. GameDecision relies on this to play
  // its sounds once although it runs on each pass. A failed search leaves kept empty, so the next
  // call searches again.
  if (foundNow) *foundNow = false;
  if (!kept) {
    kept = eng::GameObject::find(name);
    if (kept && foundNow) *foundNow = true;
  }
  return kept.get();
}

}  // namespace

// Runs on each pass while the result is up, so its single steps carry their own guards: a pref for
// the booking, foundNow for the sounds, CallWinOnce for the delay and the last total sent for the
// leaderboard.
void ResultScreens::GameDecision() {
  if (!gm.GroundObject) {
    gm.GroundObject = eng::GameObject::find("BRIT OVAL PREFAB");
    if (eng::GameObject* ground = gm.GroundObject.get()) ground->setActive(true);
  }
  // Comes before the panel and the leaderboard check, since both read the totals that it changes.
  bookResult();
  gui::isBackKeyPressed = false;

  // A tie outranks isPlayerTeamWin, so a match marked as both counts as a tie here.
  const bool win = gm.isPlayerTeamWin && !gm.isMatchDraw;
  // Quick challenges take this camera whatever their outcome, as does a weekly or league loss.
  // Neither case reaches the duck or the YOU_LOST commentary below.
  if (gm.isPlayingQuickChallenges || (!win && !gm.isMatchDraw && (gm.isPlayingWeekly_Tournament || gm.isPlayingIPL))) {
    enableCamera(findOnce(gm.LoseGround_Camera, "LoseGround_Camera"));
  } else if (win) {
    // The instance carries the prefab's name with "(Clone)" added. Without this search each pass
    // would launch another rocket.
    if (!eng::GameObject::find("Fireworks - Rocket - Burning Twinkle 7(Clone)"))
      eng::Templates::instantiate("Prefabs/Fireworks - Rocket - Burning Twinkle 7");
    bool foundNow = false;
    if (eng::GameObject* cheer = findOnce(gm.YouWin_CheerGirl_Camera, "YouWin_CheerGirl_Camera", &foundNow); foundNow) {
      MySound::playSound(SOUND_CLIP::YOU_WIN, cheer, false);
      enableCamera(cheer);
      if (eng::Camera* main = eng::Camera::main()) MySound::playSound(SOUND_CLIP::YOUWIN_CROWD, &main->gameObject(), true);
    }
  } else if (!gm.isMatchDraw) {
    if (eng::GameObject* duck = eng::GameObject::find("DuckObject")) {
      // Both flags are still false on the first pass, so the duck's first two children are hidden;
      // CallWinOnce is set further down, and later passes show them. The loop also stops at
      // childCount, so a duck with fewer children is fine.
      const bool firstPass = !gm.CallWinOnce && !gm.showWinScreen;
      for (size_t i = 0; i < 2 && i < duck->transform().childCount(); ++i)
        duck->transform().getChild(i)->gameObject().setActive(!firstPass);
    }
    bool foundNow = false;
    if (eng::GameObject* lose = findOnce(gm.LoseGround_Camera, "LoseGround_Camera", &foundNow); foundNow)
      MySound::playCommentary(SOUND_CLIP::YOU_LOST, lose, false);
  }

  if (!gm.CallWinOnce) {
    gm.CallWinOnce = true;
    gm.ispostFb = false;
    gm.startRoutine("WaitForSomeTimeWin", WaitForSomeTimeWin(gm));
  }
  if (gm.showWinScreen) {
    if (gm.isPlayingQuickChallenges) ChallengeResultPanel(gm).QuickChallengesAftergamedecision();
    else Aftergamedecision();
  }
  // The leaderboard hears of a new lifetime total once, not on every pass.
  if (gm.lastSubmittedTotalRuns != gm.Total_Runs) {
    gm.lastSubmittedTotalRuns = gm.Total_Runs;
    if (GameSocialAdapter* social = GameSocialAdapter::Instance())
      social->SubmitLeaderboardScore(GPGSIds::leaderboard_global_runs(), gm.Total_Runs);
  }
}

void ResultScreens::bookResult() {
  const std::string& P = gm.DataPrefix;
  // The guard is a stored pref, so it still holds after the app restarts with the same result on
  // screen.
  if (Prefs::getInt(P + "CoinsAdded") != 0) return;
  const int coinsBefore = gm.Total_Coins;
  if (gm.isPlayingQuickChallenges) {
    if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->checkForQuickChallenges();
    ChallengeResultPanel(gm).Quick_Challenge_CoinsEarned();
  } else {
    GetBatCoins();
    // Weekly and league matches do not count towards the lifetime runs.
    if (!gm.isPlayingWeekly_Tournament && !gm.isPlayingIPL) GetTotalRuns();
    // Restarts the panel's rolling counter, which then climbs to the new Total_Coins.
    gm.count = 0;
    gm.SetGameLevel();
  }
  Prefs::setInt(P + "CoinsAdded", 1);
  Prefs::save();
  eng::log::info("Result booked: coins " + std::to_string(coinsBefore) + " -> " + std::to_string(gm.Total_Coins) +
                 ", Total_Runs " + std::to_string(gm.Total_Runs) + ", level " + std::to_string(gm.Total_level));
}

void ResultScreens::GetBatCoins() {
  const std::string* bats[] = {&gm.Bat0, &gm.Bat1, &gm.Bat2};
  for (int i = 0; i < 3; ++i)
    if (*bats[i] == "true") {
      // The multiplier doubles with each bat: Bat0 gives 2, Bat1 gives 4, Bat2 gives 8. If several
      // are "true" the highest wins; if none is, BatPowerMultiplier and BatNo keep their earlier
      // values.
      gm.BatPowerMultiplier = 2 << i;
      gm.BatNo = i;
    }
  if (gm.isPlayingIPL) {
    Prefs::setString("isPlayedCurrentT20", "yes");
  } else if (gm.isPlayingWeekly_Tournament) {
    // The stored innings is clamped before it joins the weekly tally, so a negative or oversized
    // value cannot distort the sum.
    gm.CurrentMatchRuns = std::clamp(Prefs::getInt("WCurrentMatchRunsSET"), 0, kMaxInningsRuns);
    gm.Weekly_Tournament_TotalRuns(addToTally(Prefs::getInt("Weekly_Tournament_TotalRuns"), gm.CurrentMatchRuns));
    Prefs::setInt("Weekly_Tournament_TotalRuns", gm.Weekly_Tournament_TotalRuns());
    gm.CurrentMatchRuns = 0;
  } else {
    // In 64 bits and held within the tally: the stake and the runs come from the store.
    const int64_t bet = Prefs::getInt(gm.DataPrefix + "BetValue");
    const int64_t mult = gm.BatPowerMultiplier;
    const bool win = gm.isPlayerTeamWin;
    // The order of the branches matters: a tie adds the stake once, and a cup win at round index 4
    // or above must be caught before the ordinary wins to get its extra 1000 and the star. With
    // stake 100, 40 runs and multiplier 4, a win while batting adds 200 + 160 = 360. A loss
    // matches no branch and adds nothing.
    if (gm.isMatchDraw) {
      gm.Total_Coins = addToTally(gm.Total_Coins, bet);
    } else if (gm.isPlayingTournament && win && gm.playerTournamentRoundIndex >= 4) {
      gm.Total_Coins = addToTally(gm.Total_Coins, 2 * bet + int64_t{gm.CurrentMatchRuns} * mult + 1000);
      ++gm.StarCount;
    } else if (win && gm.isPlayerBatting) {
      gm.Total_Coins = addToTally(gm.Total_Coins, 2 * bet + int64_t{gm.CurrentMatchRuns} * mult);
    } else if (win) {
      // Won in the field, the runs that pay are the gap to the target: target 151 and 120 scored
      // leave 31, which at multiplier 2 is worth 62 coins on top of twice the stake.
      gm.Total_Coins = addToTally(gm.Total_Coins, 2 * bet + mult * (int64_t{gm.TargetRuns} - gm.CurrentMatchRuns));
    }
  }
  Prefs::setInt("Initial_coin", gm.Total_Coins);
  gm.Total_Coins = Prefs::getInt("Initial_coin");
}

void ResultScreens::GetTotalRuns() {
  if (gm.isBattingOnly) {
    gm.Total_Runs = addToTally(gm.Total_Runs, gm.CurrentMatchRuns);
  } else if (gm.isBattingBowling && !gm.isBowlingOnly) {
    // A player who batted first finds the own score in the target, which lies one above it: target
    // 151 means 150 runs to add.
    gm.Total_Runs = addToTally(gm.Total_Runs, gm.isPlayerBatting ? int64_t{gm.CurrentMatchRuns} : int64_t{gm.TargetRuns} - 1);
  }
  Prefs::setInt("Total_Runs", gm.Total_Runs);
  if (gm.Total_Runs > 5000) ++gm.StarCount;
}

// The step of the rolling counter grows with the number of digits, so large balances do not take
// too long to count up. 950 has three digits and climbs by 30, done in 32 passes; 45000 climbs by
// 500 in 90 passes.
int ResultScreens::getCoinCounter(int coinValue) {
  const size_t digits = std::to_string(coinValue).size();
  switch (digits) {
    case 1: return 1;
    case 2: return 5;
    case 3: return 30;
    case 4: return 100;
    case 5: return 500;
    default: return static_cast<int>(digits) * 1000;
  }
}

// Takes the GameManager as a parameter, so the coroutine does not depend on the ResultScreens
// object that started it. The 3D result stays uncovered for three seconds before the panel may
// appear.
eng::Routine ResultScreens::WaitForSomeTimeWin(GameManager& gm) {
  co_await eng::WaitForSeconds{0};
  co_await eng::WaitForSeconds{3};
  // Set after the last wait, so the routine runs to its end in the same step and the panel's
  // stopAllRoutines does not cut it short.
  gm.showWinScreen = true;
  if (eng::Camera* main = eng::Camera::main()) MySound::playSound(SOUND_CLIP::COINS_COLLECT, &main->gameObject(), false);
}

eng::Routine ResultScreens::WaitForYouWin(GameManager& gm, float) {
  co_await eng::WaitForSeconds{5};
  gm.isYouWin = true;
}

void ResultScreens::resetInGameVariables() {
  gm.CurrentMatchRuns = gm.TargetRuns = gm.WicketCount = 0;
  gm.isBowlingOnly = gm.isBattingBowling = gm.isMatchDraw = gm.isPlayerTeamWin = gm.isPlayerBatting = gm.isBattingOnly = false;
}

// The tally grows by the amount, while the match's CurrentCoinsEarned is overwritten with it.
void ResultScreens::updateTotalcoinsEarned(int coinsEarned) {
  gm.TotalCoinsEarned = addToTally(gm.TotalCoinsEarned, coinsEarned);
  Prefs::setInt("TotalCoinsEarned", gm.TotalCoinsEarned);
  if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->CurrentCoinsEarned = coinsEarned;
}
