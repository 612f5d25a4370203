// The hit-and-score result inside the match: the new-best panel, the result
// panel with try again and leave, and the hit-and-score guide page.
#include "field/effects.h"
#include "field/umpire_striker_out_flag.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/images.h"
#include "match/in_gamecontroller.h"
#include "match/pause_menus_steps.h"
#include "platform/prefs/prefs_store.h"
#include "platform/resources/texture.h"
#include "shell/game_manager.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_styles.h"
#include "shell/parts/squad_state.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

constexpr eng::Color kNewBestColor{219 / 255.f, 186 / 255.f, 51 / 255.f, 1};

std::string scoreLine(int runs, int balls) {
  return " " + std::to_string(runs) + (runs > 1 ? " RUNS IN " : " RUN IN ") + std::to_string(balls) +
         (balls > 1 ? " BALLS " : " BALL ");
}

// The innings goes into the lifetime runs and the level, once per innings.
void closeInnings(ShellCore& core, ShellProfile& profile, const InGamecontroller& match) {
  core.setTimeScale(1);
  profile.Total_Runs += match.CurrentMatchRuns;
  Prefs::setInt("Total_Runs", profile.Total_Runs);
  profile.SetGameLevel();
}

void centred(float x, float y, float w, float h, const std::string& text, int size, eng::Color c) {
  gui::Label(x, y, w, h, text, size, c, eng::TextAnchor::MiddleCenter);
}

}  // namespace

void InGamecontroller::resetFunMode() {
  // All null together: no shell is up.
  ShellCore* core = GameManager::SharedInstance();
  ShellProfile* profile = GameManager::SharedInstance();
  const ShellStyles* styles = GameManager::SharedInstance();
  PlayModes* modes = GameManager::SharedInstance();
  if (!core) return;
  core->setTimeScale(0);
  if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(EFFECTS::NONE);
  const eng::Color white = eng::Color::white();

  if (facebookpostflag) {
    gui::DrawTexture(0, 0, 960, 640, I::TEXT_HITPLAY_BG);
    gui::DrawTexture(0, 0, 960, 640, I::TEX_FUNGAME_HIGHSCORE);
    gui::DrawTexture(265, 65, 425, 158, I::TEX_FUNGAME_HIGHSCORE1);
    const bool facebookUser = Prefs::getInt("isLoginAsFacebookUser") != 0;
    // With the post question the score stands higher and the question between
    // it and the buttons: at (334, 475) the question lay under YES and NO.
    centred(50, facebookUser ? 350.0f : 400.0f, 806, 50, scoreLine(CurrentMatchRuns, no_FunBallsPlayed), 32,
            kNewBestColor);
    if (facebookUser) {
      centred(180, 415, 600, 50, "Post your score on facebook? ", 24, white);
      // Kept as the game has it: this YES posts nothing and does nothing.
      gui::Button(307, 480, 152, 68, I::BTN_YES_NORMAL, I::BTN_YES_ACTIVE, false, nullptr, "");
    }
    const bool closed = facebookUser
                            ? gui::Button(490, 480, 151, 68, I::BTN_NO_NORMAL, I::BTN_NO_ACTIVE, false, nullptr, "")
                            : gui::Button(390, 480, 151, 68, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, false, nullptr, "");
    if (closed) facebookpostflag = false;
    return;
  }

  gui::DrawTexture(74, 20, 814, 525, I::TEXT_HITPLAY_BG);
  gui::DrawTexture(144, 225, 670, 72, I::TEX_HITPLAY_BACKSTRIP);
  centred(92, 100, 806, 50, scoreLine(CurrentMatchRuns, no_FunBallsPlayed), 28, fumModeColor);
  centred(300, 40, 400, 300, "BEST SCORE", 60, styles->myOrangeColor);
  // A best needs an innings: until one is stored (it took at least a ball),
  // the innings just played is the best, not "0 RUN IN 0 BALL".
  const bool stored = no_oldFunBallPlayed > 0;
  const int bestRuns = stored ? no_oldMatchRuns : CurrentMatchRuns;
  const int bestBalls = stored ? no_oldFunBallPlayed : no_FunBallsPlayed;
  // The runs end left of "IN" and the balls start right of it, whatever
  // their widths: centred in boxes 95 px apart, "IN" ran into two-figure balls.
  gui::Label(195, 225, 250, 80, std::to_string(bestRuns) + (bestRuns > 1 ? " RUNS " : " RUN "), 28, white,
             eng::TextAnchor::MiddleRight);
  centred(345, 225, 250, 80, "IN", 40, styles->myOrangeColor);
  gui::Label(503, 225, 250, 80, std::to_string(bestBalls) + (bestBalls > 1 ? " BALLS " : " BALL "), 28, white,
             eng::TextAnchor::MiddleLeft);
  const int coins = CurrentMatchRuns * profile->BatPowerMultiplier;
  centred(240, 260, 500, 100,
          "Coins Earned : " + std::to_string(CurrentMatchRuns) + " X " + std::to_string(profile->BatPowerMultiplier) +
              " = " + std::to_string(coins),
          26, white);
  centred(240, 290, 500, 100, "You Can Do Much Better", 26, white);
  centred(240, 340, 500, 100, "Try Again ?", 26, white);

  if (gui::Button(291, 405, 152, 68, I::BTN_YES_NORMAL, I::BTN_YES_ACTIVE, false, nullptr, "")) {
    screens::Interstitial(AdPlacementNamesVideo::QuickChallenge);
    closeInnings(*core, *profile, *this);
    CurrentMatchRuns = 0;
    no_FunBallsPlayed = 0;
    Prefs::setInt("FunModeCurrentMatchRunsSET", 0);
    Prefs::setInt("no_FunBallsPlayedSET", 0);
    Prefs::setInt(StrikerOutFlag::Key(DataPrefix), 0);
    setCurrentInGameStateTo(INGAME_STATES::SET_FUN_MODE);
    return;
  }
  if (gui::Button(535, 405, 151, 68, I::BTN_NO_NORMAL, I::BTN_NO_ACTIVE, false, nullptr, "")) {
    screens::Interstitial(AdPlacementNamesVideo::Store);
    screens::MatchEndEvent("HIT_N_SCORE", "", "", coins);
    closeInnings(*core, *profile, *this);
    Prefs::setInt(DataPrefix + "isShowGameSaveDataPopup", 0);
    modes->isFunMode = false;
    core->IngameFlag = false;
    no_FunBallsPlayed = 0;
    CurrentMatchRuns = 0;
    Prefs::setInt(StrikerOutFlag::Key(DataPrefix), 0);
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    setCurrentInGameStateTo(INGAME_STATES::MATCH_END);
  }
}

