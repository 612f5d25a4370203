// The result panel: win, tie or lose (ordinary, weekly, league), the margin
// label, the rolling coin counter, the rewarded video and the continue button.
#include <string>

#include "framework/gui.h"
#include "framework/image_type.h"
#include "framework/my_sound.h"
#include "framework/strip_level.h"
#include "match/pause_menus_steps.h"
#include "match/result_screens.h"
#include "match/store.h"
#include "match/tournament_progress.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/device/application.h"
#include "platform/prefs/prefs_store.h"
#include "platform/settings/settings.h"
#include "services/ads_manager.h"
#include "services/flurry_integration.h"
#include "shell/game_manager.h"
#include "shell/match_save_data.h"
#include "shell/menu_hooks.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

void duckFirstChildOff() {
  if (eng::GameObject* duck = eng::GameObject::find("DuckObject"))
    if (duck->transform().childCount() > 0) duck->transform().getChild(0)->gameObject().setActive(false);
}

std::string num(long v) { return std::to_string(v); }

// Takes finished text because the modes fill the strip from different sources: lifetime runs, the
// weekly total or the league score, which comes with a fixed level text.
void profileLabels(const std::string& runs, const std::string& powerUps, const std::string& level) {
  gui::Label(562, 9, 250, 50, runs, 20, eng::Color::white());
  gui::Label(704, 9, 200, 50, powerUps, 20, eng::Color::white());
  const eng::Rect& box = strip_level::kBox;
  gui::Label(box.x, box.y, box.width, box.height, level, 20, eng::Color::white(), eng::TextAnchor::UpperCenter);
}

}  // namespace

// A quick match is told by its prefix: the main menu's mode mark is used up
// at the first bowler selection, long before the result.
bool ResultScreens::resultMarginShown() const {
  // Ties, weekly and league matches are ruled out first. What remains is a quick match outside the
  // cup, or a cup match up to round index 3.
  return !gm.isMatchDraw && !gm.isPlayingWeekly_Tournament && !gm.isPlayingIPL &&
         ((gm.DataPrefix == "Q" && !gm.isPlayingTournament) || (gm.isPlayingTournament && gm.playerTournamentRoundIndex <= 3));
}

std::string ResultScreens::resultMarginText() const {
  // A tie has no margin, so the text is empty.
  if (gm.isMatchDraw) return std::string();
  const bool won = gm.isPlayerTeamWin;
  // A chase ends one short of the target level with the first innings, so
  // the runs margin is target - 1 - runs.
  const int runsMargin = gm.TargetRuns - 1 - gm.CurrentMatchRuns;
  // WicketCount belongs to the side batting last: with 4 down the margin is 6 wickets. For the
  // runs margin above, target 151 and 120 scored give 151 - 1 - 120 = 30.
  const int wicketsMargin = 10 - gm.WicketCount;
  // Equal values mean that the side batting last won: either the player chased and won, or the
  // player was in the field and lost. That margin is counted in wickets. Otherwise the target was
  // defended and the margin is in runs.
  if (won == gm.isPlayerBatting) return " BY " + num(wicketsMargin) + " WICKETS";
  return " BY " + num(runsMargin) + " RUNS";
}

