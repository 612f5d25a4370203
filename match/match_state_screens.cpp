// The per-GUI-pass handlers of the match states: the cut scenes' skip
// buttons, the toss and its choice, the target panel, the tap-to-play gate
// between balls with the first-time guides and the objective banner, the RUN
// and CANCEL buttons, and the forwarders of the bowling input.
#include <string>
#include <vector>

#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/batsman_slow_animation.h"
#include "field/effects.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "framework/my_sound.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/in_gamecontroller.h"
#include "match/match_entry_steps.h"
#include "platform/animation/animation.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "shell/game_manager.h"
#include "shell/match_save_data.h"
#include "shell/menu_hooks.h"
#include "shell/parts/league_state.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/popup_state.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/shell_styles.h"
#include "shell/parts/squad_state.h"
#include "shell/player_details.h"

using eng::Prefs;
using I = IMAGE_TYPE;
using S = INGAME_STATES;

namespace {

// The call both draws the button and reports the press, so it has to be made in each pass in which
// the button should be visible.
bool skipLarge() { return gui::Button(73, 563, 150, 68, I::BTN_SKIP_NORMAL, I::BTN_SKIP_ACTIVE, true, nullptr, ""); }
bool skipSmall() { return gui::Button(73, 563, 116, 53, I::BTN_SKIP_NORMAL, I::BTN_SKIP_ACTIVE, true, nullptr, ""); }
bool continueButton() {
  return gui::Button(670, 530, 211, 68, I::BTN_CONTINUE_NORMAL, I::BTN_CONTINUE_ACTIVE, true, nullptr, "");
}

void effectOff() {
  if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(EFFECTS::NONE);
}

// The main camera's clip player, or nullptr when there is none.
eng::Animation* cameraAnimation() {
  eng::Camera* main = eng::Camera::main();
  return main ? main->gameObject().getComponent<eng::Animation>() : nullptr;
}

// A camera without a clip player counts as not animating, so the tap gate is not held up by it.
// showPitch is stricter and runs the gate only if the player exists.
bool cameraAnimating() {
  const eng::Animation* clips = cameraAnimation();
  return clips && clips->isPlaying();
}

// Tests just the pointer's position, not a press or release; callers combine it with the mouse
// state. It stops at the first rectangle that matches, and an empty list gives false.
bool anyTapIn(std::initializer_list<eng::Rect> rects) {
  for (const eng::Rect& r : rects)
    if (gui::Contains(r)) return true;
  return false;
}

// Works like a split that keeps empty lines: "A\nB" gives two pieces and an empty text gives one
// empty piece, so there is a first and a last piece in each result.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    const size_t at = text.find('\n', from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

// Returns a reference, either into the list or to a static empty string that lives as long as the
// program. The list must outlive the use of the result, so don't pass a temporary and keep the
// reference.
const std::string& entryOrEmpty(const std::vector<std::string>& list, int index) {
  static const std::string empty;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : empty;
}

}  // namespace

// Waits for the skip button, then picks the next step: weekly and league matches go straight to
// the batsman's entrance, a match with both batting and bowling goes to the toss, and the rest go
// to the target.
void InGamecontroller::showEntireGroundView() {
  gui::isBackKeyPressed = false;
  if (!skipLarge()) return;
  InGamecontroller* match = SharedInstance();
  if (!match) return;
  if (match_steps::weeklyOrLeague()) match->setCurrentInGameStateTo(S::BATSMAN_ENTERING_GROUND);
  else match->setCurrentInGameStateTo(isBattingBowling ? S::TOSS_SCREEN : S::TARGET_SCREEN);
}

void InGamecontroller::TossScreen() {
  gui::isBackKeyPressed = false;
  const eng::GameObject* umpire = TossUmpireObject.get();
  // The figure's clip player sits on the figure under the template's root.
  const eng::Animation* clips = umpire ? umpire->getComponentInChildren<eng::Animation>() : nullptr;
  // Three cases: an umpire whose clip is running keeps the screen, an umpire with no clip player
  // or a finished clip ends it, and with no umpire at all only the skip button leads on.
  const bool tossDone = umpire && !(clips && clips->isPlaying());
  // Once the toss is done the skip button is not evaluated, and so not drawn in that pass.
  if (tossDone || skipLarge()) setCurrentInGameStateTo(S::TOSS_RESULT);
}

