// The entry actions of the match states: what each state does when it
// becomes current, which handler it installs and which further state it
// requests on the way (a nested request runs completely first).
#include <algorithm>
#include <cstdint>
#include <string>

#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "field/camera_manager.h"
#include "field/effects.h"
#include "field/runner.h"
#include "field/small_scene_scripts.h"
#include "field/stumps.h"
#include "field/swipe_control.h"
#include "field/umpire.h"
#include "field/wicket_keeper.h"
#include "framework/game_states.h"
#include "framework/image_display.h"
#include "framework/my_sound.h"
#include "framework/swipe_control.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/in_gamecontroller.h"
#include "match/match_entry_steps.h"
#include "match/selection_screens_frame.h"
#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/joystick/joystick.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"
#include "services/intestitial_ads_handler.h"
#include "shell/game_manager.h"
#include "shell/parts/league_state.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/squad_state.h"
#include "shell/player_details.h"
#include "shell/saved_match_check.h"

using eng::Prefs;
using S = INGAME_STATES;

namespace match_steps {

void crowdMusic(InGamecontroller& match) {
  MySound::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &match.gameObject(), true);
}

// The change goes through the shell's setTimeScale, so without a shell the scale stays as it was.
// It undoes the 0 that the tutorial guides and the fun mode result leave behind.
void timeScaleToOne() {
  if (eng::Time::timeScale() == 1) return;
  if (ShellCore* core = GameManager::SharedInstance()) core->setTimeScale(1);
}

void stadiumTo(const eng::Vec3& position) {
  if (eng::GameObject* stadium = eng::GameObject::findWithTag("Stadium")) stadium->transform().setPosition(position);
}

void camera(CAMERA_TYPES type) {
  if (CameraManager* director = CameraManager::SharedInstance()) director->setCurrentCameraTypeTo(type);
}

void interstitial(const std::string& placement) {
  if (IntestitialAdsHandler* ads = IntestitialAdsHandler::instance()) ads->ShowInterstitialAd(placement);
}

void stopShellSteps() {
  if (GameManager* gm = GameManager::SharedInstance()) {
    gm->stopAllCoroutine = true;
    gm->stopAllRoutines();
  }
}

// The || binds tighter than the ?:, so the test reads (GroupNormal is 1, or prefix is IPL). With
// GroupNormal at 0, prefix "IPL" gives "IPLisBatsManOutSET", while another prefix such as "X"
// gives the shared key "WisBatsManOutSET".
std::string outFlagKey(const std::string& prefix) {
  return Prefs::getInt("GroupNormal") == 1 || prefix == "IPL" ? prefix + "isBatsManOutSET" : "WisBatsManOutSET";
}

// Without a shell the answer is false, so callers fall back to the ordinary match rules.
bool funMode() {
  const PlayModes* modes = GameManager::SharedInstance();
  return modes && modes->isFunMode;
}

bool weeklyOrLeague() {
  const PlayModes* modes = GameManager::SharedInstance();
  return modes && (modes->isPlayingWeekly_Tournament || modes->isPlayingIPL);
}

}  // namespace match_steps

namespace {

using namespace match_steps;

// The three actors are looked up at the time of the call. One that is absent or has no Animation
// component is skipped, so this can run before the whole scene is populated.
void autoPlayOff() {
  auto off = [](eng::Component* actor) {
    if (!actor) return;
    if (auto* clips = actor->getComponent<eng::Animation>()) clips->setPlayAutomatically(false);
  };
  off(WicketKeeper::SharedInstance());
  off(BowlerScript::SharedInstance());
  off(Umpire::SharedInstance());
}

// Guards the calls to setOverDetails in this file: the script must exist and must also have a
// bowler's card bound to it.
bool boundBowler() {
  const BowlerScript* bowler = BowlerScript::SharedInstance();
  return bowler && bowler->BowlerObject;
}

void batsmanTo(BATSMAN_STATES state) {
  if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) batsman->setCurrentStateTo(state);
}

void effect(EFFECTS banner) {
  if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(banner);
}

// Drops the cards of striker and runner before a new pair is activated, so that no figures of the
// previous pair are read in between. A later setBatsManDetailsObject binds them again.
void unbindBatsmen() {
  if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) {
    batsman->BatsmanObject.reset();
    batsman->RunnerObject.reset();
  }
}

void bindSides() {
  if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) batsman->setBatsManDetailsObject();
  if (BowlerScript* bowler = BowlerScript::SharedInstance()) bowler->SetBowlerDetailsObject();
}

// The renderer sits on the cursor's first child, not on the cursor itself. The child count is
// tested first because getChild(0) needs at least one child.
void pitchMarker(bool on) {
  const BallScript* ball = BallScript::SharedInstance();
  eng::GameObject* cursor = ball ? ball->BallCursor.get() : nullptr;
  if (!cursor || cursor->transform().childCount() == 0) return;
  if (auto* r = cursor->transform().getChild(0)->gameObject().getComponent<eng::Renderer>()) r->setEnabled(on);
}

