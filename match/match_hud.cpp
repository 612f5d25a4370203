// The match pump (once per GUI pass while the screen is INGAME) and the
// in-match HUD: settings, tap-to-play, the loft and its payment, the
// bowling-side toggle, the score board, the chase box and the field selector.
#include <algorithm>
#include <string>

#include "field/ball_indicator_script.h"
#include "field/batsman_script.h"
#include "field/effects.h"
#include "field/runner.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "framework/my_sound.h"
#include "match/achievement.h"
#include "match/challenge_objectives.h"
#include "match/in_gamecontroller.h"
#include "match/store.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/gui/gui_style.h"
#include "platform/physics/collider.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/parts/challenge_tables.h"
#include "shell/parts/ladder_state.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/shell_styles.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

// The invisible hot spots: empty text and no style.
bool hotSpot(float x, float y, float w, float h) {
  // Static, so one style is built on the first call and shared by the later ones.
  static const eng::GuiStyle none;
  return gui::Button(x, y, w, h, "", none);
}

std::string num(long v) { return std::to_string(v); }

// The swipe and button controls' loft toggle, with its backdrop and tip,
// stands this far above the play button: TAP TO PLAY and RUN are pressed
// where the toggle came up in the run-up, and a second press there bought a
// loft unasked. The joystick's own loft and stroke buttons keep the spot.
constexpr float kLoftRaise = 90;

}  // namespace

// The state handler runs before any drawing, so the HUD shows the values it has just left, and a
// handler that changes isDisplayHud takes effect in the same pass. DisplayCoins goes ahead of
// DisplayHUD, so a loft switched on by the toggle is paid for in the next pass.
void InGamecontroller::UpdateState() {
  PlayModes* modes = GameManager::SharedInstance();
  ShellProfile* profile = GameManager::SharedInstance();
  // Covers only what was set before this point; values stored by the handler or the HUD are left
  // to the next pass's call.
  Prefs::save();
  if (_currentState) (this->*_currentState)();
  buildObjectiveTexts();
  if (isDisplayHud) {
    DisplayCoins();
    DisplayHUD();
    if (profile) profile->GetBatIcon();
    if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) batsman->BatsManOnGUI();
  }
  if (Effects* effects = Effects::SharedInstance(); effects && effects->showEffect) effects->EffectsGUI();
  if (!(modes && modes->isFunMode))
    if (Achievement* plates = Achievement::SharedInstance(); plates && plates->showAchievement) plates->AchievementsGUI();
  const ChallengeTables* challenges = GameManager::SharedInstance();
  const LadderState* ladder = GameManager::SharedInstance();
  // Both pointers come from the same GameManager and are null together, so testing one covers the
  // other.
  if (challenges) challenge::OpenSecondLeagueOnStars(*challenges, *ladder);
}

// Draws nothing: it charges for a loft. isLaftButtonClicked is the latch that keeps the charge to
// one, because isLaftShot stays true over many passes; until the latch is cleared no further loft
// is charged.
void InGamecontroller::DisplayCoins() {
  if (!isLaftShot || isLaftButtonClicked) return;
  isLaftButtonClicked = true;
  PlayModes* modes = GameManager::SharedInstance();
  ShellProfile* profile = GameManager::SharedInstance();
  if (!modes) return;
  const bool weekly = modes->isPlayingWeekly_Tournament;
  if (profile->IPL_Total_PowerUp > 0 || (weekly && profile->Weekly_Total_PowerUp > 0) ||
      (!weekly && profile->Total_PowerUp > 0)) {
    if (modes->isPlayingIPL && profile->IPL_Total_PowerUp > 0) {
      // The count drops first and the new value is stored, so 3 becomes 2 both in memory and in
      // the store.
      Prefs::setInt("IPLTotal_PowerUp", --profile->IPL_Total_PowerUp);
      return;
    }
    if (weekly && profile->Weekly_Total_PowerUp > 0) {
      Prefs::setInt("WPowerUp", --profile->Weekly_Total_PowerUp);
      return;
    }
    if (profile->Total_PowerUp > 0) {
      Prefs::setInt("Total_PowerUp", --profile->Total_PowerUp);
      return;
    }
  }
  // Coins pay only when no power-up did. 120 coins become 70; with 49 nothing is taken, and the
  // balance can't go below zero.
  if (profile->Total_Coins >= 50) {
    profile->Total_Coins -= 50;
    Prefs::setInt("Initial_coin", profile->Total_Coins);
  }
}

