#pragma once
// InGamecontroller: the match controller, one component of each match scene
// ("InGame", "FunGame"). It holds the score of the innings in play, the match
// type, the per-ball lists of the open over, the flags the actors read every
// step, the scene references of the actors' set, and the match machine: one
// entry point (setCurrentInGameStateTo) that announces a change, stores it,
// runs the state's entry actions and installs its per-GUI-pass handler, which
// the match pump (UpdateState) runs once per pass. The fields and calls the
// on-field actors use are InGameMatch's (field/ingame_match.h): the actors
// reach the match through that alone.
//
// The methods are defined by topic: the machine and actors' reset in
// in_gamecontroller.cpp, the entries in ingame_state_entries.cpp, the over and
// result rules in match_rules.cpp, the pump and HUD in match_hud.cpp, the
// per-state screens in match_state_screens.cpp, start and resume in
// match_start.cpp, the snapshot in score_snapshot.cpp; the quick-challenge
// objectives, achievements and the hit-and-score result in the in-match
// screens' files.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/ingame_match.h"
#include "field/ingame_states.h"
#include "match/match_value_types.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"

namespace eng {
class AnimationClip;
class GameObject;
class Material;
class TextAsset;
class Texture;
}  // namespace eng
class Fielder;

class InGamecontroller : public eng::Behaviour, public InGameMatch {
 public:
  InGamecontroller();
  ~InGamecontroller() override;

  // ---- Delegate types ---------------------------------------------------
  // The per-GUI-pass handler of the current state (a method of this class;
  // compared by identity, "is the installed handler X").
  using CurrentState = void (InGamecontroller::*)();

  // ---- Singleton --------------------------------------------------------
  // The live controller of the loaded match scene (cached); nullptr outside a match.
  static InGamecontroller* SharedInstance();
  static inline eng::Ref<InGamecontroller> _instance;

  // ---- State machine and timed steps -------------------------------------
  CurrentState _currentState = nullptr;  // nullptr when the state has none
  bool CoroutineCalled = false;  // blocks the tap-to-play gate while set
  static inline int previousAdsoverno = 0;
  // The start step has handed over to the first state (a fresh or a resumed
  // match): only then do the destroy and quit hooks save the snapshot.
  bool matchStarted = false;
  // The decision and its booking are in the store: nothing of this match is
  // written after it (a later match of the mode starts clean).
  bool resultSaved = false;

  // ---- Match type and sides ---------------------------------------------
  bool isBattingOnly = false, isBowlingOnly = false;
  bool isPlayerTeamWin = false, isMatchDraw = false;
  int CurrentCoinsEarned = 0;

  // ---- Score counters of the innings in play ----------------------------
  int OverExtras = 0;
  float RunRate = 0;  // runs per six legal balls
  int runsRequireToWin = 0;
  int ballsRemaining = 0;
  int PlayerTeamRuns = 0, OpponentTeamRuns = 0;
  // The wickets the side that batted first lost, kept past the innings
  // change (and a resume) for the decision's log line.
  int FirstInningsWickets = 0;

  // ---- Achievement counters and arms ------------------------------------
  int HatrickCount = 0;
  int TournamentWicketCount = 0, TotalWicketCount = 0;
  int HatrickMaidenOvers = 0;
  int FourHatrickCount = 0, SixHatrickCount = 0;
  int Temp4sHattrik = 0, Temp6sHattrik = 0;
  bool isSixBallOneRunEach = false, isOneRun = false;
  bool Check_RAISE_TO_BAT = false, Check_QUICK_HITTER = false, Check_RUN_MACHINE = false,
       Check_MASTER_BLASTER = false;
  bool ishattrikDone = false;