// The handle is cleared even when the object is already gone, so a second call on the same handle
// does nothing.
void destroyIfAlive(eng::Ref<eng::GameObject>& figure) {
  if (eng::GameObject* o = figure.get()) eng::destroy(o);
  figure.reset();
}

// The guides of states 24, 25 and 28; pages 0 when no page viewer is made.
void tutorialEntry(InGamecontroller& match, int pages, const char* key, bool& flag, bool markerOn) {
  ShellCore* core = GameManager::SharedInstance();
  LeagueState* league = GameManager::SharedInstance();
  if (pages > 0) {
    eng::Templates::instantiate("Prefabs/ImageDisplay");
    if (league) league->isShow_Ipl_LiveScore = false;
    if (ImageDisplay* viewer = eng::findObjectOfType<ImageDisplay>()) viewer->totalScreens = pages;
    // The highest value is one less than the number of pages: the batting guide's 8 pages give 7
    // and the bowling guide's 5 give 4.
    if (SwipeControl1* pager = SwipeControl1::SharedInstance()) pager->maxValue = pages - 1;
  }
  // Storing -1 marks the guide as shown. The flag is then derived from the stored value, and as -1
  // is not 0 it turns false. showPitchEntry relies on the same non-zero mark before it offers the
  // control tutorial.
  Prefs::setInt(key, -1);
  flag = Prefs::getInt(key) == 0;
  match.isDisplayHud = false;
  match.stopAllRoutines();
  pitchMarker(markerOn);
  // Time stops last, once the viewer, the flags and the marker are in place. The entries that call
  // timeScaleToOne start it again.
  if (core) core->setTimeScale(0);
}

}  // namespace

void InGamecontroller::startCheerGirls() {
  if (CheerGirls* girls = CheerGirls::SharedInstance()) girls->StartCheerGirls();
}

