// Pausing and leaving a match: the pause button stops time, resume starts
// it again, and leaving for the main menu saves the match for resuming
// (the resume flag only once the save is in the file).
#include "field/tap_control.h"
#include "match_screens_fixture.h"
#include "platform/core/log.h"
#include "shell/resume_screens.h"

using eng::Prefs;

namespace {

class PauseMenus : public MatchScreensTest {
 protected:
  void SetUp() override {
    MatchScreensTest::SetUp();
    Prefs::setString("DataPrefix", "Q");
    match->isDisplayHud = true;
    match->currentState = INGAME_STATES::SHOW_PITCH;
    playerBats(true);
  }
  void pause() {
    show(GAME_STATE::INGAME);
    tap(135, 40);
  }
  void toLeaveQuestion() {
    pause();
    tap(600, 295);  // main menu
  }
  void yes() { tap(490, 375); }
};

}  // namespace

TEST_F(PauseMenus, PauseStopsTimeAndResumeRestartsIt) {
  pause();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  step(3);
  EXPECT_TRUE(drewText("PAUSED"));
  EXPECT_TRUE(drewText("YOUR TEAM"));
  tap(900, 80);  // the close corner
  EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(PauseMenus, PauseHoldsTheMatchStillWithTheLoftArmed) {
  match->isLaftShot = true;
  pause();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU);
  step(3);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  tap(900, 80);  // the close corner
  EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(PauseMenus, NoPauseButtonDuringTheUmpiresDecisionOrWithoutTheHud) {
  match->currentState = INGAME_STATES::UMPIRE_DECISION;
  pause();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
  match->currentState = INGAME_STATES::SHOW_PITCH;
  match->isDisplayHud = false;
  pause();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
}

TEST_F(PauseMenus, LeavingSavesTheMatchForResuming) {
  match->matchStarted = true;  // as after its start step: it saves its score on the way out
  match->CurrentMatchRuns = 37;
  match->WicketCount = 2;
  match->NoOfOversDone = 3;
  match->goodBallCnt = 4;
  match->BallsTypeList.assign(4, BALL_TYPE::GOOD_BALL);
  match->NoOfBallsThrown = 4;
  match->TotalOversToPlay = 5;
  match->isBattingBowling = true;
  Prefs::setInt("QTotalOversToPlay", 5);  // the set-up's overs and match type
  Prefs::setInt("QisBattingBowling", 1);
  Prefs::setInt("QBetValue", 50);         // the launch's stake, and its copy
  Prefs::setInt("QBetValueSET", 50);
  gm->BatsManIndex = 4;
  gm->RunnerIndex = 1;
  gm->BowlerIndex = 8;
  gm->PlayerTeam[4]->BatsmanRuns = 21;
  toLeaveQuestion();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_TO_MAIN_MENU);
  EXPECT_TRUE(drewText("Do you want to return \n\nto main menu?"));
  step(5);  // the question stays: nothing reported yet
  EXPECT_EQ(reports("reportScore"), 0);
  yes();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_EQ(reports("reportScore"), 1);
  step(3);  // the main menu loads; the match writes its snapshot on the way out
  eng::prefs().save();

  restart();
  EXPECT_EQ(Prefs::getInt("QisShowGameSaveDataPopup"), 1);
  EXPECT_EQ(Prefs::getInt("QCurrentMatchRuns"), 37);
  EXPECT_EQ(Prefs::getInt("QWicketCount"), 2);
  EXPECT_EQ(Prefs::getInt("QNoOfOversDone"), 3);
  EXPECT_EQ(Prefs::getInt("QBatsmanIndexSET"), 4);
  EXPECT_EQ(Prefs::getInt("QRunnerIndexSET"), 1);
  EXPECT_EQ(Prefs::getInt("QBowlerIndexSET"), 8);
  // The shell of the next run resumes the same batsmen, bowler and figures.
  GameManager* next = bootShell();
  next->DataPrefix = "Q";
  ASSERT_TRUE(ResumeScreens(*next).GetData());
  EXPECT_EQ(next->BatsManIndex, 4);
  EXPECT_EQ(next->RunnerIndex, 1);
  EXPECT_EQ(next->BowlerIndex, 8);
  EXPECT_EQ(next->PlayerTeam[4]->BatsmanRuns, 21);
}

TEST_F(PauseMenus, AFailedSaveLeavesNoResumeFlag) {
  eng::log::setQuiet(true);
  toLeaveQuestion();
  eng::prefs().close();  // the store can no longer write its file
  yes();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
  EXPECT_EQ(Prefs::getInt("QisShowGameSaveDataPopup"), 0);
  ASSERT_TRUE(eng::prefs().open(storePath()));
  EXPECT_EQ(Prefs::getInt("QisShowGameSaveDataPopup"), 0);
}