// Shows both teams and the outcome of the toss. If the player lost, it shows the opponent's
// choice; if the player won, the arrows change the choice and Continue stores it and moves on to
// the batsman selection.
void InGamecontroller::TossResult() {
  MatchSetup* setup = GameManager::SharedInstance();
  ShellStyles* styles = GameManager::SharedInstance();
  GameManager* shell = GameManager::SharedInstance();
  gui::isBackKeyPressed = false;
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(114, 121, 752, 413, I::TEX_TOSS_SCREEN_BG);
  gui::DrawTexture(121, 29, 182, 62, I::TEX_TOSS);
  // Checked after the backgrounds, so without a shell the plain screen is still drawn.
  if (!setup) return;
  MenuHooks::get().DrawPowerStrip(*shell);
  gui::BeginGroup(144, 200, 163, 20, "");
  // The texture is a column of names, 20 units each, and the group clips it to one of them. Team 3
  // moves it up by 60, which brings the fourth name into view; validTeam keeps a bad index from
  // shifting it out of the table's range.
  gui::DrawTexture(0, -20.0f * static_cast<float>(validTeam(setup->playerTeamIndex)), 163, 160,
                   I::TEX_COUNTRY_NAME_CENTER_UPPERLEFT);
  gui::EndGroup();
  gui::BeginGroup(674, 200, 163, 20, "");
  gui::DrawTexture(0, -20.0f * static_cast<float>(validTeam(setup->opponentTeamIndex)), 163, 160,
                   I::TEX_COUNTRY_NAME_CENTER_UPPERRIGHT);
  gui::EndGroup();
  // This branch returns before the arrows and the Continue button, so the method itself does not
  // leave the state after a lost toss.
  if (!playerWinToss) {
    // The boxes are 200 wider than the layout's 300 (same centres) so that
    // the 34-point line never wraps into the lines around it.
    const auto centre = eng::TextAnchor::MiddleCenter;
    gui::Label(265, 235, 500, 200, "You lost the toss ", 25, styles->myBlueColor, centre);
    gui::Label(265, 270, 500, 200, opponentSelectToBat ? "YOU ARE BOWLING" : "YOU ARE BATTING", 34,
               styles->myOrangeColor, centre);
    gui::Label(265, 285, 500, 300, opponentSelectToBat ? "Opponent selected Batting" : "Opponent selected Bowling", 23,
               styles->myGrayColor, centre);
    return;
  }
  gui::DrawTexture(381, 378, 221, 54, I::TEX_TOUR_OVERSSHADOW);
  gui::BeginGroup(436, 395, 117, 20, "");
  // The sprite holds two halves of 117 units. TossCount 0 shows the left one for batting, and 1
  // shifts it by -117 to show the one for bowling, so TossCount must stay 0 or 1.
  gui::DrawTexture(-117.0f * static_cast<float>(TossCount), 0, 234, 20, I::TEX_BATBOWL_SPRITE);
  gui::EndGroup();
  gui::Label(348, 300, 500, 200, "       You won the toss", 24, styles->myBlueColor);
  gui::Label(340, 335, 500, 200, "Select what you want to play", 24, styles->myBlueColor);
  // Both arrows flip between bat and bowl.
  if (gui::Button(317, 361, 90, 90, I::BTN_BLACK_LEFTARROW_NORMAL, I::BTN_BLACK_LEFTARROW_ACTIVE, true, nullptr, "")) {
    TossCount = TossCount == 0 ? 1 : 0;
    isBat = TossCount == 0;
  }
  if (gui::Button(573, 361, 90, 90, I::BTN_BLACK_RIGHTARROW_NORMAL, I::BTN_BLACK_RIGHTARROW_ACTIVE, true, nullptr, "")) {
    TossCount = TossCount == 0 ? 1 : 0;
    isBat = TossCount == 0;
  }
  if (continueButton()) {
    isBat = TossCount == 0;
    // Stored as well as set, because Init reads the batting side from this key again when it runs;
    // a field alone would be overwritten there.
    Prefs::setInt(DataPrefix + "isPlayerBatting", TossCount == 0 ? 1 : 0);
    isPlayerBatting = Prefs::getInt(DataPrefix + "isPlayerBatting") != 0;
    setCurrentInGameStateTo(S::START_BATSMAN_SELECT_SCREEN);
  }
}