// Returns false in one case only: BATSMAN_ENTERING_GROUND during a weekly or league match, which
// leaves its entry half way. A case that requests a further state installs its own handler before
// the request. Installed afterwards, it would replace the handler of the state that has just been
// entered.
bool InGamecontroller::runEntry(INGAME_STATES state) {
  // GameManager derives from these parts, so the pointers are null together when there is no
  // shell. That is why one check of a part is enough to use another.
  SquadState* squads = GameManager::SharedInstance();
  ShellSettings* settings = GameManager::SharedInstance();
  LeagueState* league = GameManager::SharedInstance();
  BatsmanScript* batsman = BatsmanScript::SharedInstance();
  const std::string& P = DataPrefix;
  switch (state) {
    // Resumes a saved match. The checks run from most to least final: a booked result, a decided
    // match, a striker who is out, a finished over, and last ordinary play. The first one that
    // applies ends the entry, so at most one chooser opens.
    case S::SAVEDATA_GAMEMODE: {
      installHandler(&InGamecontroller::SaveData_GameModeState);
      _instance.reset();
      showPlayerSelectScreenAtStart = false;
      isDisplayHud = false;
      setTeamTextures();
      ActivateBatsMen();
      if (squads) {
        squads->selectBowler = true;
        squads->selectBatsman = true;
      }
      autoPlayOff();
      // The actors' restart may have decided it (the umpire's idle signal
      // checks a reached target): straight to the result, no chooser.
      if (resultSaved) break;
      // Saved decided: decided again here, once, before any chooser.
      if (MatchEnd) {
        MatchEnd = false;
        CheckGameDecision();
        break;
      }
      // The tenth wicket or the last over closes the innings. With 3 wickets down and 4 of 10
      // overs done a chooser may open; with 10 wickets down none does, and the entry falls through
      // to SHOW_PITCH, whose CheckGameStatus call deals with the finished innings.
      const bool inPlay = WicketCount <= 9 && NoOfOversDone < TotalOversToPlay;
      // The striker's card in the batting side's squad.
      const Squad* batting = squads ? (isPlayerBatting ? &squads->PlayerTeam : &squads->OpponentTeam) : nullptr;
      // PlayerAt may give null, for instance without a squad entry at that index; the striker then
      // counts as not out.
      const Player_Details* striker = batting ? screens::PlayerAt(*batting, squads->BatsManIndex) : nullptr;
      const bool strikerOut = striker && striker->isOut;
      if (inPlay && strikerOut) {
        GameStates::SetCurrent_State_TO(GAME_STATE::BATSMAN_SELECT_SCREEN);
        // When an over change is pending as well, the bowler is not bound here, because OverChange
        // stays set and the next bowler is still to be chosen.
        if (squads && !squads->OverChange)
          if (BowlerScript* bowler = BowlerScript::SharedInstance()) bowler->SetBowlerDetailsObject();
        break;
      }
      if (inPlay && squads && squads->OverChange) {
        if (batsman) batsman->setBatsManDetailsObject();
        GameStates::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
        break;
      }
      // No chooser is needed, so both cards are bound now. This must come before SHOW_PITCH, whose
      // entry skips setOverDetails while no bowler is bound.
      bindSides();
      setCurrentInGameStateTo(S::SHOW_PITCH);
      break;
    }
    case S::SHOW_ENTIRE_GROUND_VIEW:
      installHandler(&InGamecontroller::showEntireGroundView);
      timeScaleToOne();
      _instance.reset();
      setTeamTextures();
      camera(CAMERA_TYPES::SHOW_ENTIRE_GROUND_VIEW);
      crowdMusic(*this);
      isDisplayHud = false;
      break;
    case S::SHOW_PITCH:
      showPitchEntry();
      break;
    case S::TOSS_SCREEN: {
      timeScaleToOne();
      // Shifts the stadium sideways for the toss scene. The entries that lead on to play put it
      // back at the origin.
      stadiumTo({-704.0104f, 0, 0});
      umpireMaterial = eng::Resources::load<eng::Material>("Materials/Cricket_Umpire_01");
      if (umpireMaterial)
        umpireMaterial->setMainTexture(
            eng::Resources::load<eng::Texture>("TEXTURES/CricketTeamTextures/Umpire/Cricket_Umpire"));
      // The three figures are kept in members because they outlive this state: TOSS_RESULT stops
      // their clips and START_BATSMAN_SELECT_SCREEN destroys them.
      TossUmpireObject = eng::Templates::instantiate("Toss/Toss - Umpire");
      TossPlayerCaptain = eng::Templates::instantiate("Toss/Toss - Player_Captain");
      TossOpponentCaptain = eng::Templates::instantiate("Toss/Toss -Opponent_Captain");
      setTeamTextures();
      camera(CAMERA_TYPES::TOSS_CAMERA);
      installHandler(&InGamecontroller::TossScreen);
      break;
    }
    case S::TOSS_RESULT: {
      timeScaleToOne();
      installHandler(&InGamecontroller::TossResult);
      for (eng::GameObject* figure : {TossUmpireObject.get(), TossPlayerCaptain.get(), TossOpponentCaptain.get()})
        if (figure)
          if (auto* clips = figure->getComponentInChildren<eng::Animation>()) clips->stop();
      if (league) league->isShow_Ipl_LiveScore = false;
      // A roll below 60 wins the toss for the player. Otherwise a second roll below 40 makes the
      // opponent bowl. Rolls of 72 and 25 therefore lose the toss, yet store isPlayerBatting as 1
      // and the player bats; 72 and 55 store 0.
      if (eng::Random::range(0, 100) < 60) {
        playerWinToss = true;
      } else {
        playerWinToss = false;
        if (eng::Random::range(0, 100) < 40) {
          opponentSelectToBat = false;
          Prefs::setInt(P + "isPlayerBatting", 1);
        } else {
          opponentSelectToBat = true;
          Prefs::setInt(P + "isPlayerBatting", 0);
        }
      }
      // After a won toss nothing was stored above, so this picks up the value from before until
      // the player has chosen.
      isPlayerBatting = Prefs::getInt(P + "isPlayerBatting") != 0;
      // Only a lost toss moves on by itself, after a delay of 4. A won toss stays in this state
      // with its handler, as the choice belongs to the player.
      if (!playerWinToss) {
        if (squads) squads->selectBatsman = true;
        showPlayerSelectScreenAtStart = true;
        // INNING_END and BOWLER_RETURN_BACK leave this flag set, so it is lowered before a new
        // delayed step starts.
        stopCoroutine = false;
        startRoutine("setCurrentInGameStateAfterDelay",
                     setCurrentInGameStateAfterDelay(S::START_BATSMAN_SELECT_SCREEN, 4));
      }
      break;
    }
    case S::SET_GAMEPLAY:
      installHandler(&InGamecontroller::setGamePlay);
      isLaftShot = false;
      isLaftButtonClicked = false;
      if (isPlayerBatting) {
        showSideSelectionBtn = false;
        // A roll from 0 to 80 puts the bowler on the left side, so that side is much more
        // frequent. When the player bowls, the value is left alone and the side button is offered
        // instead.
        isLeftSideBowler = eng::Random::range(0, 100) < 81;
        if (Runner* runner = Runner::SharedInstance()) runner->spawnRunner();
      } else {
        showSideSelectionBtn = true;
      }
      showBackView = false;
      // A batsman already in IDLE_TAP keeps that pose, and fun mode keeps whatever pose it has.
      if (batsman && batsman->currentState != BATSMAN_STATES::IDLE_TAP && !funMode())
        batsman->setCurrentStateTo(BATSMAN_STATES::IDLE_STAND_TO_TAP);
      if (WicketKeeper* keeper = WicketKeeper::SharedInstance())
        keeper->setCurrentStateTo(WICKET_KEEPER_STATES::GET_READY);
      break;
    case S::SET_BALL_CURSOR:
      installHandler(&InGamecontroller::setBallCursor);
      break;
    case S::SET_BOWLING_SPEED:
      installHandler(&InGamecontroller::setBowlingSpeed);
      break;
    case S::SET_SPIN_DIR:
      installHandler(&InGamecontroller::setSpinDirection);
      showSideSelectionBtn = false;
      isEnableFieldingSelection = false;
      isShowTapToPlay = true;
      break;
    case S::READY_TO_PLAY:
      installHandler(&InGamecontroller::readyToPlay);
      break;
    case S::START_BOWLING:
      installHandler(&InGamecontroller::startBowling);
      pitchMarker(true);
      if (BowlerScript* bowler = BowlerScript::SharedInstance())
        bowler->setCurrentStateTo(BOWLER_STATES::IDLE_TO_RUN_POSE);
      isShowTapToPlay = false;
      isEnableFieldingSelection = false;
      // A delivery opens with a 0 in all three lists, so they grow in step and the same index
      // means the same delivery in each. Adding to just one of them would break that match.
      WicketSequenceList.push_back(0);
      FourSequenceList.push_back(0);
      SixSequenceList.push_back(0);
      if (settings) settings->setSettingParameters();
      break;
    case S::UMPIRE_DECISION:
      // No handler runs during this state. Progress has to come from elsewhere, and the same holds
      // for BOWLER_CELEBRATION and NONE.
      _currentState = nullptr;
      takeRunDecision = false;
      break;
    case S::BATSMAN_DISSAPOINTMENT_STATE:
      installHandler(&InGamecontroller::dissapointMent);
      resetPlayers();
      batsmanTo(BATSMAN_STATES::DISSAPOINTMENT);
      camera(CAMERA_TYPES::DISSAPOINTMENT_Camera);
      isDisplayHud = false;
      crowdMusic(*this);
      break;
    case S::BATSMAN_EXIT_GROUND:
      exitGroundEntry();
      break;
    case S::BATSMAN_ENTERING_GROUND:
      installHandler(&InGamecontroller::EnteringGroundState);
      timeScaleToOne();
      _instance.reset();
      stadiumTo({0, 0, 0});
      unbindBatsmen();
      if (league) league->isShow_Ipl_LiveScore = false;
      setTeamTextures();
      ActivateBatsMen();
      camera(CAMERA_TYPES::BATSMAN_ENTRING_GROUND_CAMERA);
      // Weekly and league matches stop here with handler, textures, batsmen and camera already
      // set. The intro commentary, the bowler selection flag, the HUD switch and the autoplay
      // change below are left out for them.
      if (weeklyOrLeague()) return false;
      if (squads) squads->selectBowler = true;
      // The stored value 0 is the one that lets the commentary play, whatever the key's name
      // suggests.
      if (Prefs::getInt("commentaryON") == 0 && batsman)
        MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, &batsman->gameObject(), false);
      isDisplayHud = false;
      showPlayerSelectScreenAtStart = false;
      autoPlayOff();
      break;
    case S::TARGET_SCREEN:
      targetScreenEntry();
      break;
    case S::BOWLER_RETURN_BACK:
      installHandler(&InGamecontroller::bowlerReturnBack);
      if (batsman) batsman->insideCrease = true;
      spawnFielders();
      stopCoroutine = true;
      // Routines are stopped before SHOW_PITCH is requested. The other way round, this would also
      // kill those that the new state had just started.
      stopAllRoutines();
      setCurrentInGameStateTo(S::SHOW_PITCH);
      if (boundBowler()) setOverDetails();
      if (Runner* runner = Runner::SharedInstance()) runner->StartRunner();
      // The batsman is looked up again instead of using the pointer from the top, since the whole
      // SHOW_PITCH entry has run in between and may have changed the current instance.
      if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->StartBatsMan();
      break;
    case S::SHOW_CHEERS_GIRLS:
      installHandler(&InGamecontroller::showCheerGirls);
      startCheerGirls();
      camera(CAMERA_TYPES::SHOW_CHEERS_GIRLS);
      isDisplayHud = false;
      break;
    case S::BOWLER_SELECT_SCREEN:
      installHandler(&InGamecontroller::bowlerSelectScreen);
      break;
    case S::BATSMAN_SELECT_SCREEN:
      installHandler(&InGamecontroller::batsmanSelectScreen);
      break;
    case S::START_BATSMAN_SELECT_SCREEN:
      installHandler(&InGamecontroller::startBatsMenSelectScreen);
      // A match that reaches this state without a toss has no figures, and the calls then do
      // nothing.
      destroyIfAlive(TossUmpireObject);
      destroyIfAlive(TossPlayerCaptain);
      destroyIfAlive(TossOpponentCaptain);
      if (squads) squads->selectBatsman = true;
      showPlayerSelectScreenAtStart = true;
      GameStates::SetCurrent_State_TO(GAME_STATE::START_BATSMAN_SELECT_SCREEN);
      break;
    case S::INNING_END:
      interstitial("Learn");
      installHandler(&InGamecontroller::inningEnd);
      if (boundBowler()) setOverDetails();
      // Match, shell and umpire each run timed steps of their own. All three are halted, so that a
      // step left over from the last ball cannot change the state after the innings has closed.
      stopCoroutine = true;
      stopAllRoutines();
      stopShellSteps();
      batsmanTo(BATSMAN_STATES::IDLE_STAND);
      effect(EFFECTS::NONE);
      if (Umpire* umpire = Umpire::SharedInstance()) {
        umpire->setUmpireDecisionTo(UMPIRE_DECISION::IDLE);
        umpire->stopCoroutine = true;
        umpire->stopAllRoutines();
        umpire->cancelInvoke();
      }
      break;
    case S::MATCH_END:
      installHandler(&InGamecontroller::matchEnd);
      if (squads) squads->OverChange = false;
      // Ends the shell's delayed steps before the result is displayed, such as a chooser that was
      // due to open.
      stopShellSteps();
      batsmanTo(BATSMAN_STATES::IDLE_STAND);
      effect(EFFECTS::NONE);
      // The result screen books from this object on its first pass, so the
      // menu scene replaces the match only after that pass has run.
      startRoutine("LoadMainMenu", loadMainMenuAfterAPass());
      break;
    // The three guides differ in their page count (8, 5 and 0), the key they mark as seen and the
    // pitch marker, which only the bowling guide switches on. With 0 pages no viewer is made, and
    // the live score flag is left alone.
    case S::TUTORIAL_BATTING:
      installHandler(&InGamecontroller::battingTutorial);
      if (squads) squads->battingScreenCount = 1;
      tutorialEntry(*this, 8, "showBattingtutorial", showBattingtutorial, false);
      break;
    case S::TUTORIAL_BOWLING:
      installHandler(&InGamecontroller::bowlingTutorial);
      if (squads) squads->bowlingScreenCount = 6;
      tutorialEntry(*this, 5, "showBowlingTutorial", showBowlingTutorial, true);
      break;
    case S::TUTORIAL_FUNMODE:
      installHandler(&InGamecontroller::funModeTutorial);
      if (squads) squads->battingScreenCount = 4;
      tutorialEntry(*this, 0, "showFunModeTutorial", showFunModeTutorial, false);
      break;
    case S::SET_FUN_MODE:
      setFunModeEntry();
      break;
    case S::RESET_FUN_MODE:
      resetFunModeEntry();
      break;
    // The three states share one entry, which uses the state it is given to decide whether to make
    // a new target or keep the saved one.
    case S::SET_WEEKELY_TOURNAMENT:
    case S::SAVEDATA_WEEKELY_TOURNAMENT:
    case S::SET_IPL:
      tournamentStartEntry(state);
      break;
    case S::BOWLER_CELEBRATION:
      _currentState = nullptr;
      if (BowlerScript* bowler = BowlerScript::SharedInstance())
        bowler->setCurrentStateTo(BOWLER_STATES::BOWLER_CHEERING);
      break;
    case S::NONE:
      _currentState = nullptr;
      break;
    default:  // SAVEDATA_FUNGAME_MODE and values outside the machine: no entry
      break;
  }
  return true;
}