TEST_F(PauseMenus, QuickChallengeLeavesNothingToResume) {
  gm->isPlayingQuickChallenges = true;
  gm->DataPrefix = "QC";
  toLeaveQuestion();
  EXPECT_TRUE(drewText("Do you want to return \n\nto main menu? \n\nAll your current data \n\nwill be lost."));
  yes();
  EXPECT_EQ(Prefs::getInt("QCisShowGameSaveDataPopup"), 0);
  EXPECT_FALSE(Prefs::hasKey("QCPlayerCount"));
}

TEST_F(PauseMenus, NoReturnsToThePauseMenu) {
  toLeaveQuestion();
  tap(490, 445);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU);
  toLeaveQuestion();
  pressBack();  // the back key answers no
  EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU);
}

TEST_F(PauseMenus, LeagueAndWeeklyShowTheirTitleAndNoScoreboard) {
  gm->isPlayingIPL = true;
  pause();
  step();
  EXPECT_TRUE(drewText("T20 Tournament"));
  EXPECT_FALSE(drewText("YOUR TEAM"));
  EXPECT_FALSE(drewTexture("BTN_PAUSE_SCOREBOARD_NORMAL"));
  tap(290, 480);  // the main menu button sits lower here
  EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_TO_MAIN_MENU);
}

TEST_F(PauseMenus, HitAndScorePanel) {
  gm->isFunMode = true;
  pause();
  step();
  EXPECT_TRUE(drewTexture("TEX_PAUSE_FUN_BG"));
  tap(478, 295);  // help on the hit-and-score page
  EXPECT_EQ(GameStates::currentState, GAME_STATE::HELP);
  EXPECT_EQ(gm->helpCount, 3);
}

TEST_F(PauseMenus, HelpClosesBackToThePauseMenuWithTheMatchStillHeld) {
  for (bool fun : {false, true}) {
    SCOPED_TRACE(fun ? "hit-and-score panel" : "pause menu");
    gm->isFunMode = fun;
    gm->helpCount = 0;
    pause();
    tap(fun ? 478 : 625, fun ? 295 : 390);  // help
    ASSERT_EQ(GameStates::currentState, GAME_STATE::HELP);
    step();
    tap(861, 599);  // close
    EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    step(2);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    tap(fun ? 478 : 900, fun ? 208 : 80);  // resume
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
  }
}

TEST_F(PauseMenus, AFirstTimeGuideClosesBackToTheMatch) {
  gm->helpCount = 1;
  show(GAME_STATE::INGAME);
  match->setCurrentInGameStateTo(INGAME_STATES::TUTORIAL_BATTING);
  step();
  EXPECT_TRUE(drewTexture("TEX_GUIDE_2"));
  tap(861, 599);  // close
  EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
  EXPECT_EQ(match->currentState, INGAME_STATES::SHOW_PITCH);
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(PauseMenus, LeavingHitAndScoreForTheMenuLeavesTheMode) {
  gm->isFunMode = true;
  gm->DataPrefix = match->DataPrefix = "H";
  pause();
  tap(478, 382);  // main menu on the hit-and-score panel
  ASSERT_EQ(GameStates::currentState, GAME_STATE::PAUSE_TO_MAIN_MENU);
  yes();
  step(3);  // the menu scene replaces the match
  EXPECT_FALSE(gm->isFunMode);
  EXPECT_EQ(Prefs::getInt("HisShowGameSaveDataPopup"), 1) << "saved for resuming all the same";
}

TEST_F(PauseMenus, ShellReturnToMainMenuSetsTheFlagOnlyAfterTheSave) {
  gm->GoTOMainMenu();
  EXPECT_EQ(Prefs::getInt("QisShowGameSaveDataPopup"), 1);
  EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
  Prefs::setInt("QisShowGameSaveDataPopup", 0);
  eng::prefs().close();  // the store can no longer write its file
  InGamecontroller::_instance = match;
  gm->GoTOMainMenu();
  EXPECT_EQ(Prefs::getInt("QisShowGameSaveDataPopup"), 0);
}

TEST_F(PauseMenus, TutorialOverlayHoldsTheMatchScreen) {
  gm->_IsBattingTutorialShown = true;
  eng::Time::setTimeScale(0);
  show(GAME_STATE::INGAME);
  step();
  EXPECT_FALSE(drewTexture("TEX_PAUSEHUD"));
  EXPECT_EQ(eng::Time::timeScale(), 0);  // the screen does not touch time
  EXPECT_EQ(Prefs::getInt("QFistSaveData"), 0);
  gm->_IsBattingTutorialShown = false;
  step();
  EXPECT_TRUE(drewTexture("TEX_PAUSEHUD"));
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_EQ(Prefs::getInt("QFistSaveData"), 1);
}

TEST_F(PauseMenus, MenuButtonsDropAPendingBattingTap) {
  auto* tapControl = eng::GameObject::create("TapControl")->addComponent<TapControl>();
  pause();
  tapControl->checkTap = true;
  tap(290, 295);  // the scoreboard
  EXPECT_EQ(GameStates::currentState, GAME_STATE::SCORE_BOARD);
  EXPECT_FALSE(tapControl->checkTap);
}