// An over is six balls: a target of 48 in 5 overs reads as 48 runs and 30 balls. The run of spaces
// sets the two parts apart on the panel.
std::string InGamecontroller::targetPanelText() const {
  return std::to_string(TargetRuns) + " RUNS          " + std::to_string(TotalOversToPlay * 6) + " BALLS";
}

// Quick challenges show the round's text loaded by StartStep; the other modes show the runs and
// balls to chase. Both share the Continue button.
void InGamecontroller::TargetScreeen() {
  PlayModes* modes = GameManager::SharedInstance();
  ShellStyles* styles = GameManager::SharedInstance();
  GameManager* shell = GameManager::SharedInstance();
  gui::isBackKeyPressed = false;
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(187, 118, 599, 349, I::TEX_TARGET_SCREEN_BG);
  if (shell) MenuHooks::get().DrawPowerStrip(*shell);
  const auto centre = eng::TextAnchor::MiddleCenter;
  if (modes && modes->isPlayingQuickChallenges) {
    // A missing or short round list shows an empty text.
    gui::Label(280, 240, 450, 200, entryOrEmpty(SC_one_Target, SwipeScrollableObjects2::currentSelectedOption), 28,
               eng::Color::white(), centre);
  } else {
    gui::Label(265, 195, 450, 200, "SCORE", 34, eng::Color::white(), centre);
    gui::Label(280, 250, 450, 200, "from", 24, eng::Color::white(), centre);
    // styles is null whenever modes is, so the white colour also keeps the null pointer from being
    // read.
    gui::Label(283, 153, 450, 400, targetPanelText(), 32, modes ? styles->myOrangeColor : eng::Color::white(), centre);
  }
  if (continueButton()) {
    // The running routines are stopped before the state changes. In the reverse order, any routine
    // started on entering the new state would be stopped with them.
    stopCoroutine = true;
    stopAllRoutines();
    setCurrentInGameStateTo(S::START_BATSMAN_SELECT_SCREEN);
  }
}

void InGamecontroller::startBatsMenSelectScreen() { gui::isBackKeyPressed = false; }
void InGamecontroller::bowlerSelectScreen() { gui::isBackKeyPressed = false; }

// Lets the player cut the bowler's walk short. The effect and the running routines are ended
// before the pitch is shown, so that none of them acts on the next state.
void InGamecontroller::bowlerReturnBack() {
  if (!skipSmall()) return;
  effectOff();
  stopCoroutine = true;
  stopAllRoutines();
  setCurrentInGameStateTo(S::SHOW_PITCH);
}

void InGamecontroller::EnteringGroundState() {
  gui::isBackKeyPressed = false;
  if (!skipLarge()) return;
  match_steps::stopShellSteps();
  // Set before the switch to the bowler selection, so the flag is already there when that screen
  // first runs.
  if (SquadState* squads = GameManager::SharedInstance()) squads->selectBowler = true;
  GameStates::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
  MySound::StopSound(SOUND_CLIP::CROWD_MEDIUM, &gameObject());
}