eng::Routine InGamecontroller::loadMainMenuAfterAPass() {
  co_await eng::NextFrame{};
  eng::SceneManager::loadScene("MainMenu");
}

// Prepares the next delivery. Several other entries end by requesting this state, so what they set
// up must be complete before they do. The order here is reset, save, then CheckGameStatus, which
// may end the innings.
void InGamecontroller::showPitchEntry() {
  SquadState* squads = GameManager::SharedInstance();
  // Installed before CheckGameStatus is called, so that a state requested from there keeps its own
  // handler.
  installHandler(&InGamecontroller::showPitch);
  waittoTap = 0;
  waittoChangeSide = 0;
  BallScript::isHittedOnSlow = false;
  showLaftButton = false;
  showStrokeButton = false;
  if (Stumps* stumpsNow = Stumps::SharedInstance(); stumpsNow && stumpsNow->isStumpHit) {
    // A hit set is replaced as a whole. The shared instance is then fetched again, because the
    // pointer tested above may refer to the broken set.
    Stumps::ReplaceBrokenSet(stumps);
    if (Stumps* fresh = Stumps::SharedInstance()) {
      fresh->play(STUMPS_ANIMATION::NORMAL);
      fresh->isStumpHit = false;
    }
  }
  takeRunDecision = false;
  isLaftShot = false;
  isLaftButtonClicked = false;
  isEnableFieldingSelection = true;
  showBackView = true;
  isDisplayHud = true;
  if (BallIndicatorScript* bowling = BallIndicatorScript::SharedInstance()) bowling->initCursorPos();
  showRunRate = true;
  moveDown = true;
  // With a target of 150 and 120 runs made, 30 are required. The value is zero or negative once
  // the target is reached.
  runsRequireToWin = TargetRuns - CurrentMatchRuns;
  // Counts whole overs first and then takes off the good balls of the current one: 10 overs, 4
  // done and 2 good balls give (10 - 4) * 6 - 2 = 34. This needs goodBallCnt to start again from 0
  // when an over is added.
  ballsRemaining = (TotalOversToPlay - NoOfOversDone) * 6 - goodBallCnt;
  runRateOffset = 0;
  BatsmanScript* batsman = BatsmanScript::SharedInstance();
  if (!funMode() && batsman && batsman->objSwipe)
    if (eng::Joystick* stick = batsman->objSwipe->joystick.get()) stick->recenter();
  BallScript* ball = BallScript::SharedInstance();
  const BowlerScript* bowler = BowlerScript::SharedInstance();
  // The ball is reset only when it is not being released and its useTranslate is back at -1;
  // otherwise it keeps its values.
  if (ball && bowler && !bowler->releaseBall && ball->useTranslate == -1) ball->resetBallVariables();
  // A free hit carries over to the next delivery until isResetFreeHitFlag allows it to lapse.
  if (isResetFreeHitFlag) isFreeHit = false;
  // The over details are refreshed before the save so that the stored match includes them. The
  // save in turn precedes CheckGameStatus, so it holds the match as it stood before any decision
  // made there.
  if (boundBowler()) setOverDetails();
  SaveIngameMatchPrefs();
  resetPlayers();
  CheckGameStatus();
  resetPowerUps();
  crowdMusic(*this);
  if (BallIndicatorScript* bowling = BallIndicatorScript::SharedInstance(); bowling && bowling->isNoBall) {
    effect(EFFECTS::EFFECT_FREE_HITS);
    if (Umpire* umpire = Umpire::SharedInstance()) umpire->setUmpireDecisionTo(UMPIRE_DECISION::NO_BALL);
  }
  // Fetched again after the resets and the status check, either of which may have changed the
  // current batsman.
  batsman = BatsmanScript::SharedInstance();
  // A century celebration is allowed to finish, so that pose is not overwritten with the idle one.
  if (batsman && batsman->currentState != BATSMAN_STATES::IDLE_STAND &&
      batsman->currentState != BATSMAN_STATES::CENTURY && !funMode())
    batsman->setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);
  camera(CAMERA_TYPES::SHOW_PITCH);
  // Offers the control tutorial only to a batting player whose batting guide is already marked,
  // which tutorialEntry does with -1, and while ShowControlBattingTutorial is still 0.
  if (isPlayerBatting && Prefs::getInt("showBattingtutorial") != 0 && Prefs::getInt("ShowControlBattingTutorial") == 0) {
    // Without the control-choice canvas there is nothing to wait for.
    if (eng::Templates::instantiate("Prefabs/Tutorial/PfTutorial")) {
      if (squads) squads->_IsBattingTutorialShown = true;
      eng::log::error("Show Tutorial");
    }
  }
}

