// The result screen's handler and the booking it makes once per match:
// coins by stake and bat multiplier, lifetime runs, the level; the 3D result
// staged behind the panel; the lifetime runs sent to the leaderboard.
#include <algorithm>
#include <string>

#include "framework/gui.h"
#include "framework/my_sound.h"
#include "match/in_gamecontroller.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "services/game_social_adapter.h"
#include "services/gpgs_ids.h"
#include "shell/parts/result_screens.h"
#include "shell/saved_match_check.h"

using eng::Prefs;

namespace {

void enableCamera(eng::GameObject* holder) {
  if (!holder) return;
  if (auto* cam = holder->getComponent<eng::Camera>()) cam->setEnabled(true);
}

// The object by name, found once and kept.
eng::GameObject* findOnce(eng::Ref<eng::GameObject>& kept, const char* name, bool* foundNow = nullptr) {
  if (foundNow) *foundNow = false;
  if (!kept) {
    kept = eng::GameObject::find(name);
    if (kept && foundNow) *foundNow = true;
  }
  return kept.get();
}

}  // namespace

void ResultScreens::GameDecision() {
  if (!GroundObject) {
    GroundObject = eng::GameObject::find("BRIT OVAL PREFAB");
    if (eng::GameObject* ground = GroundObject.get()) ground->setActive(true);
  }
  bookResult();
  gui::isBackKeyPressed = false;

  const bool win = isPlayerTeamWin && !isMatchDraw;
  if (isPlayingQuickChallenges || (!win && !isMatchDraw && (isPlayingWeekly_Tournament || isPlayingIPL))) {
    enableCamera(findOnce(LoseGround_Camera, "LoseGround_Camera"));
  } else if (win) {
    if (!eng::GameObject::find("Fireworks - Rocket - Burning Twinkle 7(Clone)"))
      eng::Templates::instantiate("Prefabs/Fireworks - Rocket - Burning Twinkle 7");
    bool foundNow = false;
    if (eng::GameObject* cheer = findOnce(YouWin_CheerGirl_Camera, "YouWin_CheerGirl_Camera", &foundNow); foundNow) {
      MySound::playSound(SOUND_CLIP::YOU_WIN, cheer, false);
      enableCamera(cheer);
      if (eng::Camera* main = eng::Camera::main()) MySound::playSound(SOUND_CLIP::YOUWIN_CROWD, &main->gameObject(), true);
    }
  } else if (!isMatchDraw) {
    if (eng::GameObject* duck = eng::GameObject::find("DuckObject")) {
      const bool firstPass = !CallWinOnce && !showWinScreen;
      for (size_t i = 0; i < 2 && i < duck->transform().childCount(); ++i)
        duck->transform().getChild(i)->gameObject().setActive(!firstPass);
    }
    bool foundNow = false;
    if (eng::GameObject* lose = findOnce(LoseGround_Camera, "LoseGround_Camera", &foundNow); foundNow)
      MySound::playCommentary(SOUND_CLIP::YOU_LOST, lose, false);
  }

  if (!CallWinOnce) {
    CallWinOnce = true;
    ispostFb = false;
    behaviour().startRoutine("WaitForSomeTimeWin", WaitForSomeTimeWin());
  }
  if (showWinScreen) {
    if (isPlayingQuickChallenges) QuickChallengesAftergamedecision();
    else Aftergamedecision();
  }
  // The leaderboard hears of a new lifetime total once, not on every pass.
  if (lastSubmittedTotalRuns != Total_Runs) {
    lastSubmittedTotalRuns = Total_Runs;
    if (GameSocialAdapter* social = GameSocialAdapter::Instance())
      social->SubmitLeaderboardScore(GPGSIds::leaderboard_global_runs(), Total_Runs);
  }
}

void ResultScreens::bookResult() {
  const std::string& P = DataPrefix;
  if (Prefs::getInt(P + "CoinsAdded") != 0) return;
  const int coinsBefore = Total_Coins;
  if (isPlayingQuickChallenges) {
    if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->checkForQuickChallenges();
    Quick_Challenge_CoinsEarned();
  } else {
    GetBatCoins();
    if (!isPlayingWeekly_Tournament && !isPlayingIPL) GetTotalRuns();
    count = 0;
    SetGameLevel();
  }
  Prefs::setInt(P + "CoinsAdded", 1);
  Prefs::save();
  eng::log::info("Result booked: coins " + std::to_string(coinsBefore) + " -> " + std::to_string(Total_Coins) +
                 ", Total_Runs " + std::to_string(Total_Runs) + ", level " + std::to_string(Total_level));
}