  // ---- Quick-challenge state --------------------------------------------
  bool isAllSubChallengeUnlock = true;
  bool mQuickChallegengeCheat = false;  // scene value; nothing writes it
  int sixHitCount_QUICK_CHALLANGE1 = 0, fourHitCount_QUICK_CHALLANGE1 = 0;
  int SC1_First_StarCounter = 0, SC1_Second_StarCounter = 0, SC1_Third_StarCounter = 0, SC1_Four_StarCounter = 0,
      SC1_Five_StarCounter = 0, SC1_Six_StarCounter = 0, SC1_Seven_StarCounter = 0, SC1_Eight_StarCounter = 0,
      SC1_Nine_StarCounter = 0, SC1_Ten_StarCounter = 0, SC1_Eleven_StarCounter = 0, SC1_Tweleve_StarCounter = 0,
      SC1_Thirteen_StarCounter = 0, SC1_Fourteen_StarCounter = 0, SC1_Fifteen_StarCounter = 0;
  bool primaryObj = false, secondaryObj1 = false, secondaryObj2 = false;
  static inline int CurrentStarCount = 0;
  std::shared_ptr<eng::TextAsset> subChallenges_one_Target;  // the league's round targets
  std::string Mydata;                                        // its text
  std::vector<std::string> SC_one_Target;  // Mydata split at '/'; empty when the asset is missing
  std::vector<std::string> ObjectiveTexts_First, ObjectiveTexts_Second;
  // Primary targets by round; the first two are filled when the object is
  // created, the other three never (read them through a bounds check).
  std::vector<int> TargetRuns_QC1, TargetRuns_QC2, TargetRuns_QC3, TargetRuns_QC4, TargetRuns_QC5;
  bool isObjectiveAchieved = false;
  // How far the objective banner (367 wide) slides in from the right edge: all
  // the way, to x 591, so its text is never cut by the edge (at 300 it stopped
  // 64 px short and a long objective ran off the canvas).
  float PlateMovement1 = 366;
  float PlateOffset1 = 0;
  bool reverse1 = false;

  // ---- Delivery, batting and bowling flags (read by the actors) ----------
  bool isLaftButtonClicked = false;  // the lofted shot of this ball has been paid for
  bool playSoundOnce = false;
  int waitforsometime = 0;  // GUI passes since the tap; the loft waits for 40
  int waittoChangeSide = 0;  // GUI passes since SHOW_PITCH; the side toggle waits for 10
  int waittoTap = 0;  // GUI passes since SHOW_PITCH; the tap gate waits for 10
  bool isShowTapToPlay = false;
  bool showBackView = false;
  bool readytoplayflag = false;

  // ---- Power-ups (one ball each) ----------------------------------------
  bool use_Power_JumpToSemiFinal = false;  // never set

  // ---- HUD state --------------------------------------------------------
  bool isInGameSettingON = false;
  bool isEnableFieldingSelection = false;
  std::array<std::string, 8> CountryNames{"IND", "PAK", "SA", "SL", "AUS", "ENG", "NZ", "WI"};
  eng::Rect FieldViewRect{768, 403, 110, 130};
  bool showRunRate = false;
  bool moveDown = false;
  float runRateOffset = 0;
  float runrateplatemovement = 32;
  bool isshowLiveScore = false, reverse = false;
  float PlateOffset = 0;
  float PlateMovement = 62;
  float StartTime = 0;  // shared with the objective banner
  bool showLiveScore = false;
  int tempw = 0, tempx = 0, tempy = 0, temph = 0, x = 0, y = 0, Xpos = 0, Ypos = 0;
  int Total_Coins = 0, Total_PowerUp = 0;  // unused: the balances are the shell's

  // ---- Fielding ---------------------------------------------------------
  std::vector<eng::Ref<Fielder>> Fielders;  // found by the start step
  int FielderIndexPrev = -1;                // the fielder last activated
  std::array<std::string, 20> FieldingType{"Normal 1", "Normal 2", "Normal 3", "Open 1",   "Open 2",
                                           "Open 3",   "Open 4",   "Defend 1", "Defend 2", "Defend 3",
                                           "Normal 1", "Normal 2", "Normal 3", "Open 1",   "Open 2",
                                           "Open 3",   "Open 4",   "Defend 1", "Defend 2", "Defend 3"};
  // "Fielding - Type1".."20": the first ten for a left-handed striker; each
  // object's children are the spots in order.
  std::vector<eng::Ref<eng::GameObject>> FieldingPositions;

  // ---- Scene references (set by the scene builder unless stated) --------
  eng::Ref<eng::GameObject> playerBatsMan_RH, OpponentBatsMan_RH;  // exactly one is active
  std::shared_ptr<eng::Material> playerMaterial, playerPropsMaterial, PlayerhelmetPropsMaterial,
      OpponenthelmatePropsmaterial, WicketkeeperHelmateMaterial, RunnerHelmateMaterial, opponentMaterial,
      opponentPropsMaterial, RunnerMaterial, RunnerPropsMaterial, fielderMaterial, FielderPropsMaterial;
  std::shared_ptr<eng::Material> umpireMaterial;  // loaded at TOSS_SCREEN
  // The toss figures while they live.
  eng::Ref<eng::GameObject> TossUmpireObject, TossPlayerCaptain, TossOpponentCaptain;
  eng::Ref<eng::GameObject> CheerGirlsObject;  // carries the CHEER_GIRLS sound
  int DifficultyIndex = 0;                     // scene value
  int TempX = 0, TempY = 0;                    // scene values