// Takes the dismissed batsman off. A weekly or league match clears the dismissal and returns to
// the pitch at once; other matches show the walk and open the batsman chooser after a delay of 5.
// Either way the end of the innings is checked afterwards.
void InGamecontroller::exitGroundEntry() {
  SquadState* squads = GameManager::SharedInstance();
  LeagueState* league = GameManager::SharedInstance();
  GameManager* shell = GameManager::SharedInstance();
  BatsmanScript* batsman = BatsmanScript::SharedInstance();
  // The remainder is 0 at wickets 2, 4, 6 and so on, and also at 0. Odd wickets go by without an
  // ad, as does a match where MettleCoinsEarned is not 0.
  if (WicketCount % 2 == 0 && Prefs::getInt("MettleCoinsEarned") == 0) interstitial("BatsmenExit2Wickets");
  installHandler(&InGamecontroller::ExitGround);
  if (league) league->isShow_Ipl_LiveScore = false;
  if (BallScript* ball = BallScript::SharedInstance()) ball->setBallVelocitToZero();
  batsmanTo(BATSMAN_STATES::EXIT_GROUND);
  camera(CAMERA_TYPES::EXIT_GROUND_CAMERA);
  isDisplayHud = false;
  if (boundBowler()) setOverDetails();
  if (weeklyOrLeague()) {
    if (squads) squads->selectBatsman = true;
    if (Prefs::getInt(DataPrefix + "isPlayerBatting") == 1) {
      GameStates::SetCurrent_State_TO(GAME_STATE::BATSMAN_SELECT_SCREEN);
      if (BowlerScript* bowler = BowlerScript::SharedInstance()) bowler->SetBowlerDetailsObject();
    }
    // The dismissal is cleared in memory and in the store before SHOW_PITCH is requested. Left
    // set, it would make the new batsman look out when the match is resumed.
    if (batsman) batsman->isBatsManOut = false;
    Prefs::setInt(outFlagKey(DataPrefix), 0);
    stopShellSteps();
    setCurrentInGameStateTo(S::SHOW_PITCH);
  } else {
    // A duck needs a bound card with 0 runs; without a card the banner is simply cleared.
    const bool duck = batsman && batsman->BatsmanObject && batsman->BatsmanObject->BatsmanRuns == 0;
    effect(duck ? EFFECTS::DUCK_ANIMATION : EFFECTS::NONE);
    if (shell) shell->setGameStateAfter(GAME_STATE::BATSMAN_SELECT_SCREEN, 5);
  }
  // A chase ends when the target is equalled, not only when it is passed. With 6 of 10 overs done,
  // 4 wickets down and a target of 120, a score of 118 goes on and 120 does not. In the first
  // innings the target plays no part.
  const bool goesOn = NoOfOversDone < TotalOversToPlay && WicketCount <= 9 && (!inningChange || CurrentMatchRuns < TargetRuns);
  if (!goesOn) {
    // MatchEnd is lowered so that the status check looks at the reached target afresh. In a weekly
    // or league match that check has already run once within the SHOW_PITCH entry.
    if (inningChange && CurrentMatchRuns >= TargetRuns) MatchEnd = false;
    CheckGameStatus();
  }
  crowdMusic(*this);
}