void ShellProfile::CalculateBatPowerMultiplier() {
  const std::string bats[] = {Prefs::getString("Bat0"), Prefs::getString("Bat1"), Prefs::getString("Bat2")};
  for (int i = 0; i < 3; ++i)
    if (bats[i] == "true") {
      BatPowerMultiplier = 2 << i;
      BatNo = i;
      return;
    }
}

void ResultScreens::GetBatCoins() {
  const std::string* bats[] = {&Bat0, &Bat1, &Bat2};
  for (int i = 0; i < 3; ++i)
    if (*bats[i] == "true") {
      BatPowerMultiplier = 2 << i;
      BatNo = i;
    }
  if (isPlayingIPL) {
    Prefs::setString("isPlayedCurrentT20", "yes");
  } else if (isPlayingWeekly_Tournament) {
    CurrentMatchRuns = std::clamp(Prefs::getInt("WCurrentMatchRunsSET"), 0, kMaxInningsRuns);
    Weekly_Tournament_TotalRuns(addToTally(Prefs::getInt("Weekly_Tournament_TotalRuns"), CurrentMatchRuns));
    Prefs::setInt("Weekly_Tournament_TotalRuns", Weekly_Tournament_TotalRuns());
    CurrentMatchRuns = 0;
  } else {
    // In 64 bits and held within the tally: the stake and the runs come from the store.
    const int64_t bet = Prefs::getInt(DataPrefix + "BetValue");
    const int64_t mult = BatPowerMultiplier;
    const bool win = isPlayerTeamWin;
    if (isMatchDraw) {
      Total_Coins = addToTally(Total_Coins, bet);
    } else if (isPlayingTournament && win && playerTournamentRoundIndex >= 4) {
      Total_Coins = addToTally(Total_Coins, 2 * bet + int64_t{CurrentMatchRuns} * mult + 1000);
      ++StarCount;
    } else if (win && isPlayerBatting) {
      Total_Coins = addToTally(Total_Coins, 2 * bet + int64_t{CurrentMatchRuns} * mult);
    } else if (win) {
      Total_Coins = addToTally(Total_Coins, 2 * bet + mult * (int64_t{TargetRuns} - CurrentMatchRuns));
    }
  }
  Prefs::setInt("Initial_coin", Total_Coins);
  Total_Coins = Prefs::getInt("Initial_coin");
}

void ResultScreens::GetTotalRuns() {
  if (isBattingOnly) {
    Total_Runs = addToTally(Total_Runs, CurrentMatchRuns);
  } else if (isBattingBowling && !isBowlingOnly) {
    Total_Runs = addToTally(Total_Runs, isPlayerBatting ? int64_t{CurrentMatchRuns} : int64_t{TargetRuns} - 1);
  }
  Prefs::setInt("Total_Runs", Total_Runs);
  if (Total_Runs > 5000) ++StarCount;
}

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

eng::Routine ResultScreens::WaitForSomeTimeWin() {
  co_await eng::WaitForSeconds{0};
  co_await eng::WaitForSeconds{3};
  showWinScreen = true;
  if (eng::Camera* main = eng::Camera::main()) MySound::playSound(SOUND_CLIP::COINS_COLLECT, &main->gameObject(), false);
}

eng::Routine ResultScreens::WaitForYouWin(float) {
  co_await eng::WaitForSeconds{5};
  isYouWin = true;
}

void ResultScreens::resetInGameVariables() {
  CurrentMatchRuns = TargetRuns = WicketCount = 0;
  isBowlingOnly = isBattingBowling = isMatchDraw = isPlayerTeamWin = isPlayerBatting = isBattingOnly = false;
}

void ShellProfile::updateTotalcoinsEarned(int coinsEarned) {
  TotalCoinsEarned += coinsEarned;
  Prefs::setInt("TotalCoinsEarned", TotalCoinsEarned);
  if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->CurrentCoinsEarned = coinsEarned;
}