// Draws back to front and handles presses on the way. A fun match leaves early, after the settings
// button, the tap-to-play plate, the bowling indicator and its own two lines, so everything
// further down can take a normal match for granted.
void InGamecontroller::DisplayHUD() {
  PlayModes* modes = GameManager::SharedInstance();
  MatchSetup* setup = GameManager::SharedInstance();
  ShellProfile* profile = GameManager::SharedInstance();
  ShellSettings* shellSettings = GameManager::SharedInstance();
  ShellCore* core = GameManager::SharedInstance();
  ShellStyles* styles = GameManager::SharedInstance();
  if (!modes) return;
  const bool fun = modes->isFunMode;
  const bool weekly = modes->isPlayingWeekly_Tournament;
  const bool league = modes->isPlayingIPL;
  const bool deciding = currentState == INGAME_STATES::UMPIRE_DECISION;
  const eng::Color white = eng::Color::white();

  if (!deciding) {
    // The corner area encloses the 41-pixel icon, so a press beside the icon counts too.
    bool pressed = hotSpot(0, 0, 95, 82);
    if (!pressed)
      pressed = gui::Button(26, 20, 41, 41, I::BTN_SETTING_INGAME_NORMAL, I::BTN_SETTING_INGAME_ACTIVE, true, nullptr, "");
    // Outside SHOW_PITCH a press is dropped, except in a fun match. The time scale goes to 0
    // before the screen changes, so play stands still behind the settings.
    if (pressed && (currentState == INGAME_STATES::SHOW_PITCH || fun)) {
      core->setTimeScale(0);
      GameStates::SetCurrent_State_TO(GAME_STATE::SETTINGS);
      isInGameSettingON = true;
    }
  }
  if (isShowTapToPlay) gui::DrawTexture(781, 560, 179, 80, I::TEX_TAP_TO_PLAY);
  if (!deciding)
    if (BallIndicatorScript* bowling = BallIndicatorScript::SharedInstance()) bowling->DisplayIndicator();
  if (fun) {
    gui::Label(630, 45, 500, 200, "CURRENT : " + num(no_FunBallsPlayed) + "/" + num(CurrentMatchRuns), 20, white);
    if (no_oldFunBallPlayed >= 1 && no_oldMatchRuns >= 1)
      gui::Label(630, 20, 500, 200, "YOUR BEST :  " + num(no_oldFunBallPlayed) + "/" + num(no_oldMatchRuns), 20, white);
    return;
  }

  // The delay is counted in GUI passes, not seconds: counting from 0, the button comes up on the
  // 41st pass.
  if (isPlayerBatting && showLaftButton) {
    ++waitforsometime;
    if (waitforsometime > 40) {
      showStrokeButton = true;
      const bool joystick = shellSettings->isJoyStickMode;
      if (joystick) gui::DrawTexture(778, 560, 181, 79, I::TEX_STROKE_POWER_BG);
      // More than 49 coins is the same limit as the 50 that DisplayCoins takes.
      const bool affordable = (league && profile->IPL_Total_PowerUp > 0) || (weekly && profile->Weekly_Total_PowerUp > 0) ||
                              profile->Total_Coins > 49 || profile->Total_PowerUp >= 1;
      if (affordable) {
        const float up = joystick ? 0 : kLoftRaise;
        gui::DrawTexture(778, 560 - up, 181, 79, I::TEX_STROKE_POWER_BG);
        if (modes->isShowPowerTip) gui::DrawTexture(680, 490 - up, 250, 83, I::TEX_POWER_TIP);
        if (!joystick)
          isLaftShot =
              gui::ToggleButton(790, 552 - up, 82, 84, I::BTN_LOFT_NORMAL, I::BTN_LOFT_ACTIVE, isLaftShot, nullptr);
      }
    }
    // Sounds once for each time the button is up; the else branch arms it again. When the toggle
    // was pressed in this pass the charge is still to come, so a last power-up counts as 1 here
    // and gets the power-up sound.
    if (isLaftShot && !playSoundOnce) {
      playSoundOnce = true;
      MySound::playSoundOneShot(profile->Total_PowerUp < 1 ? SOUND_CLIP::COINS_LOST : SOUND_CLIP::POWERUP_LOST);
    }
  } else {
    playSoundOnce = false;
  }

  // Another wait counted in passes: from 0, the side toggle is drawn and can be pressed from the
  // 11th.
  if (!isPlayerBatting && showSideSelectionBtn && shellSettings->moveOut == -1) {
    ++waittoChangeSide;
    if (waittoChangeSide > 10)
      isLeftSideBowler = gui::ToggleButton(795, 560, 341, 80, I::BTN_RIGHT_SIDE_ACTIVE, I::BTN_LEFT_SIDE_ACTIVE,
                                           isLeftSideBowler, nullptr);
  }
  // The offset moves 2 a pass and rests one step beyond each limit. With runrateplatemovement at
  // 10 it goes from 10 to 12 and stops; on the way back it goes from -2 to -4 and stops.
  if (moveDown) {
    if (runRateOffset <= runrateplatemovement) runRateOffset += 2;
  } else if (runRateOffset >= -2) {
    runRateOffset -= 2;
  }

  gui::DrawTexture(608, 0, 352, 120, I::TEX_HUD_SCORE_BOARD);
  std::string team = "Score ";
  if (!weekly && !league) {
    int index = isPlayerBatting ? setup->playerTeamIndex : setup->opponentTeamIndex;
    // An index without a name falls back to the first country, with a warning in each pass that
    // draws it.
    if (index < 0 || index >= static_cast<int>(CountryNames.size())) {
      eng::log::warning("Team index " + num(index) + " has no country name; team 0 is shown");
      index = 0;
    }
    team = CountryNames[static_cast<size_t>(index)];
  }
  gui::Label(640, 9, 238, 150, team, 20, styles->myOrangeColor);
  gui::Label(720, 12, 238, 90, num(CurrentMatchRuns) + "/" + num(WicketCount), 20, white);
  gui::Label(915, 12, 238, 65, num(NoOfOversDone) + "." + num(goodBallCnt), 20, white);
  // The group is a window 22 wide over a strip 66 wide that holds three bats. BatNo 1 shifts the
  // strip by -22 and shows the second; only 0 to 2 bring a bat into the window.
  gui::BeginGroup(638, 50, 22, 27, "");
  gui::DrawTexture(-22.0f * static_cast<float>(profile->BatNo), 0, 66, 27, I::TEX_SPRITE_BAT);
  gui::EndGroup();
  const int powerUps = league ? profile->IPL_Total_PowerUp : (weekly ? profile->Weekly_Total_PowerUp : profile->Total_PowerUp);
  gui::Label(league ? 694.0f : 684.0f, 91, 200, 50, num(powerUps), 20, white);
  // Reads 10 in a quick challenge, the league keeps its 6. Centred between
  // the board's star and its rounded corner, so a two-digit level keeps
  // inside the board.
  const std::string level = league ? "6" : (modes->isPlayingQuickChallenges ? "10" : num(profile->Total_level));
  gui::Label(928, 91, 27, 50, level, 20, white, eng::TextAnchor::UpperCenter);
  gui::Label(680, 81, 250, 50, num(profile->Total_Coins), 20, white, eng::TextAnchor::MiddleCenter);

  // Shown only when there is a target to chase: in the second innings of a full match, or from the
  // start when the match has a single innings.
  if (!weekly && !league && ((inningChange && isBattingBowling) || isBattingOnly || isBowlingOnly)) {
    // With 5 overs to play, 2 done and 3 balls bowled, (5 - 2) * 6 - 3 = 15 are left. The result
    // stays in the member, where CheckGameStatus reads it for a quick challenge.
    ballsRemaining = (TotalOversToPlay - NoOfOversDone) * 6 - goodBallCnt;
    const int needed = TargetRuns - CurrentMatchRuns;
    const float y = ballsRemaining < 100 && needed < 100 ? 57.0f : 55.0f;
    // The winning hit can pass the target: 104 against 100 makes needed -4, and the box shows 0.
    gui::Label(826, y, 172, 40, num(std::max(0, needed)), 20, white);
    gui::Label(905, y, 172, 40, " " + num(ballsRemaining), 20, white);
  }
  if (!isPlayerBatting && isEnableFieldingSelection) {
    gui::DrawTexture(856, 426, 107, 73, I::TEX_GROUNDSELECTIONBG);
    // Centred on the part of the plate that shows (it runs 3 px past the
    // edge): from x 885 the longest names ran to the canvas edge.
    if (FieldingIndex >= 0 && FieldingIndex < static_cast<int>(FieldingType.size()))
      gui::Label(856, 448, 104, 100, FieldingType[static_cast<size_t>(FieldingIndex)], 16, white,
                 eng::TextAnchor::UpperCenter);
    if (hotSpot(767, 412, 100, 100)) {
      // Half the number of positions is the number of settings, and at least 1. With 12 positions
      // there are 6, so a press at index 5 wraps to 0. The index changes before spawnFielders,
      // which places the fielders anew; the label above shows the new name from the next pass.
      const int settings = std::max(1, static_cast<int>(FieldingPositions.size()) / 2);
      FieldingIndex = FieldingIndex + 1 >= settings ? 0 : FieldingIndex + 1;
      spawnFielders();
    }
  }
  displayStorePowersBtn();
}