// Ends the walk off the ground. Outside weekly and league matches the shell switches to the
// batsman selection, and the status check then runs if the innings, the over or the chase has
// finished.
void InGamecontroller::ExitGround() {
  if (!skipLarge()) return;
  SquadState* squads = GameManager::SharedInstance();
  if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) batsman->setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);
  if (squads) squads->selectBatsman = true;
  match_steps::stopShellSteps();
  if (!match_steps::weeklyOrLeague()) GameStates::SetCurrent_State_TO(GAME_STATE::BATSMAN_SELECT_SCREEN);
  // Needs the second innings and a score that reaches the target: with a target of 120, 120 runs
  // finish the chase and 119 do not.
  const bool chaseDone = inningChange && CurrentMatchRuns >= TargetRuns;
  // Ten wickets down ends an innings, hence the test for more than 9. Reaching the last over
  // counts too, even if no over change was flagged.
  if ((squads && squads->OverChange) || NoOfOversDone >= TotalOversToPlay || WicketCount > 9 || chaseDone) {
    // For a finished chase the flag is cleared before CheckGameStatus runs; in the other cases
    // that call sees it as it was.
    if (chaseDone) MatchEnd = false;
    CheckGameStatus();
  }
}

void InGamecontroller::showCheerGirls() {
  if (!skipLarge()) return;
  stopCoroutine = true;
  stopAllRoutines();
  if (eng::GameObject* girls = CheerGirlsObject.get()) MySound::StopSound(SOUND_CLIP::CHEER_GIRLS, girls);
  match_steps::stopShellSteps();
  const BatsmanScript* batsman = BatsmanScript::SharedInstance();
  if (batsman && batsman->isBatsManOut) {
    const bool bowled = batsman->BatsmanObject && batsman->BatsmanObject->outStatus == "Bowled out";
    setCurrentInGameStateTo(bowled ? S::BATSMAN_DISSAPOINTMENT_STATE : S::BATSMAN_EXIT_GROUND);
    setCurrentInGameStateTo(S::BATSMAN_EXIT_GROUND);
  } else {
    // With the batsman still in, or no batsman script at all, the break leads back to the bowler's
    // return.
    setCurrentInGameStateTo(S::BOWLER_RETURN_BACK);
  }
}

void InGamecontroller::dissapointMent() {
  if (!skipSmall()) return;
  effectOff();
  setCurrentInGameStateTo(S::BATSMAN_EXIT_GROUND);
}

// Starts a delivery from the tap gate. With armLoft true the loft flag comes on and the stroke
// button follows joystick mode; with false both stay as they were. The match is saved after the
// state change, so the saves run with the delivery already under way.
void InGamecontroller::startBall(bool armLoft) {
  ShellSettings* settings = GameManager::SharedInstance();
  LeagueState* league = GameManager::SharedInstance();
  GameManager* shell = GameManager::SharedInstance();
  setCurrentInGameStateTo(S::SET_GAMEPLAY);
  if (armLoft) {
    showLaftButton = true;
    waitforsometime = 0;
    showStrokeButton = settings && settings->isJoyStickMode;
  }
  moveDown = false;
  if (shell) MatchSaveData(*shell).SaveInGameData();
  SaveIngameMatchPrefs();
  if (league) league->isShow_Ipl_LiveScore = false;
}