void InGamecontroller::funModeTutorial() {
  gui::DrawTexture(74, 48, 814, 558, I::TEXT_HITPLAY_BG);
  gui::DrawTexture(160, 130, 670, 386, I::TEX_GUIDE_10);
  if (gui::Button(399, 486, 162, 79, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, false, nullptr, "")) {
    if (ShellCore* core = GameManager::SharedInstance()) core->setTimeScale(1);
    setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  }
}

// A guide-page viewer nothing opens: pages TEX_GUIDE_1 on, drawn at their
// own size in the middle of the canvas.
void InGamecontroller::PopupShowinfoFunMode() {
  ShellCore* core = GameManager::SharedInstance();
  SquadState* squads = GameManager::SharedInstance();
  if (!core) return;
  const int page = static_cast<int>(I::TEX_GUIDE_1) + squads->battingScreenCount;
  const auto tex = Images::getTexture(static_cast<I>(page));
  const int w = tex ? tex->width() : 0, h = tex ? tex->height() : 0;
  const float x = static_cast<float>(480 - w / 2 + 8), y = static_cast<float>(320 - h / 2);
  gui::DrawTexture(x, y, static_cast<float>(w), static_cast<float>(h), tex);
  const float buttonsY = y + static_cast<float>(h) - 88;
  auto leave = [this, core] {
    core->setTimeScale(1);
    setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  };
  if (gui::Button(x - 8 + static_cast<float>(w) - 295, buttonsY, 125, 53, I::BTN_BACK_HELP_NORMAL,
                  I::BTN_BACK_HELP_ACTIVE, false, nullptr, "") &&
      squads->battingScreenCount > 1)
    --squads->battingScreenCount;
  if (gui::Button(x - 8 + static_cast<float>(w) - 160, buttonsY, 125, 53, I::BTN_NEXT_NORMAL, I::BTN_NEXT_ACTIVE, false,
                  nullptr, "") &&
      ++squads->battingScreenCount > 5)
    leave();
  if (gui::Button(static_cast<float>(w / 2 + 480 - 67), y, 67, 69, I::BTN_CLOSE_NORMAL, I::BTN_CLOSE_ACTIVE, false,
                  nullptr, ""))
    leave();
}
