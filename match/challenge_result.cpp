// The reward of a quick challenge and its result panel: the coins of the
// met objectives and of the balls left, the stars, the completed or failed
// stamp, and the way on (next rounds, retry, main menu).
#include <algorithm>
#include <cstdint>

#include "framework/game_states.h"
#include "framework/coin_tally.h"
#include "framework/gui.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/challenge_objectives.h"
#include "match/challenge_result_panel.h"
#include "match/challenge_result_plane.h"
#include "match/in_gamecontroller.h"
#include "match/pause_menus_steps.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/menu_hooks.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

constexpr float kPlaneDelay = 3;
constexpr float kStampDelay = 2.5f;
// The panel also spells this out as the text "x 10", so the two must change together.
constexpr int kCoinsPerBallLeft = 10;

// The band's star reward (rounds first..last, 0-based) and the coin lines of
// the met objectives; both come from the same booking of the match.
void bandReward(GameManager& gm, int first, int last) {
  // The star counters and objective flags read here are filled by checkForQuickChallenges, which
  // therefore has to run first.
  InGamecontroller* match = InGamecontroller::SharedInstance();
  if (!match) {
    eng::log::warning("Quick_Challenge_CoinsEarned: no match to book");
    return;
  }
  // One unit serves the whole band, which holds only while CoinUnit gives the same value for each
  // round from first to last.
  const int unit = challenge::CoinUnit(first);
  bool paid = false;
  // Looks for a counter of 1 in all the band's rounds, then 2, then 3, and stops at the first hit,
  // so one call pays at most one round. Counters at 0 pay nothing.
  for (int stars = 1; stars <= 3 && !paid; ++stars)
    for (int r = first; r <= last && !paid; ++r)
      if (const int* counter = challenge::StarCounter(*match, r); counter && *counter == stars) {
        // Two stars in rounds 3..8 add 2 * 500 = 1000. The product is formed in 64 bits before it
        // reaches the tally.
        gm.Total_Coins = addToTally(gm.Total_Coins, int64_t{stars} * unit);
        paid = true;
      }
  // These lines are for display and are not added to the total again. An unmet objective leaves
  // its line as it was.
  if (match->primaryObj) gm.primaryCoins = unit;
  if (match->secondaryObj1) gm.secondary1Coins = unit;
  if (match->secondaryObj2) gm.secondary2Coins = unit;
}

// Shared by Next, Main menu and Replay, so that each way out leaves the same panel state behind.
void clearPanelFlags(GameManager& gm) {
  gm.isCoinsAdded = false;
  gm.CallWinOnce = false;
  gm.showWinScreen = false;
}

void label(float x, float y, const std::string& text) { gui::Label(x, y, 500, 500, text, 20, eng::Color::white()); }

// The list to return to after a win. League 1 leads on to the second league's list only from its
// last round, and only when the booking found all its rounds unlocked.
GAME_STATE roundList(const GameManager& gm) {
  switch (gm.LeagueSelectedNo) {
    case 1: {
      const InGamecontroller* match = InGamecontroller::SharedInstance();
      const bool lastRound = SwipeScrollableObjects2::currentSelectedOption == 14;
      return lastRound && match && match->isAllSubChallengeUnlock ? GAME_STATE::SUB_CHALLANGES_TWO
                                                                  : GAME_STATE::SUB_CHALLANGES_ONE;
    }
    case 2: return GAME_STATE::SUB_CHALLANGES_TWO;
    case 3: return GAME_STATE::SUB_CHALLANGES_THREE;
    case 4: return GAME_STATE::SUB_CHALLANGES_FOUR;
    case 5: return GAME_STATE::SUB_CHALLANGES_FIVE;
    default: return GAME_STATE::SUB_CHALLANGES_ONE;
  }
}

}  // namespace

// Each call adds to Total_Coins again, so it must run once per booked match. A selected round
// outside 0..14 earns no star coins, but the balls bonus is still worked out.
void ChallengeResultPanel::Quick_Challenge_CoinsEarned() {
  const int round = SwipeScrollableObjects2::currentSelectedOption;
  if (round >= 0 && round <= 2)
    Group_1_SubChallenges();
  else if (round >= 3 && round <= 8)
    Group_2_SubChallenges();
  else if (round >= 9 && round <= 14)
    Group_3_SubChallenges();
  // The balls bonus as paid is also what the panel shows; the match's count
  // is one above the balls actually left, and never pays below nothing.
  if (const InGamecontroller* match = InGamecontroller::SharedInstance()) {
    // A match count of 5 means 4 balls left and 40 coins; a count of 0 would give -1 and is raised
    // to 0.
    gm.ballsRemaining = std::max(0, match->ballsRemaining - 1);
    gm.Total_Coins = addToTally(gm.Total_Coins, int64_t{kCoinsPerBallLeft} * gm.ballsRemaining);
  }
  // The total is written, saved and read back, so the member ends up equal to what the store
  // holds.
  Prefs::setInt("Initial_coin", gm.Total_Coins);
  Prefs::save();
  gm.Total_Coins = Prefs::getInt("Initial_coin");
}

void ChallengeResultPanel::Group_1_SubChallenges() { bandReward(gm, 0, 2); }
void ChallengeResultPanel::Group_2_SubChallenges() { bandReward(gm, 3, 8); }
void ChallengeResultPanel::Group_3_SubChallenges() {
  eng::log::info(" **********Group_3_SubChallengess");
  bandReward(gm, 9, 14);
}

