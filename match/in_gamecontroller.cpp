// The match machine, the delayed switch, the actors' reset, fielder placement
// and choice, the pause watchdog and what the controller saves on its way out.
#include "match/in_gamecontroller.h"

#include <limits>

#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "field/fielder.h"
#include "field/runner.h"
#include "field/umpire.h"
#include "field/wicket_keeper.h"
#include "framework/game_states.h"
#include "match/challenge_objectives.h"
#include "match/shell_match_hooks.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/character_controller.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/material.h"
#include "platform/resources/text_asset.h"
#include "shell/game_manager.h"
#include "shell/match_save_data.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"

using eng::Prefs;

// Runs the match as a state machine and looks after what surrounds it. A state change tells the
// listeners, stores the new state and runs its entry actions; a delayed change waits in a routine
// and then makes the same call. Between deliveries the actors are put back to their start,
// fielders get their spots, and the one nearest the ball is made active. The creation step fills
// the challenge targets and starts the pause check, and the start step then begins the match. Once
// that has happened, quitting or destroying the controller saves a snapshot.
InGamecontroller::InGamecontroller() {
  // The actors find the match the way the controller finds itself.
  InGameMatch::findMatch = []() -> InGameMatch* { return InGamecontroller::SharedInstance(); };
  // So does the shell.
  shell_match_hooks::install();
}
InGamecontroller::~InGamecontroller() = default;

// The scene is searched only while the cached reference is empty. A search that finds nothing
// returns null and is repeated on the next call.
InGamecontroller* InGamecontroller::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<InGamecontroller>();
  return _instance.get();
}

void InGamecontroller::setCurrentInGameStateTo(INGAME_STATES state) {
  // A fresh hit-and-score game ignores a request for the state it is in.
  if (state == currentState) {
    const PlayModes* modes = GameManager::SharedInstance();
    const ShellCore* core = GameManager::SharedInstance();
    // Testing modes alone is enough here: the shell's parts are null together, so core is there
    // whenever modes is.
    if (modes && modes->isFunMode && !core->IngameFlag) return;
  }
  // Listeners run while currentState still holds the old state.
  if (!InGamecontrollerOnStateChanged.empty()) InGamecontrollerOnStateChanged.invoke(currentState, state);
  // Stored before the entry runs, so a state requested from inside the entry is compared with, and
  // announced as leaving, this one.
  currentState = state;
  eng::log::info(std::string("Match state ") + toString(state));  // where a stuck headless run stopped
  // An entry may destroy nothing of ours, but it may request further states:
  // those run completely inside runEntry, and this call then finishes.
  if (!runEntry(state)) return;
  if (Prefs::getInt("MettleCoinsEarned") == 0) Adds();
}

void InGamecontroller::installHandler(void (InGamecontroller::*handler)()) {
  _currentState = handler;
}

void InGamecontroller::setCurrentInGameStateAfter(INGAME_STATES state, float sec) {
  stopCoroutine = false;
  startRoutine("setCurrentInGameStateAfterDelay", setCurrentInGameStateAfterDelay(state, sec));
}

eng::Routine InGamecontroller::setCurrentInGameStateAfterDelay(INGAME_STATES state, float sec) {
  co_await eng::WaitForSeconds{sec};
  // The flag is read after the wait, so raising it at any moment of the delay drops the switch.
  if (!stopCoroutine) setCurrentInGameStateTo(state);
}

// Leads to GAME_DECISION, whatever its name says. CoroutineCalled falls only after the switch,
// which keeps the tap-to-play gate shut until then.
eng::Routine InGamecontroller::GoMainMenu() {
  co_await eng::WaitForSeconds{6.217f};
  GameStates::SetCurrent_State_TO(GAME_STATE::GAME_DECISION);
  CoroutineCalled = false;
}

void InGamecontroller::resetPlayers() {
  if (Runner* runner = Runner::SharedInstance()) runner->StartRunner();
  if (BowlerScript* bowler = BowlerScript::SharedInstance()) bowler->StartBowler();
  Fielder::fieldingActivated = false;
  // With -1 the next ActivateNearFielder has no earlier fielder to switch off and accepts
  // whichever is nearest.
  FielderIndexPrev = -1;
  spawnFielders();
  if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) batsman->StartBatsMan();
  if (WicketKeeper* keeper = WicketKeeper::SharedInstance()) keeper->StartWicketKeeper();
  if (Umpire* umpire = Umpire::SharedInstance()) umpire->UmpireStart();
}

// The rigs are switched first, so the reset starts the batsman with the batting side's rig already
// active.
void InGamecontroller::ActivateBatsMen() {
  if (eng::GameObject* rig = playerBatsMan_RH.get()) rig->setActive(isPlayerBatting);
  if (eng::GameObject* rig = OpponentBatsMan_RH.get()) rig->setActive(!isPlayerBatting);
  resetPlayers();
}

void InGamecontroller::resetPowerUps() {
  use_Power_BatMadUmpire = false;
  use_Power_VampireBatsMan = false;
  use_Power_SpringBat = false;
  use_Power_BallMadUmpire = false;
  use_Power_FireBall = false;
  use_Power_SpeedBall = false;
}