  // ---- Tutorial and start flags -----------------------------------------
  bool showBowlingTutorial = false, showBattingtutorial = false, showFunModeTutorial = false;
  bool showPlayerSelectScreenAtStart = false;

  // ---- Toss --------------------------------------------------------------
  bool playerWinToss = false, opponentSelectToBat = false;
  int TossCount = 0;  // 0 bat, 1 bowl
  bool isBat = false;

  // ---- Hit-and-score ----------------------------------------------------
  int no_oldFunBallPlayed = 0, no_oldMatchRuns = 0;
  bool facebookpostflag = false;  // a new best was made
  int HitScoreDifference = 0;
  eng::Color fumModeColor{0, 210, 255, 1};  // components taken as they are
  eng::Color fumModeBestColor{10, 36, 50, 1};

  // ---- Run-based gems (nothing calls them) -------------------------------
  bool isGemsPopupShown = false, isGemsPopupClosed = false;
  int Previous_Runs = 0, Runs_GemCount = 0;

  // ---- Engine callbacks --------------------------------------------------
  void awake() override;              // the creation step
  void start() override;              // starts the start step
  void onDestroy() override;          // the destroy snapshot
  void onApplicationQuit() override;  // the quit save

  // =======================================================================
  // The machine and the actors' reset (in_gamecontroller.cpp)
  // =======================================================================
  // The machine's single entry point: guard, event, store, entry, ad hook.
  void setCurrentInGameStateTo(INGAME_STATES state) override;
  void setCurrentInGameStateAfter(INGAME_STATES state, float sec);
  eng::Routine setCurrentInGameStateAfterDelay(INGAME_STATES state, float sec);
  eng::Routine GoMainMenu();
  void resetPlayers();
  void ActivateBatsMen();
  void resetPowerUps();
  void spawnFielders() override;
  void ActivateNearFielder() override;
  void OffFielderColliders() {}
  void OffFielderCharacterController();
  void chekForTimeScale();
  void movedownRunRate();
  void stopCrowdSounds() override {}
  void Adds();
  // Installs the handler of a state (a member of this class).
  void installHandler(void (InGamecontroller::*handler)());
  // The behaviour's own, as the actors call it.
  void stopAllRoutines() override { eng::Behaviour::stopAllRoutines(); }

  // =======================================================================
  // State entries (ingame_state_entries.cpp)
  // =======================================================================
  // The entry actions of a state 1..33; nothing for any other value. False
  // when the entry ends before the ad hook.
  bool runEntry(INGAME_STATES state);

  // =======================================================================
  // Over, innings and result rules (match_rules.cpp)
  // =======================================================================
  void setOverDetails();
  // The recount of the open over without closing it (no interstitial, no
  // screen switch): what the snapshots taken at teardown use.
  void recountOpenOver();
  void CheckGameStatus() override;
  void SetInningEndVariables();
  void CheckGameDecision();
  void CheckForWeekly();
  bool CheckEndOverCondition();
  void CalculateRequiredRunRate();
  int calculateCoinsEarned();
  // The overs of an innings that runs until its tenth wicket (the weekly
  // tournament's, the league's target): the longest the overs table offers.
  static constexpr int kOpenEndedOvers = 3000;
  // The chase target for the overs at a stored difficulty (DIFFICULTY; a value
  // outside it reads as EASY).
  static int makeTarget(int difficulty, int overs);
  // The stored difficulty of a player level's band (up to 5 EASY, up to 10
  // MEDIUM, above HARD; the callers keep the stored one above 15).
  static int DifficultyBand(int level);

  // =======================================================================
  // Match pump and HUD (match_hud.cpp)
  // =======================================================================
  void UpdateState();
  void DisplayHUD();
  void DisplayCoins();
  void displayStorePowersBtn();
  void enableStorePower(STORE storeId);
  void moveBannerLiveMatchScore();
  void ShowGemsPopUp();
  void Total_Runs_GemsCount();
  void moveUpRunRate();