void InGamecontroller::targetScreenEntry() {
  PlayModes* modes = GameManager::SharedInstance();
  MatchSetup* setup = GameManager::SharedInstance();
  ShellProfile* profile = GameManager::SharedInstance();
  LeagueState* shellLeague = GameManager::SharedInstance();
  installHandler(&InGamecontroller::TargetScreeen);
  // The level is settled before Total_level is read below, so the difficulty follows the current
  // level.
  if (profile) profile->SetGameLevel();
  const int level = Prefs::getInt("Total_level");
  // Up to level 15 the difficulty is derived from the level; from 16 on the stored index stands.
  if (level <= 15) Prefs::setInt("DifficultyIndex", DifficultyBand(level));
  if (shellLeague) shellLeague->isShow_Ipl_LiveScore = false;
  const std::string& P = DataPrefix;
  if (modes && modes->isPlayingQuickChallenges) {
    TotalOversToPlay = Prefs::getInt(P + "TotalOversToPlay");
    const std::vector<int>* tables[] = {&TargetRuns_QC1, &TargetRuns_QC2, &TargetRuns_QC3, &TargetRuns_QC4,
                                        &TargetRuns_QC5};
    // No null check is needed: modes was not null, and both pointers come from the same shell.
    const int league = setup->LeagueSelectedNo;
    if (league >= 1 && league <= 5) {
      // Leagues count from 1 and the array from 0, so league 2 uses tables[1]. The round is used
      // as an index directly and is therefore checked against the size of the table, which may be
      // empty.
      const std::vector<int>& table = *tables[league - 1];
      const int round = SwipeScrollableObjects2::currentSelectedOption;
      // Leagues 3 to 5 have no table: their target stays as it was.
      if (round >= 0 && round < static_cast<int>(table.size())) TargetRuns = table[static_cast<size_t>(round)];
      else eng::log::warning("No target for league " + std::to_string(league) + " round " + std::to_string(round));
    }
  } else {
    // Only the target is computed from the stored overs here; unlike the challenge branch, this
    // one does not change TotalOversToPlay.
    TargetRuns = makeTarget(Prefs::getInt("DifficultyIndex"), Prefs::getInt(P + "TotalOversToPlay"));
  }
}