// Runs in each pass between balls. Once the camera has come to rest, one thing at a time is
// offered: the fun mode panel, then a first-time guide, then the tap to play. The objective banner
// is drawn last.
void InGamecontroller::showPitch() {
  PlayModes* modes = GameManager::SharedInstance();
  SquadState* squads = GameManager::SharedInstance();
  ShellCore* core = GameManager::SharedInstance();
  LeagueState* league = GameManager::SharedInstance();
  if (!modes) return;
  // Nothing below runs while the batting guide is up, so a tap on it cannot start a ball.
  if (squads->_IsBattingTutorialShown) return;
  league->isShow_Ipl_LiveScore = Prefs::getInt("LiveScoreON") == 1;
  effectOff();
  const bool fun = modes->isFunMode;
  const bool weeklyOrLeague = match_steps::weeklyOrLeague();
  const eng::Animation* flyOver = cameraAnimation();
  // A missing clip player skips the panel, the guides and the gate alike, and only the banner is
  // drawn.
  if (flyOver && !flyOver->isPlaying()) {
    if (modes->showstartfunmodeinfo) {
      if (!PopupState::isPop) {
        // The game stands still while the panel is open; closing it puts the scale back to 1. Any
        // new way out of this panel must restore it too.
        core->setTimeScale(0);
        gui::DrawTexture(115, 76, 750, 483, I::TEXT_HITPLAY_BG);
        gui::DrawTexture(212, 93, 563, 345, I::TEXT_HITPLAY);
        gui::DrawTexture(865, 76, 60, 71, I::TEX_BLACKBG_CLOSE);
        const bool close = gui::Button(873, 90, 38, 37, I::BTN_NORMAL_HITPLAY_CLOSE_SYMBOL,
                                       I::BTN_ACTIVE_HITPLAY_CLOSE_SYMBOL, true, nullptr, "");
        const bool ok = gui::Button(422, 425, 162, 79, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, true, nullptr, "");
        // Both results are taken into variables beforehand. Calling the buttons directly inside
        // this || would leave the second one undrawn whenever the first was pressed.
        if (close || ok) {
          core->setTimeScale(1);
          modes->showstartfunmodeinfo = false;
        }
      }
    } else if (fun && showFunModeTutorial && !weeklyOrLeague) {
      // Each guide is for one role: fun mode, bowling when the opponent bats, batting when the
      // player does. Weekly and league matches skip them all.
      setCurrentInGameStateTo(S::TUTORIAL_FUNMODE);
    } else if (!fun && showBowlingTutorial && !isPlayerBatting && !weeklyOrLeague) {
      setCurrentInGameStateTo(S::TUTORIAL_BOWLING);
    } else if (!fun && showBattingtutorial && isPlayerBatting && !weeklyOrLeague) {
      setCurrentInGameStateTo(S::TUTORIAL_BATTING);
    } else if (!tapGate(fun)) {
      return;  // a popup is up: nothing more in this pass
    }
  }
  drawObjectiveBanner();
}

// Decides whether a release starts the next ball, and draws the tap-to-play plate. It returns
// false when a popup blocks the start, which makes showPitch end its pass before the banner; every
// other way out returns true.
bool InGamecontroller::tapGate(bool fun) {
  PlayModes* modes = GameManager::SharedInstance();
  ShellSettings* settings = GameManager::SharedInstance();
  LeagueState* league = GameManager::SharedInstance();
  GameManager* shell = GameManager::SharedInstance();
  ++waittoTap;
  // The first ten passes counted from 0 ignore input and draw nothing; the eleventh is the first
  // to react. This keeps a tap meant for the previous screen from starting a ball.
  if (waittoTap <= 10) return true;
  const eng::Rect tapToPlay{781, 560, 179, 80};
  const bool released = eng::Input::getMouseButtonUp(0);
  const bool settingsClosed = settings->moveOut == -1;
  const bool animating = cameraAnimating();
  bool bowlingSideApplied = false;
  if (!fun && !isPlayerBatting) {
    // On the bowling side the release must miss the listed areas of the screen, with the camera at
    // rest, the settings closed and no routine flagged as called. A release that fails this is
    // still tried by the next test.
    const bool clear = !gui::Contains(700, 581, 250, 52) && released && settingsClosed &&
                       !anyTapIn({{0, 20, 100, 100},
                                  {768, 403, 110, 130},
                                  {785, 550, 350, 100},
                                  {0, 0, 150, 150},
                                  {893, 533, 150, 150},
                                  {10, 228, 83, 66},
                                  {135, 575, 100, 100},
                                  {0, 575, 130, 100},
                                  {621, 532, 258, 69},
                                  {26, 20, 41, 41},
                                  {122, 27, 26, 31}}) &&
                       !animating && !isInGameSettingON && !CoroutineCalled;
    if (clear) {
      bowlingSideApplied = true;
      if (gui::Contains(tapToPlay)) startBall(false);
    }
  }
  // bowlingSideApplied keeps one release from being handled twice. Starts made here arm the loft
  // flag, unlike those in the branch above.
  if (!bowlingSideApplied && !fun && gui::Contains(tapToPlay) && released && settingsClosed && !animating &&
      !CoroutineCalled) {
    if (PopupState::isPop) return false;
    startBall(true);
  }
  if (!animating) {
    if (!(isStartPlayingFunMode && fun && modes->isPlayingTournament)) {
      gui::DrawTexture(781, 560, 179, 80, I::TEX_TAP_TO_PLAY);
      // Set again in each pass while the plate is shown, so when the banner has slid out and
      // cleared the flag, it starts to slide in again. startBowling ends the cycle.
      if (modes->isPlayingQuickChallenges) isObjectiveAchieved = true;
    }
    // Fun mode reacts to the press rather than the release, nearly anywhere outside the listed
    // areas. It raises the start flag and saves, but does not change the state here.
    if (fun && eng::Input::getMouseButtonDown(0) &&
        !anyTapIn({{200, 307, 110, 57}, {200, 228, 83, 66}, {0, 0, 150, 150}, {893, 533, 150, 150}, {10, 228, 83, 66},
                   {496, 155, 317, 57}})) {
      isStartPlayingFunMode = true;
      MatchSaveData(*shell).SaveInGameData();
      SaveIngameMatchPrefs();
      league->isShow_Ipl_LiveScore = false;
    }
    match_steps::crowdMusic(*this);
  }
  return true;
}