  // =======================================================================
  // Per-state screens: the handlers (match_state_screens.cpp)
  // =======================================================================
  void SaveData_GameModeState() {}
  void showEntireGroundView();
  void showPitch();
  void TossScreen();
  void TossResult();
  void setGamePlay();
  void setBallCursor();
  void setBowlingSpeed();
  void setSpinDirection();
  void readyToPlay();
  void startBowling();
  void dissapointMent();
  void ExitGround();
  void EnteringGroundState();
  void TargetScreeen();
  void bowlerReturnBack();
  void showCheerGirls();
  void bowlerSelectScreen();
  void batsmanSelectScreen() {}
  void startBatsMenSelectScreen();
  void inningEnd() {}
  void matchEnd() {}
  void battingTutorial();
  void bowlingTutorial();
  void SetFunMode() {}
  void SetWeekleyTournament() {}
  void SetIPL() {}
  void moveBannerForQuickChallenge_move();
  // What the tap-to-play tap does: SET_GAMEPLAY and the saves; armLoft offers the loft.
  void startBall(bool armLoft);
  // The target panel's line: "<runs> RUNS          <balls> BALLS".
  std::string targetPanelText() const;
  // The objective banner's text for the round played, with met secondaries
  // taken out; "" outside the texts.
  std::string objectiveBannerText() const;

  // =======================================================================
  // Match start and resume (match_start.cpp)
  // =======================================================================
  eng::Routine StartStep();
  // The start step's second part, fresh or from the snapshot under prefix a.
  void freshStart();
  void resumeStart(const std::string& a);
  eng::Routine LoadStadium(std::string scenename);
  void resetGameStartVariables();
  void loadBatsManClips();
  void loadFieldingPositions();
  void loadFielderScripts();
  void Init();
  void setTeamTextures();
  void setWeeklyTournamentTextures();
  void setFunTeamTextures();
  // A team index that names a team; out of range falls back to 0 (logged).
  static int validTeam(int index);

  // =======================================================================
  // Score snapshot (score_snapshot.cpp)
  // =======================================================================
  void SaveIngameMatchPrefs() override;
  void LoadValueFromServer();

  // =======================================================================
  // Quick-challenge objectives, achievements, hit-and-score result
  // (defined in the in-match screens' files)
  // =======================================================================
  void buildObjectiveTexts();  // the objective texts with the counters as they stand
  void isChallengesAchieved_1();
  void isChallengesAchieved_2();
  void checkForQuickChallenges();
  void Load_Star_For_Subchallenges();
  void CheckPerBallRuns();
  void checkForAchievement();
  void checkForHatrick();
  void checkForFoursHatrick() override;
  void checkForSixHatrick() override;
  void updateTournamentWicketCount() override;
  void updateTotalWicketCount() override;
  void checkForRunsSequenceList() {}
  void resetFunMode();
  void funModeTutorial();
  void PopupShowinfoFunMode();

 private:
  // The snapshot as it is written on the way out: the over recounted without
  // closing it.
  void saveSnapshot(bool closeOver);
  // The keys of the snapshot, as they stand.
  void writeSnapshotKeys();
  // The prefix of the snapshot keys: "W" or "IPL" while the shell plays the
  // weekly tournament or the league (or the weekly resume flags hold),
  // otherwise the store's "DataPrefix".
  std::string savePrefix(bool* weekly = nullptr) const;
  // The longer entries, one each.
  void showPitchEntry();
  void exitGroundEntry();
  void targetScreenEntry();
  void setFunModeEntry();
  void resetFunModeEntry();
  void tournamentStartEntry(INGAME_STATES state);
  void startCheerGirls();
  // MATCH_END: the menu scene, one frame on.
  eng::Routine loadMainMenuAfterAPass();
  // Steps 6 and 7 of the gate between balls; false when a popup ends the pass.
  bool tapGate(bool fun);
  void drawObjectiveBanner();
  void readTutorialFlags();
  // The result fields as the shell shows them.
  void copyResultToShell();
  // The kit textures of both sides; helmets follow the props unless false.
  void applyKits(std::shared_ptr<eng::Texture> player, std::shared_ptr<eng::Texture> playerProps,
                 std::shared_ptr<eng::Texture> opponent, std::shared_ptr<eng::Texture> opponentProps, bool helmets);
  // Steps 6 to 17 of the over bookkeeping: the over is done.
  void closeOver();
  // The decision; withGuard runs it once per match, fullRules adds the win
  // rules and the analytics of the called form.
  void decideResult(bool withGuard, bool fullRules);
};
