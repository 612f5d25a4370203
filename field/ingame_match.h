#pragma once
// InGameMatch: the match as the on-field actors reach it. The match controller
// (InGamecontroller, in match/) derives from it, so field/ includes no header
// of match/: the actors ask the match for its state and request a change, have
// the fielders spawned and the near one chosen, run the few rules a delivery
// closes, and read and write the fields below, under the controller's names.
#include <memory>
#include <string>
#include <vector>

#include "field/ball_type.h"
#include "field/ingame_states.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace eng {
class AnimationClip;
class GameObject;
}  // namespace eng

class InGameMatch {
 public:
  // (previous state, new state), raised before the new state is stored.
  using OnStateChanged = eng::Event<INGAME_STATES, INGAME_STATES>;

  // The live match of the loaded scene; nullptr outside a match. The
  // controller installs how it is found when one is created.
  static InGameMatch* SharedInstance() { return findMatch ? findMatch() : nullptr; }
  static inline InGameMatch* (*findMatch)() = nullptr;

  // ---- The machine ------------------------------------------------------
  INGAME_STATES currentState = INGAME_STATES::NONE;
  static inline OnStateChanged InGamecontrollerOnStateChanged;
  bool stopCoroutine = false;  // a pending delayed switch does nothing
  virtual void setCurrentInGameStateTo(INGAME_STATES state) = 0;
  virtual void stopAllRoutines() = 0;

  // ---- Match type -------------------------------------------------------
  std::string DataPrefix;  // the mode prefix of every mode-specific key
  bool isPlayerBatting = false;
  bool isBattingBowling = false;
  int TotalOversToPlay = 0;
  bool inningChange = false;  // the second innings of a two-innings match
  bool MatchEnd = false;      // the result has been decided

  // ---- Score counters of the innings in play ----------------------------
  int CurrentMatchRuns = 0;
  int WicketCount = 0;
  int TargetRuns = 0;
  int NoOfOversDone = 0;
  int goodBallCnt = 0;      // legal balls of the open over
  int NoOfBallsThrown = 0;  // deliveries of the open over, extras included
  int TotalGameExtras = 0;
  int MatchPartnerShip = 0;
  int RunsAtStartOfOver = 0, InitialMatchRuns = 0, WicketsAtStartOfOver = 0;

  // ---- Per-ball lists of the open over ----------------------------------
  std::vector<BALL_TYPE> BallsTypeList;
  std::vector<int> WicketSequenceList, FourSequenceList, SixSequenceList;  // 0/1 per delivery
  std::vector<int> RunsSequenceList;  // one entry per completed run, boundary or out

  // ---- Achievement and quick-challenge counters the actors bump ----------
  int THE_DESOLATOR_overWicketCount = 0, THE_WRECKING_BALL_overWicketCount = 0;
  int Achievement_RunsAtStartOfOver_20 = 0, Achievement_RunsAtStartOfOver_30 = 0;
  int sixHitCount_POWER_HITTER = 0, sixHitCount_ThunderBlade = 0;
  int fourHitCount_serialHitter = 0, fourHitCount_BoundaryBlaster = 0;
  bool Check_BATSMEN_DILEMMA = false, Check_BATSMEN_NIGHTMARE = false, Check_BALL_BLASTER = false,
       Check_GOLDEN_OVER_BAT = false;
  int sixHitCount_SC_FIRST = 0, fourHitCount_SC_FIRST = 0;
  int no_FunBallsPlayed = 0;

  // ---- Delivery, batting and bowling flags ------------------------------
  bool takeRunDecision = false;  // the ball has been hit and running is possible
  bool AIRunDecision = false;    // the computer's batsman may run
  bool toggleRunButton = true;   // true shows RUN, false CANCEL
  bool isLaftShot = false;       // a lofted shot is armed for this ball
  bool showLaftButton = false, showStrokeButton = false;
  bool isLeftSideBowler = true;
  bool showSideSelectionBtn = false;
  bool isFreeHit = false, isResetFreeHitFlag = false;
  bool isDisplayHud = false;
  bool isStartPlayingFunMode = false;

  // ---- Power-ups (one ball each) ----------------------------------------
  bool use_Power_SpringBat = false, use_Power_VampireBatsMan = false, use_Power_BatMadUmpire = false,
       use_Power_FireBall = false, use_Power_SpeedBall = false, use_Power_BallMadUmpire = false;
  bool isSelectPowerUp = false;  // the store power-up buttons accept a press

  // ---- Fielding and the actors' set -------------------------------------
  int FieldingIndex = 0;  // field setting 0..9
  std::vector<eng::Ref<eng::GameObject>> RunPositons;  // 0, 1 keeper's end; 2, 3 bowler's end
  std::vector<std::shared_ptr<eng::AnimationClip>> BatsmanAnimationClips;   // loaded by the start step
  std::vector<std::shared_ptr<eng::AnimationClip>> FieldersAnimationClips;  // by FIELDER_STATES value
  std::string stumps;  // template path of the batting-end stumps
  eng::Ref<eng::GameObject> ExitPosition, BatsManEnterPosition, RunnerEnterPosition;
  virtual void spawnFielders() = 0;
  virtual void ActivateNearFielder() = 0;

  // ---- Rules a delivery's end runs --------------------------------------
  virtual void CheckGameStatus() = 0;
  virtual void SaveIngameMatchPrefs() = 0;
  virtual void updateTournamentWicketCount() = 0;
  virtual void updateTotalWicketCount() = 0;
  virtual void checkForFoursHatrick() = 0;
  virtual void checkForSixHatrick() = 0;
  virtual void stopCrowdSounds() = 0;

 protected:
  InGameMatch() = default;
  ~InGameMatch() = default;
};