// Starts or resumes a fun mode innings. The pitch is entered first and the saved score is read
// afterwards, so the score in the store replaces whatever the entry worked with.
void InGamecontroller::setFunModeEntry() {
  SquadState* squads = GameManager::SharedInstance();
  ShellCore* core = GameManager::SharedInstance();
  installHandler(&InGamecontroller::SetFunMode);
  _instance.reset();
  stadiumTo({0, 0, 0});
  // When squads is not null the shell exists, so core can be read after the first test. A match
  // already in progress keeps its variables.
  if (!squads || !core->IngameFlag) resetGameStartVariables();
  unbindBatsmen();
  if (squads) {
    // The indices are set before bindSides, which binds the cards of the chosen players. Striker
    // and runner must differ, hence 0 and 1.
    squads->BatsManIndex = 0;
    squads->RunnerIndex = 1;
    squads->BowlerIndex = 0;
  }
  setFunTeamTextures();
  ActivateBatsMen();
  bindSides();
  setCurrentInGameStateTo(S::SHOW_PITCH);
  autoPlayOff();
  // The saved innings comes back before a finished one is evaluated, so a
  // result shown again after a restart sees the runs it was booked with.
  if (Prefs::getInt("isLoginAsGuest") == 0) {
    // A guest does not get the stored best score and keeps the values in memory, while the current
    // innings below is restored for guests too.
    no_oldFunBallPlayed = Prefs::getInt("no_oldFunBallPlayedSET");
    no_oldMatchRuns = Prefs::getInt("no_oldMatchRunsSET");
  }
  no_FunBallsPlayed = Prefs::getInt("no_FunBallsPlayedSET");
  CurrentMatchRuns = Prefs::getInt("FunModeCurrentMatchRunsSET");
  const bool out = Prefs::getInt(DataPrefix + "isBatsManOutSET") != 0;
  if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) batsman->isBatsManOut = out;
  if (!out) Prefs::setInt(DataPrefix + "FunModeResultBooked", 0);  // a new innings is booked afresh
  // An innings saved with the batsman out is over, so the pitch state entered above gives way to
  // the result. In fun mode that is RESET_FUN_MODE, which needs the runs restored just before.
  if (out) setCurrentInGameStateTo(funMode() ? S::RESET_FUN_MODE : S::SAVEDATA_GAMEMODE);
}