void ResultScreens::Aftergamedecision() {
  const std::string& P = gm.DataPrefix;
  // Repeated on each pass of the panel, so a timed step of the shell that starts while the panel
  // is up does not live past the next pass.
  gm.stopAllCoroutine = true;
  gm.stopAllRoutines();
  const bool loggedInFb = Prefs::getInt("isLoginAsFacebookUser") == 1;
  const bool win = gm.isPlayerTeamWin && !gm.isMatchDraw;
  // This place serves the ordinary loss panel; the win, tie, weekly and league branches each set
  // their own.
  float okX = 420, okY = 522;
  if (win) {
    // The flag is set only once the camera object has been found, so until then each pass searches
    // again. The OK button clears it for the next result.
    if (!gm.resultCoinsSoundPlayed) {
      if (eng::GameObject* tie = eng::GameObject::find("TieTexture_Camera")) {
        MySound::playSound(SOUND_CLIP::COINS_COLLECT, tie, false);
        gm.resultCoinsSoundPlayed = true;
      }
    }
    // Shifted 25 px left as laid out, and 25 px wider, so it still reaches
    // the right edge (a bare strip there showed the scene behind).
    gui::DrawTexture(-25, 0, 985, 640, I::TEX_WEEKLY_TOUR_BG);
    gui::DrawTexture(0, 504, 960, 124, I::TEX_YOUWIN_COINS);
    if (gm.isPlayingTournament && gm.playerTournamentRoundIndex == 4)
      gui::Label(gm.TempX + 280, gm.TempY + 176, 500, 500, "CONGRATULATIONS ! \nYOU WON THE CHAMPIONS CUP!", 33, gm.myOrangeColor);
    else
      gui::Label(gm.TempX + 300, gm.TempY + 176, 500, 500, "YOU WON !", 65, gm.myOrangeColor);
    gui::DrawTexture(506, 2, 471, 37, I::TEX_STRIP_MAINMENU_POWERUP);
    profileLabels(num(gm.Total_Runs), num(gm.Total_PowerUp), num(gm.Total_level));
    gui::BeginGroup(83, 516, 22, 27, "");
    // The strip holds three bats, each 22 wide, and the group shows a window of the same width.
    // BatNo 2 draws it at x -44, which leaves the part from 44 to 66 in view.
    gui::DrawTexture(-22.0f * static_cast<float>(gm.BatNo), 0, 66, 27, I::TEX_SPRITE_BAT);
    gui::EndGroup();
    // The counter takes one step per pass and may overshoot, so the label shows the smaller of the
    // two values. With 950 coins it reads 930 after 31 passes, then 950 instead of 960.
    gm.count += getCoinCounter(gm.Total_Coins);
    gui::Label(700, -2, 250, 50, num(gm.count < gm.Total_Coins ? gm.count : gm.Total_Coins), 20, eng::Color::white(),
               eng::TextAnchor::MiddleCenter);
    const int bet = Prefs::getInt(P + "BetValue");
    if (Prefs::getInt(P + "CoinsAdded") == 1) gm.CalculateBatPowerMultiplier();
    // Read after CalculateBatPowerMultiplier, so the labels use the value in force once that call
    // is done.
    const int mult = gm.BatPowerMultiplier;
    // In an ordinary win these are the runs that GetBatCoins paid for: the player's score when
    // batting last, otherwise the gap to the target.
    const int runs = gm.isPlayerBatting ? gm.CurrentMatchRuns : gm.TargetRuns - gm.CurrentMatchRuns;
    auto line = [](float x, float y, long v) { gui::Label(x, y, 500, 30, num(v), 19, eng::Color::white()); };
    // The five lines spell out the sum. Stake 100, multiplier 4 and 40 runs show 200, then 4, 40
    // and 160, and 360 as the total.
    line(266, 575, 2L * bet);
    line(82, 545, mult);
    line(156, 545, runs);
    line(280, 546, static_cast<long>(runs) * mult);
    line(269, 602, static_cast<long>(runs) * mult + 2L * bet);
    sendMatchEnd(bet);
    if (gui::Button(630, 510, 100, 100, I::BTN_FB_NORMAL, I::BTN_FB_ACTIVE, true, nullptr, "") && !gm.isFBShare &&
        !gm.isallowFbshare) {
      logFacadeEvent("FACEBOOK_PAGE_LIKE");
      const std::string page = eng::Settings::get("social_page_url");
      if (page.empty() || !eng::Application::openURL(page))
        eng::log::warning("Exception in FB OpenURL" + std::string(page.empty() ? " no address" : " refused"));
    }
    // Once isResultScreenVideoShown is set the button is no longer drawn; pressing OK clears the
    // flag for the next result.
    if (!gm.isResultScreenVideoShown &&
        gui::Button(745, 510, 162, 79, I::BTN_QUICKCHALLENGE_VIDEO_NORMAL, I::BTN_QUICKCHALLENGE_VIDEO_ACTIVE, true,
                    nullptr, "")) {
      if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardedAds([](bool done) {
          // The callback can run after this pass has ended, so it captures nothing and looks the
          // GameManager up again, giving no reward if it is gone.
          if (GameManager* shell = GameManager::SharedInstance()) Store::GiveRewardsToUser(*shell, done);
        }, "RewardDoubler");
    }
    if (loggedInFb) {
      gui::Label(870, 514, 200, 200, "SHARE", 18, eng::Color::white());
      if (gui::Button(856, 547, 75, 71, I::BTN_FB_DECISION_NORMAL, I::BTN_FB_DECISION_ACTIVE, true, nullptr, "") &&
          !gm.isFBShare && !gm.isallowFbshare) {
        gm.isFBShare = false;
        // While this is set, neither this button nor the page button above acts on a click. The
        // confirmation at the end of the method also waits for isFBShare, which stays false here.
        gm.isallowFbshare = true;
        logFacadeEvent("FACEBOOK_POST");
      }
    }
    // 2 px left of where it was laid out (7 px when signed in), so it ends
    // where the share button begins instead of under its edge.
    okX = 468;
    okY = 510;
  } else if (gm.isMatchDraw) {
    gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
    gui::DrawTexture(0, 0, 960, 640, I::TEX_LOSE);
    gui::DrawTexture(395, 50, 154, 78, I::TEX_MATCH_TIE);
    okX = 413;
    okY = 450;
  } else {
    gui::DrawTexture(506, 2, 471, 37, I::TEX_STRIP_MAINMENU_POWERUP);
    if (gm.isPlayingWeekly_Tournament || gm.isPlayingIPL) {
      const bool league = gm.isPlayingIPL;
      gui::DrawTexture(33.2f, 0, 960, 640, I::TEX_WEEKLY_TOUR_BG);
      // The score comes from the stored copy because GetBatCoins has already put
      // gm.CurrentMatchRuns back to 0 for a weekly match.
      const std::string runsKey = league ? "IPLCurrentMatchRunsSET" : "WCurrentMatchRunsSET";
      gui::Label(308.5f, 173, 700, 500,
                 (league ? "Your Total  IPL Score  " : "Your Total Score  ") + num(Prefs::getInt(runsKey)), 35,
                 eng::Color::white());
      gui::Label(295.6f, 219, 600, 500, "Keep Scoring!!!", 55, gm.myOrangeColor);
      gui::Label(700, -2, 250, 50, num(gm.Total_Coins), 20, eng::Color::white(), eng::TextAnchor::MiddleCenter);
      if (league)
        profileLabels(num(Prefs::getInt("IPLCurrentMatchRunsSET")), num(gm.IPL_Total_PowerUp), "6");
      else
        profileLabels(num(Prefs::getInt("Weekly_Tournament_TotalRuns")), num(gm.Weekly_Total_PowerUp), num(gm.Total_level));
      okX = 389.2f;
      okY = 510;
    } else {
      gui::DrawTexture(125, 0, 724, 235, I::TEX_LOSE);
      gui::DrawTexture(223, 233, 380, 365, I::TEX_LOSE1);
      if (gm.isPlayingTournament && gm.playerTournamentRoundIndex >= 3)
        gui::Label(397, 55, 285, 65, "     YOU LOST\nThe Tournament", 25, gm.myBlueColor);
      else
        gui::Label(347, 55, 285, 65, "YOU LOST", 52, gm.myBlueColor);
      gm.count += getCoinCounter(gm.Total_Coins);
      gui::Label(700, -2, 250, 50, num(gm.count < gm.Total_Coins ? gm.count : gm.Total_Coins), 20, eng::Color::white(),
                 eng::TextAnchor::MiddleCenter);
      profileLabels(num(gm.Total_Runs), num(gm.Total_PowerUp), num(gm.Total_level));
    }
  }

  if (resultMarginShown()) {
    const bool cup = gm.isPlayingTournament;
    // The same test as in resultMarginText, so the position fits the text. Using win in place of
    // isPlayerTeamWin makes no difference, since a tie never gets this far.
    const bool byWickets = win == gm.isPlayerBatting;
    float mx = 0, my = 0;
    int size = 28;
    if (win) {
      mx = byWickets ? (cup ? 349 : 327) : 344;
      my = 252;
    } else {
      mx = byWickets ? (cup ? 412 : 390) : 407;
      my = 108;
      if (byWickets && cup) size = 20;
    }
    gui::Label(mx, my, 300, 75, resultMarginText(), size, eng::Color::white(), eng::TextAnchor::MiddleLeft);
  }

  // The button stands first in the && chain, so it is drawn even while a click is refused. A click
  // counts for nothing during a scene load or while the cup loss or the coin shortage popup is up,
  // which keeps the steps below from running twice.
  if (gui::Button(okX, okY, 162, 79, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, true, nullptr, "") &&
      !eng::SceneManager::isLoading() && !gm.TournamentLoseFlag && !gm.store_popup_insufficient_coins) {
    gm.isResultScreenVideoShown = false;
    if (gm.isMatchDraw) logFacadeEvent("MATCH_TIE");
    // P"CoinsAdded" stays 1: the screen may stay up after this (knocked out,
    // or short of coins for the next cup match) and must not book again; the
    // next match's launch clears it.
    if (gm.isPlayingWeekly_Tournament) {
      // Each mode clears the popup mark under its own key and then resets its saved match prefs;
      // weekly and league share ResetWeeklyMatchPrefs.
      Prefs::setInt("WisShowGameSaveDataPopup", 0);
      gm.CurrentMatchRuns = 0;
      Prefs::setInt("WCurrentMatchRunsSET", 0);
      MatchSaveData(gm).ResetWeeklyMatchPrefs();
    } else if (gm.isPlayingIPL) {
      Prefs::setInt("IPLisShowGameSaveDataPopup", 0);
      Prefs::setString("isPlayedCurrentT20", "yes");
      MatchSaveData(gm).ResetWeeklyMatchPrefs();
    } else {
      Prefs::setInt(P + "isShowGameSaveDataPopup", 0);
      // True only while ResetNormalMatchPrefs runs; the line after the branches switches it off
      // again for each mode.
      gm.IngameFlag = true;
      MatchSaveData(gm).ResetNormalMatchPrefs();
    }
    gm.IngameFlag = false;
    duckFirstChildOff();
    gm.resultCoinsSoundPlayed = false;
    // Comes last, so it finds the match prefs reset and the flags of this result cleared.
    TournamentProgress(gm).skipButton();
  }
  // The popup checks stand outside the click, so a popup is drawn on each pass while its flag is
  // set, and after the panel. A flag raised by skipButton shows its popup in the same pass.
  if (gm.store_popup_insufficient_coins) {
    duckFirstChildOff();
    // The other store popups are switched off so that they do not compete with the one about
    // missing coins.
    gm.store_popup = gm.store_popup_success = gm.store_popup_Not_Succesfull = false;
    MenuHooks::get().PopUp_Insufficient_Coins(gm);
  }
  if (gm.TournamentLoseFlag) {
    duckFirstChildOff();
    TournamentProgress(gm).Tournament_Lose_PopUp();
  }
  if (gm.isFBShare && gm.isallowFbshare) TournamentProgress(gm).FaceBook_Confirmation_PopUp();
}

// The panel calls this on each pass. The start flag is cleared as it is read, so the event goes
// out once and later calls find no kind and return. If several flags are set, the cup comes before
// the quick challenge, and that before the quick match.
void ResultScreens::sendMatchEnd(int bet) {
  const char* kind = nullptr;
  bool cup = false;
  if (gm.isChampionsCupStart) {
    gm.isChampionsCupStart = false;
    kind = "CHAMPIONS_CUP";
    cup = true;
  } else if (gm.isQuickChallnegeStart) {
    gm.isQuickChallnegeStart = false;
    kind = "QUICK_CHALLENGE";
  } else if (gm.isQuickmatchStart) {
    gm.isQuickmatchStart = false;
    kind = "QUICK_MATCH";
  }
  if (!kind) return;
  // The cup keeps its own pair of team indices, so the pair is chosen by kind.
  screens::MatchEndEvent(kind, num(cup ? gm.TournamentplayerTeamIndex : gm.playerTeamIndex),
                         num(cup ? gm.TournamentOppenentTeamIndex : gm.opponentTeamIndex), 2L * bet);
}