// Picks the round's text for league 1 or 2 and blanks the lines already achieved. For "A\nB", the
// first objective done gives "\nB", the second gives "A\n", and both give "\n". The kept line
// break holds the other line in its place while a plate covers the blank one.
std::string InGamecontroller::objectiveBannerText() const {
  const MatchSetup* setup = GameManager::SharedInstance();
  const int league = setup ? setup->LeagueSelectedNo : 0;
  const int round = SwipeScrollableObjects2::currentSelectedOption;
  std::string text;
  if (league == 1) text = entryOrEmpty(ObjectiveTexts_First, round);
  else if (league == 2) text = entryOrEmpty(ObjectiveTexts_Second, round);
  if (!secondaryObj1 && !secondaryObj2) return text;
  const std::vector<std::string> pieces = splitLines(text);
  if (secondaryObj1 && secondaryObj2) return "\n";
  if (secondaryObj1) return "\n" + entryOrEmpty(pieces, static_cast<int>(pieces.size()) - 1);
  return entryOrEmpty(pieces, 0) + "\n";
}

void InGamecontroller::drawObjectiveBanner() {
  if (!isObjectiveAchieved) return;
  // Offset 0 puts the group's left edge at 960, just beyond the right side of the layout; a
  // growing offset slides it in.
  gui::BeginGroup(960 - PlateOffset1, 185, 367, 84, "");
  gui::DrawTexture(0, 0, 367, 84, I::TEX_HUD_QUICKCHALLENGE_OBJECTIVE_BANNER);
  gui::Label(0, -75, 346, 231, objectiveBannerText(), 19, eng::Color::white(), eng::TextAnchor::MiddleCenter);
  if (secondaryObj1) gui::DrawTexture(25, 8, 343, 30, I::TEX_ACHIEVED);
  if (secondaryObj2) gui::DrawTexture(25, 43, 343, 30, I::TEX_ACHIEVED1);
  gui::EndGroup();
  moveBannerForQuickChallenge_move();
}

// Moves the banner by 3 units per call, so its speed depends on the number of passes. With a limit
// of 300 it climbs to 303, turns round on the next pass, holds until Time::time() has advanced by
// 5, then returns to 0 and clears the flags for the next run.
void InGamecontroller::moveBannerForQuickChallenge_move() {
  if (!reverse1 && PlateOffset1 <= PlateMovement1) {
    PlateOffset1 += 3;
  } else if (!reverse1) {
    reverse1 = true;
    StartTime = eng::Time::time();
  }
  if (reverse1 && PlateOffset1 >= 0 && eng::Time::time() - StartTime >= 5) PlateOffset1 -= 3;
  if (reverse1 && PlateOffset1 <= 0 && isObjectiveAchieved) {
    isObjectiveAchieved = false;
    reverse1 = false;
    PlateOffset1 = 0;
  }
}