void InGamecontroller::resetFunModeEntry() {
  ShellProfile* profile = GameManager::SharedInstance();
  ShellCore* core = GameManager::SharedInstance();
  installHandler(&InGamecontroller::resetFunMode);
  _instance.reset();
  if (profile) {
    const std::string* bats[] = {&profile->Bat0, &profile->Bat1, &profile->Bat2};
    for (int i = 0; i < 3; ++i)
      if (*bats[i] == "true") {
        // The shift gives 2, 4 and 8 for Bat0, Bat1 and Bat2. The loop does not stop at a match,
        // so the highest bat marked "true" wins; with none, the earlier multiplier stays in force.
        profile->BatPowerMultiplier = 2 << i;
        profile->BatNo = i;
      }
  }
  // One booking per finished innings: a restart on the result pays nothing again.
  if (Prefs::getInt(DataPrefix + "FunModeResultBooked") == 0) {
    // In 64 bits and held within the tally: the innings and the best score
    // come from the store, each held within an innings' runs.
    const int64_t mult = profile ? profile->BatPowerMultiplier : 0;
    const int runs = std::clamp(CurrentMatchRuns, 0, kMaxInningsRuns);
    const int best = std::clamp(no_oldMatchRuns, 0, kMaxInningsRuns);
    // mult is 64 bits wide, so the product is too. With 40 runs, Bat1 and an old best of 25, this
    // is 160. The improvement of 15 makes it 175, but on the very first improvement only the flag
    // is set and it stays 160. Without a profile the multiplier is 0.
    int64_t won = runs * mult;
    // Equalling the best score is not an improvement and pays no extra.
    if (runs > best) {
      facebookpostflag = true;
      HitScoreDifference = runs - best;
      if (Prefs::getInt("FirstTimeHITMode") != 0)
        won += HitScoreDifference;
      else
        Prefs::setInt("FirstTimeHITMode", 1);
      // The best score is raised only after the difference has been taken; earlier, the difference
      // would be 0.
      no_oldMatchRuns = runs;
      no_oldFunBallPlayed = no_FunBallsPlayed;
      Prefs::setInt("no_oldFunBallPlayedSET", no_oldFunBallPlayed);
      Prefs::setInt("no_oldMatchRunsSET", no_oldMatchRuns);
    }
    const int coins = addToTally(profile ? profile->Total_Coins : Prefs::getInt("Initial_coin"), won);
    if (profile) profile->Total_Coins = coins;
    Prefs::setInt("Initial_coin", coins);
    // The mark is written before the save, together with the coins. If the coins were saved
    // without it, a restart on the result screen would pay them again.
    Prefs::setInt(DataPrefix + "FunModeResultBooked", 1);
    Prefs::save();
  }
  if (core) core->setTimeScale(0);
  isDisplayHud = false;
}

// Enters a weekly or league match without a toss. A resumed weekly match keeps its target and
// overs; the other two states get a new target.
void InGamecontroller::tournamentStartEntry(INGAME_STATES state) {
  SquadState* squads = GameManager::SharedInstance();
  installHandler(state == S::SET_IPL ? &InGamecontroller::SetIPL : &InGamecontroller::SetWeekleyTournament);
  _instance.reset();
  stadiumTo({0, 0, 0});
  setWeeklyTournamentTextures();
  ActivateBatsMen();
  showPlayerSelectScreenAtStart = false;
  if (state == S::SAVEDATA_WEEKELY_TOURNAMENT) Prefs::setInt("DifficultyIndex", 1);
  autoPlayOff();
  if (state != S::SAVEDATA_WEEKELY_TOURNAMENT) {
    // Uses the difficulty stored so far. For SET_IPL the index is set to 1 further down, so moving
    // that line above this one would change the target.
    TargetRuns = makeTarget(Prefs::getInt("DifficultyIndex"), kOpenEndedOvers);
    if (state == S::SET_IPL) TotalOversToPlay = Prefs::getInt(DataPrefix + "TotalOversToPlay");
    // A weekly innings has no overs of its own: it runs open-ended, over after over.
    if (state == S::SET_WEEKELY_TOURNAMENT && TotalOversToPlay < 1) TotalOversToPlay = kOpenEndedOvers;
  }
  if (squads) squads->selectBatsman = true;
  bindSides();
  if (state == S::SET_IPL) Prefs::setInt("DifficultyIndex", 1);
  // Pending shell steps are stopped before the pitch is entered, so that a delayed screen change
  // cannot interrupt the new match.
  stopShellSteps();
  setCurrentInGameStateTo(S::SHOW_PITCH);
}