void InGamecontroller::spawnFielders() {
  const BatsmanScript* batsman = BatsmanScript::SharedInstance();
  const bool rightHanded = batsman && batsman->batsManType != BATSMAN_TYPE::LH_BATSMAN;
  // The second half of the list serves right-handed strikers: with 20 settings, FieldingIndex 3
  // gives 13 for a right-hander and 3 for a left-hander. Without a batsman the first half is used.
  int setting = FieldingIndex + (rightHanded ? static_cast<int>(FieldingPositions.size()) / 2 : 0);
  // An index outside the list, or an empty list, leaves the idle positions as they were; the
  // fielders are still started.
  if (setting < 0 || setting >= static_cast<int>(FieldingPositions.size())) setting = -1;
  eng::GameObject* spots = setting >= 0 ? FieldingPositions[static_cast<size_t>(setting)].get() : nullptr;
  size_t k = 0;
  for (const eng::Ref<Fielder>& ref : Fielders) {
    Fielder* fielder = ref.get();
    if (!fielder) continue;
    if (!fielder->Bowler) {
      if (spots && k < spots->transform().childCount())
        fielder->IdlePosition = spots->transform().getChild(k)->position();
      // Only non-bowlers use up a spot: with the bowler at index 4, the fielder at index 5 takes
      // child 4.
      ++k;
    }
    fielder->StartFielder();
  }
}

void InGamecontroller::ActivateNearFielder() {
  const BallScript* ball = BallScript::SharedInstance();
  if (!ball) return;
  const eng::Vec3 at = ball->transform().position();
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < Fielders.size(); ++i) {
    const Fielder* fielder = Fielders[i].get();
    if (!fielder || fielder->Bowler) continue;
    const float d = (fielder->transform().position() - at).magnitude();
    // The strict comparison lets the earlier fielder in the list win a tie.
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  if (best < 0 || best == FielderIndexPrev) return;
  if (FielderIndexPrev >= 0 && FielderIndexPrev < static_cast<int>(Fielders.size()))
    if (Fielder* previous = Fielders[static_cast<size_t>(FielderIndexPrev)].get()) previous->activate = false;
  FielderIndexPrev = best;
  Fielders[static_cast<size_t>(best)]->activate = true;
}

void InGamecontroller::OffFielderCharacterController() {
  for (const eng::Ref<Fielder>& ref : Fielders)
    if (Fielder* fielder = ref.get())
      if (auto* controller = fielder->getComponent<eng::CharacterController>()) controller->setEnabled(false);
}

void InGamecontroller::chekForTimeScale() {
  ShellCore* core = GameManager::SharedInstance();
  // Acts only when the two clocks disagree: the shell's scale says 1 while the engine stands at 0.
  // If the shell's value is 0 as well, the stop is left alone.
  if (core && core->TimeScale == 1 && eng::Time::timeScale() == 0) {
    core->setTimeScale(1);
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  }
}

void InGamecontroller::movedownRunRate() {
  showRunRate = true;
  moveDown = true;
  runRateOffset = 0;
  runsRequireToWin = TargetRuns - CurrentMatchRuns;
  // With 5 overs to play, 2 done and 4 good balls in the open one, (5 - 2) * 6 - 4 leaves 14
  // balls.
  ballsRemaining = (TotalOversToPlay - NoOfOversDone) * 6 - goodBallCnt;
}

void InGamecontroller::Adds() {
  // The ad hook tests the state and flags and shows nothing in any branch.
}

void InGamecontroller::awake() {
  for (int round = 0; round < 15; ++round) {
    // Appended in round order, so the index into each list is the round, 0 to 14.
    TargetRuns_QC1.push_back(challenge::Target(1, round));
    TargetRuns_QC2.push_back(challenge::Target(2, round));
  }
  buildObjectiveTexts();
  BallsTypeList.clear();
  WicketSequenceList.clear();
  SixSequenceList.clear();
  FourSequenceList.clear();
  RunsSequenceList.clear();
  invokeRepeating("chekForTimeScale", 0.1f, 3.0f, [this] { chekForTimeScale(); });
}

void InGamecontroller::start() { startRoutine("StartStep", StartStep()); }

void InGamecontroller::onDestroy() {
  // A controller that never began its match has nothing to save: its zero
  // counters would overwrite the launch's keys.
  if (_instance && matchStarted) saveSnapshot(false);
  // Cleared after the snapshot, so a lookup made during the save still finds this controller and a
  // later one searches the scene again.
  _instance.reset();
}

void InGamecontroller::onApplicationQuit() {
  // A decided match is booked and withdrawn: saving it again would offer it.
  if (Prefs::getInt("isLoginAsGuest") != 0 || !matchStarted || resultSaved) return;
  saveSnapshot(false);
  // The snapshot comes before the shell's own save, and the store is saved last so that it takes
  // in the keys set by both.
  if (GameManager* gm = GameManager::SharedInstance()) MatchSaveData(*gm).SaveInGameData();
  Prefs::save();
}