// Draws the powers still owned by the side the player is on, right to left in steps of 55. They
// are always visible, but a press counts only while isSelectPowerUp is set.
void InGamecontroller::displayStorePowersBtn() {
  Store* store = Store::SharedInstance();
  if (!store) return;
  std::vector<STORE>& owned = isPlayerBatting ? store->StoreBattingUnLockList : store->StoreBowlingUnLockList;
  // A used button leaves the list at once; the scan goes on over the shortened
  // list from the same place, where the next button now stands.
  for (size_t i = 0; i < owned.size();) {
    const int id = static_cast<int>(owned[i]);
    // Relies on IMAGE_TYPE keeping the store images in STORE order, as pairs of normal and active.
    // An id of 3 gives the spring bat's image plus 6, and its active twin is plus 7. A change to
    // either enum must keep this.
    const auto normal = static_cast<IMAGE_TYPE>(static_cast<int>(I::BTN_SPRING_BAT_NORMAL) + 2 * id);
    const auto active = isSelectPowerUp ? static_cast<IMAGE_TYPE>(static_cast<int>(normal) + 1) : normal;
    if (gui::Button(900.0f - 55.0f * static_cast<float>(i), 96, 55, 55, normal, active, true, nullptr, "") &&
        isSelectPowerUp) {
      // Cleared first, so the buttons still to be drawn in this pass can't spend a second power.
      // The item is read before the erase, which moves its neighbour into place i.
      isSelectPowerUp = false;
      enableStorePower(owned[i]);
      owned.erase(owned.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
}

// Ownership is asked before the Lock at the end gives the item up; in the other order the power
// would be switched on with an answer taken after it was spent.
void InGamecontroller::enableStorePower(STORE storeId) {
  const bool owned = Store::isUnLock(storeId);
  switch (storeId) {
    case STORE::SPRING_BAT: use_Power_SpringBat = owned; break;
    case STORE::VAMPIRE_BATSMAN:
      use_Power_VampireBatsMan = owned;
      // This power also takes the runner's colliders out of play; nothing in this method turns
      // them on again.
      if (Runner* runner = Runner::SharedInstance())
        for (eng::Collider* c : runner->gameObject().getComponents<eng::Collider>()) c->setEnabled(false);
      break;
    case STORE::BAT_MAD_UMPIRE: use_Power_BatMadUmpire = owned; break;
    case STORE::FIRE_BALL: use_Power_FireBall = owned; break;
    case STORE::SPEED_BALL: use_Power_SpeedBall = owned; break;
    case STORE::BALL_MAD_UMPIRE: use_Power_BallMadUmpire = owned; break;
    default: break;
  }
  Store::Lock(storeId);
}

// Moves the plate 4 per call through three phases: out until it passes PlateMovement, a stop, and
// back. With PlateMovement at 20 it reaches 24, and the next call sets reverse and starts the
// clock.
void InGamecontroller::moveBannerLiveMatchScore() {
  if (!reverse && PlateOffset <= PlateMovement) {
    PlateOffset += 4;
  } else if (!reverse) {
    reverse = true;
    StartTime = eng::Time::time();
  }
  // The stop lasts 3 seconds of engine time, while the slide itself depends on the number of
  // calls.
  if (reverse && PlateOffset >= 0 && eng::Time::time() - StartTime >= 3) PlateOffset -= 4;
  // Tested after the step back, so the call that reaches 0 also resets the plate for its next
  // showing.
  if (reverse && PlateOffset <= 0 && isshowLiveScore) {
    isshowLiveScore = false;
    reverse = false;
    PlateOffset = 0;
  }
}

// Announces gems once at least 500 runs have come in since the last award. With 960 stored runs,
// 60 in this match and 510 at the last award, total is 1020, the gain is 510 and Runs_GemCount
// becomes 1020 / 500 = 2.
void InGamecontroller::Total_Runs_GemsCount() {
  eng::log::info("Previous_Runs " + num(Previous_Runs) + ":: Current Match Runs " + num(CurrentMatchRuns));
  const int total = Prefs::getInt("Total_Runs") + CurrentMatchRuns;
  if (total - Prefs::getInt("Previous_Runs") >= 500) {
    isGemsPopupShown = true;
    isGemsPopupClosed = false;
    // Moves the mark up to the present total, so a repeated call finds a gain of 0 and opens no
    // second popup.
    Prefs::setInt("Previous_Runs", total);
    Runs_GemCount = total / 500;
    Prefs::setInt("Runs_GemCount", Runs_GemCount);
  }
}

// Takes the number from the store, where Total_Runs_GemsCount left it. OK swaps the shown and
// closed flags, which that method sets as opposites.
void InGamecontroller::ShowGemsPopUp() {
  gui::DrawTexture(110, 210, 745, 345, I::TEX_PAUSE_FUN_BG);
  gui::DrawTexture(420, 305, 103, 89, I::TEX_QUICKCHALLENGE_LEVEL_COMPLETE_GEM);
  gui::Label(360, 255, 212, 200, " You Have Received \n\n\n\n\n\n\n                  " + num(Prefs::getInt("Runs_GemCount")), 24);
  if (gui::Button(400, 445, 162, 79, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, true, nullptr, "")) {
    isGemsPopupShown = false;
    isGemsPopupClosed = true;
  }
}

// Only gives the direction; DisplayHUD moves the plate over the passes that follow.
void InGamecontroller::moveUpRunRate() { moveDown = false; }