// Handles running between the wickets: the player's RUN and CANCEL buttons while batting, or the
// computer's decision while the player bowls. A missing ball counts as neither with the keeper nor
// in a fielder's hand.
void InGamecontroller::readyToPlay() {
  readytoplayflag = true;
  PlayModes* modes = GameManager::SharedInstance();
  BatsmanScript* batsman = BatsmanScript::SharedInstance();
  const BallScript* ball = BallScript::SharedInstance();
  if (!batsman) return;
  const bool fun = modes && modes->isFunMode;
  // The buttons are offered up to three completed runs and only while the ball is away from the
  // keeper.
  if (!fun && takeRunDecision && isPlayerBatting && !(ball && ball->isBallAtWicketKeeper) && batsman->RunningRuns <= 3 &&
      !use_Power_VampireBatsMan) {
    showLaftButton = false;
    showStrokeButton = false;
    if (modes) modes->isShowPowerTip = false;
    if (Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing) return;
    // Both buttons share one spot and toggleRunButton tells which is due. While it is false CANCEL
    // is drawn; pressing it sends the batsman back and falls through to RUN, and pressing RUN sets
    // it back to false.
    if (!toggleRunButton) {
      if (!gui::Button(781, 560, 179, 80, I::BTN_CANCEL_RUN_NORMAL, I::BTN_CANCEL_ACTIVE, true, nullptr, "")) return;
      batsman->setCurrentStateTo(BATSMAN_STATES::CANCEL_RUN);
      toggleRunButton = true;
    }
    if (gui::Button(781, 560, 179, 80, I::BTN_TAKE_RUN_NORMAL, I::BTN_TAKE_RUN_ACTIVE, true, nullptr, "")) {
      batsman->setCurrentStateTo(BATSMAN_STATES::RUN);
      toggleRunButton = false;
    }
    return;
  }
  // The computer's batsman sets off only from inside the crease, on its end line, so a run already
  // under way is not started afresh.
  if (AIRunDecision && !isPlayerBatting && batsman->insideCrease && batsman->isBatsmanAtCreaseEndLine &&
      !(ball && ball->isBallInFielderHand))
    batsman->setCurrentStateTo(BATSMAN_STATES::RUN);
}

// A state of a single step: it moves straight on to the ball cursor, and in fun mode also saves
// and clears the effect.
void InGamecontroller::setGamePlay() {
  setCurrentInGameStateTo(S::SET_BALL_CURSOR);
  if (match_steps::funMode()) {
    SaveIngameMatchPrefs();
    effectOff();
  }
}

// This and the next two methods pass the bowling input on to the indicator; without one the pass
// does nothing.
void InGamecontroller::setBallCursor() {
  if (BallIndicatorScript* bowling = BallIndicatorScript::SharedInstance()) bowling->setBallCursor();
}

void InGamecontroller::setBowlingSpeed() {
  if (BallIndicatorScript* bowling = BallIndicatorScript::SharedInstance()) bowling->setBowlingSpeed();
}

void InGamecontroller::setSpinDirection() {
  if (BallIndicatorScript* bowling = BallIndicatorScript::SharedInstance()) bowling->SetSpinDirection();
}

void InGamecontroller::startBowling() {
  match_steps::crowdMusic(*this);
  const PlayModes* modes = GameManager::SharedInstance();
  // Takes down the banner that tapGate keeps switching on between balls, so it does not cover the
  // delivery. Its offset is left where it was.
  if (modes && modes->isPlayingQuickChallenges) isObjectiveAchieved = false;
}

void InGamecontroller::battingTutorial() {
  PlayModes* modes = GameManager::SharedInstance();
  if (GameManager* shell = GameManager::SharedInstance()) {
    // help receives just the shell, so the guide is chosen by this count, set before the call: 1
    // here and 2 for bowling.
    modes->helpCount = 1;
    MenuHooks::get().help(*shell);
  }
}

void InGamecontroller::bowlingTutorial() {
  PlayModes* modes = GameManager::SharedInstance();
  if (GameManager* shell = GameManager::SharedInstance()) {
    modes->helpCount = 2;
    MenuHooks::get().help(*shell);
  }
}