// Runs on every pass while the panel is up: it draws the figures, handles the buttons and starts
// the timers for the plane and the stamp. It only shows coins that were booked earlier and pays
// none.
void ChallengeResultPanel::QuickChallengesAftergamedecision() {
  screens::StopShellTimers(gm);
  gui::DrawTexture(0, 0, 960, 640, I::TEX_QUICKCHALLENGE_WIN_BG);
  label(734, 278, std::to_string(gm.primaryCoins));
  label(734, 316, std::to_string(gm.secondary1Coins));
  label(734, 350, std::to_string(gm.secondary2Coins));
  label(450, 386, " " + std::to_string(gm.ballsRemaining) + " x 10");
  label(734, 386, std::to_string(gm.ballsRemaining * kCoinsPerBallLeft));
  // The sum shown is rebuilt from the lines above: 500 + 500 + 0 + 4 * 10 gives 1040.
  label(702, 421,
        "=    " + std::to_string(gm.primaryCoins + gm.secondary1Coins + gm.secondary2Coins + gm.ballsRemaining * kCoinsPerBallLeft) +
            "  Coins");
  gm.IngameFlag = false;

  // A win offers Next and draws the star of the primary objective; a failure offers Main menu in
  // nearly the same place.
  if (gm.isQuickChallengeWin) {
    gui::DrawTexture(462, 277, 38, 27, I::TEX_LIVE_SCORE_STAR);
    if (gui::Button(728, 480, 137, 38, I::BTN_QUICKCHALLENGE_NEXT_NORMAL, I::BTN_QUICKCHALLENGE_NEXT_ACTIVE, false,
                    nullptr, "")) {
      clearPanelFlags(gm);
      // Asked before the scene change, because roundList reads the running match.
      GameStates::SetCurrent_State_TO(roundList(gm));
      screens::ClearResultCopy(gm);
      gm.isQuickChallengeWin = false;
      eng::SceneManager::loadScene("MainMenu");
      gm.showStamp = false;
      // Ends the pass here: the win flag is already cleared, so going on would treat the challenge
      // as failed and could start the plane's timer again.
      return;
    }
  } else if (gui::Button(728, 460, 146, 63, I::BTN_PAUSE_MAIN_MENU_NORMAL, I::BTN_PAUSE_MAIN_MENU_ACTIVE, false,
                         nullptr, "")) {
    screens::ClearResultCopy(gm);
    gm.isQuickChallengeWin = false;
    clearPanelFlags(gm);
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    eng::SceneManager::loadScene("MainMenu");
    if (ChallengesEffects* plane = ChallengesEffects::SharedInstance(); plane && plane->gameObject().activeSelf())
      plane->gameObject().setActive(false);
    gm.showStamp = false;
    return;
  }
  // A secondary star follows its coin line, which is above 0 only once that objective has been
  // paid.
  if (gm.secondary1Coins > 0) gui::DrawTexture(462, 313, 38, 27, I::TEX_LIVE_SCORE_STAR);
  if (gm.secondary2Coins > 0) gui::DrawTexture(462, 349, 38, 27, I::TEX_LIVE_SCORE_STAR);
  if (gui::Button(92, 480, 137, 38, I::BTN_QUICKCHALLENGE_REPLAY_NORMAL, I::BTN_QUICKCHALLENGE_REPLAY_ACTIVE, false,
                  nullptr, "")) {
    // The next result panel stages itself afresh, as after Next or Main menu.
    clearPanelFlags(gm);
    MenuHooks::get().CheckCoinsForQuickChallenges(gm);
    SwipeScrollableObjects1::currentSelectedOption = 0;
    gm.isQuickChallengeWin = false;
    gm.showStamp = false;
  }
  // The plane shows 3 s after the panel first does; one pending call is enough.
  if (!gm.isInvoking("LoadAnimation")) gm.invoke("LoadAnimation", kPlaneDelay, [&gm = gm] { ChallengeResultPanel(gm).LoadAnimation(); });
  // Drawn last so that it lies over the panel, and repeated on each pass once loadstamp has set
  // the flag.
  if (gm.showStamp) Load_ChallengeEffects();
}

// The panel keeps scheduling this while it is up. An active plane ends the call early, so the
// slide is not restarted and the stamp is not queued twice.
void ChallengeResultPanel::LoadAnimation() {
  ChallengesEffects* plane = ChallengesEffects::SharedInstance();
  if (!plane || plane->gameObject().activeSelf()) return;
  plane->gameObject().setActive(true);
  // The callback captures the GameManager and builds a new panel object, because this one may be
  // gone when the delay ends.
  gm.invoke("loadstamp", kStampDelay, [&gm = gm] { ChallengeResultPanel(gm).loadstamp(); });
}

void ChallengeResultPanel::loadstamp() { gm.showStamp = true; }

// The caller has already tested showStamp, so in practice the win flag alone picks the picture.
void ChallengeResultPanel::Load_ChallengeEffects() {
  if (gm.isQuickChallengeWin && gm.showStamp)
    gui::DrawTexture(290, 165, 396, 39, I::TEX_QUICKCHALLENGE_LEVEL_COMPLETE);
  else
    gui::DrawTexture(290, 165, 344, 39, I::TEX_QUICKCHALLENGE_LEVEL_FAIL);
}

// Counts up from the stored number, not from the member. Clearing isGemsEarned, which the booking
// sets when the primary objective is met, uses the award up.
void ChallengeResultPanel::loadRoundGemsEarned() {
  gm.gemsRoundCount = Prefs::getInt("gemsRoundCount") + 1;
  Prefs::setInt("gemsRoundCount", gm.gemsRoundCount);
  Prefs::save();
  gm.isGemsEarned = false;
}
