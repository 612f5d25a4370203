// The faults the match mends: the teardown snapshot has no side effects, a
// missing round list shows an empty text, stored indices are validated, and
// the hit-and-score result is booked once.
#include "framework/game_states.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/result_screens.h"
#include "match/store.h"
#include "tests/match/match_fixture.h"

using B = BALL_TYPE;
using S = INGAME_STATES;
using eng::Prefs;

class MatchFaults : public MatchTest {};

TEST_F(MatchFaults, LeavingTheSceneSavesTheOpenOverWithoutClosingIt) {
  // The target reached with a single off the sixth ball of a non-final over:
  // the result screen is up and its panel timer runs when the scene goes.
  match->isBattingOnly = true;
  match->isPlayerBatting = true;
  match->TotalOversToPlay = 3;
  match->NoOfOversDone = 1;
  match->CurrentMatchRuns = 25;
  match->TargetRuns = 25;
  match->BallsTypeList.assign(6, B::GOOD_BALL);
  match->NoOfBallsThrown = 6;
  match->CheckGameDecision();
  ASSERT_EQ(GameStates::currentState, GAME_STATE::GAME_DECISION);
  shell->startRoutine("WaitForSomeTimeWin", ResultScreens::WaitForSomeTimeWin(*shell));
  InGamecontroller::_instance = match;
  match->matchStarted = true;
  eng::destroyImmediate(&match->gameObject());
  EXPECT_EQ(GameStates::currentState, GAME_STATE::GAME_DECISION);
  EXPECT_EQ(shell->runningRoutineCount(), 1) << "the panel's timer lives";
  EXPECT_EQ(Prefs::getInt("QNoOfOversDone"), 1);
  EXPECT_EQ(Prefs::getInt("QBallsTypeList.Count"), 6);
  EXPECT_EQ(Prefs::getInt("QCurrentMatchRunsSET"), 25);
  EXPECT_EQ(Prefs::getInt("QMatchEnd"), 1);
}

TEST_F(MatchFaults, AControllerLeftBeforeItsMatchBeganSavesNothing) {
  Prefs::setInt("QTotalOversToPlay", 5);
  InGamecontroller::_instance = match;
  eng::destroyImmediate(&match->gameObject());
  EXPECT_EQ(Prefs::getInt("QTotalOversToPlay"), 5);
}

TEST_F(MatchFaults, AMissingRoundListShowsAnEmptyTargetText) {
  shell->isPlayingQuickChallenges = true;
  shell->LeagueSelectedNo = 7;  // no such league: no text asset
  match->SC_one_Target.clear();
  SwipeScrollableObjects2::currentSelectedOption = 3;
  match->setEnabled(false);
  match->setCurrentInGameStateTo(S::TARGET_SCREEN);
  auto* probe = addGui([&] { match->TargetScreeen(); });
  step();
  EXPECT_GE(probe->passes, 1);
  match->SC_one_Target = {"Round one", "Round two"};
  SwipeScrollableObjects2::currentSelectedOption = 1;
  step();
  EXPECT_TRUE(drewText("Round two"));
  SwipeScrollableObjects2::currentSelectedOption = 0;
}

TEST_F(MatchFaults, LeaguesWithoutATargetTableKeepTheTarget) {
  shell->isPlayingQuickChallenges = true;
  Prefs::setInt("QTotalOversToPlay", 3);
  match->TargetRuns = 33;
  for (int league : {3, 4, 5}) {
    shell->LeagueSelectedNo = league;
    match->setCurrentInGameStateTo(S::TARGET_SCREEN);
    EXPECT_EQ(match->TargetRuns, 33) << league;
  }
  shell->LeagueSelectedNo = 2;
  SwipeScrollableObjects2::currentSelectedOption = 14;
  match->setCurrentInGameStateTo(S::TARGET_SCREEN);
  EXPECT_EQ(match->TargetRuns, 78);
  SwipeScrollableObjects2::currentSelectedOption = 0;
}

TEST_F(MatchFaults, StoredIndicesOutsideTheirTablesFallBackToZero) {
  EXPECT_EQ(InGamecontroller::validTeam(-1), 0);
  EXPECT_EQ(InGamecontroller::validTeam(8), 0);
  EXPECT_EQ(InGamecontroller::validTeam(5), 5);
  shell->playerTeamIndex = 99;
  shell->opponentTeamIndex = -4;
  match->setTeamTextures();  // kit paths of team 0, no out-of-range read
  match->isDisplayHud = true;
  match->isPlayerBatting = true;
  auto* probe = addGui([&] { match->DisplayHUD(); });
  step();
  EXPECT_GE(probe->passes, 1);
  EXPECT_TRUE(drewText("IND"));
}

// The score board's star reads 10 in a quick challenge whatever the level
// is, and the player's level otherwise.
TEST_F(MatchFaults, TheHudStarReadsTenInAQuickChallenge) {
  shell->Total_level = 7;
  match->isDisplayHud = true;
  addGui([&] { match->DisplayHUD(); });
  for (bool challenge : {false, true}) {
    shell->isPlayingQuickChallenges = challenge;
    step();
    EXPECT_EQ(drewText("7"), !challenge) << challenge;
    EXPECT_EQ(drewText("10"), challenge) << challenge;
  }
}

TEST_F(MatchFaults, TheHitAndScoreResultIsBookedOnceAlsoAfterARestart) {
  Prefs::setString("DataPrefix", "H");
  shell->DataPrefix = "H";
  match->DataPrefix = "H";
  shell->isFunMode = true;
  shell->Bat0 = "true";
  shell->Total_Coins = 1000;
  match->CurrentMatchRuns = 40;
  match->no_oldMatchRuns = 50;
  match->setCurrentInGameStateTo(S::RESET_FUN_MODE);
  EXPECT_EQ(shell->Total_Coins, 1080);
  // The same result shown again (the game restarted on it) pays nothing more.
  InGamecontroller* again = newMatch();
  again->DataPrefix = "H";
  again->CurrentMatchRuns = 40;
  again->setCurrentInGameStateTo(S::RESET_FUN_MODE);
  EXPECT_EQ(shell->Total_Coins, 1080);
  EXPECT_EQ(Prefs::getInt("Initial_coin"), 1080);
}

TEST_F(MatchFaults, TheLoftIsPaidOncePerBallFromTheFirstPoolThatApplies) {
  struct Case {
    const char* name;
    bool league, weekly;
    int leaguePool, weeklyPool, normalPool, coins;
    int leagueAfter, weeklyAfter, normalAfter, coinsAfter;
  };
  const Case cases[] = {
      {"league pool first", true, false, 2, 0, 3, 500, 1, 0, 3, 500},
      {"weekly pool", false, true, 0, 2, 3, 500, 0, 1, 3, 500},
      {"weekly with a leftover league pool takes the normal pool", false, true, 1, 0, 3, 500, 1, 0, 2, 500},
      {"weekly with neither pays coins", false, true, 0, 0, 3, 500, 0, 0, 3, 450},
      {"normal pool", false, false, 0, 0, 3, 500, 0, 0, 2, 500},
      {"coins", false, false, 0, 0, 0, 500, 0, 0, 0, 450},
      {"49 coins pay nothing", false, false, 0, 0, 0, 49, 0, 0, 0, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->isPlayingIPL = c.league;
    shell->isPlayingWeekly_Tournament = c.weekly;
    shell->IPL_Total_PowerUp = c.leaguePool;
    shell->Weekly_Total_PowerUp = c.weeklyPool;
    shell->Total_PowerUp = c.normalPool;
    shell->Total_Coins = c.coins;
    match->isLaftShot = true;
    match->isLaftButtonClicked = false;
    match->DisplayCoins();
    match->DisplayCoins();  // a second pass of the same ball
    EXPECT_EQ(shell->IPL_Total_PowerUp, c.leagueAfter);
    EXPECT_EQ(shell->Weekly_Total_PowerUp, c.weeklyAfter);
    EXPECT_EQ(shell->Total_PowerUp, c.normalAfter);
    EXPECT_EQ(shell->Total_Coins, c.coinsAfter);
    EXPECT_TRUE(match->isLaftShot);
  }
}

// The loft toggle comes up in the run-up, after the press on TAP TO PLAY that
// started the ball (RUN stands there too): a second press at that spot buys
// nothing; a press on the toggle itself buys the loft.
TEST_F(MatchFaults, APressWhereThePlayButtonWasBuysNoLoft) {
  eng::Resources::setAssetRoot(std::string(ENG_BINARY_DIR) + "/assets");  // the toggle's pictures
  GameStates::RegisterStates(GAME_STATE::CREDITS, [&] {
    match->DisplayCoins();
    match->DisplayHUD();
  });
  GameStates::SetCurrent_State_TO(GAME_STATE::CREDITS);
  step(2);  // the match's start step
  Prefs::setInt("QisPlayerBatting", 1);
  match->isPlayerBatting = true;
  match->showLaftButton = true;
  match->waitforsometime = 50;
  match->currentState = S::START_BOWLING;
  shell->Total_PowerUp = 0;
  shell->Total_Coins = 4000;
  step(2);
  tap(781 + 179 / 2.0f, 560 + 80 / 2.0f);  // the play button's middle
  EXPECT_FALSE(match->isLaftShot);
  EXPECT_EQ(shell->Total_Coins, 4000);
  const auto toggles = draws().ofControl(eng::GuiControl::Toggle);
  ASSERT_FALSE(toggles.empty()) << "the loft toggle is up";
  const eng::Vec2 loft = toggles[0]->rect.center();
  seconds(1);  // a tap soon after the last counts as its second
  tap(loft.x, loft.y);
  EXPECT_TRUE(match->isLaftShot);
  EXPECT_EQ(shell->Total_Coins, 3950);
}

TEST_F(MatchFaults, AnOwnedPowerIsUsedOnceDuringTheRunUp) {
  // A stand-in screen that draws the buttons, as the HUD does in the match.
  int passes = 0;
  GameStates::RegisterStates(GAME_STATE::CREDITS, [&] {
    ++passes;
    match->displayStorePowersBtn();
  });
  GameStates::SetCurrent_State_TO(GAME_STATE::CREDITS);
  Prefs::setInt(shell->StoreProducts[0], 1);  // SPRING BAT owned
  auto* store = eng::GameObject::create("Store")->addComponent<Store>();
  match->isPlayerBatting = true;
  step();
  ASSERT_GE(passes, 1);
  ASSERT_EQ(store->StoreBattingUnLockList, std::vector<STORE>{STORE::SPRING_BAT});
  match->isSelectPowerUp = true;
  tap(900 + 27, 96 + 27);
  EXPECT_TRUE(match->use_Power_SpringBat);
  EXPECT_FALSE(match->isSelectPowerUp);
  EXPECT_TRUE(store->StoreBattingUnLockList.empty());
  EXPECT_EQ(Prefs::getInt(shell->StoreProducts[0]), 0) << "one use consumed";
}

TEST_F(MatchFaults, AUsedPowerLeavesTheNextOnesButtonInTheSamePass) {
  // The buttons drawn in the Repaint pass only, so the pass that uses a power
  // is the one the test can read; with their pictures, so they are recorded.
  const std::string root = eng::Resources::assetRoot();
  eng::Resources::setAssetRoot(std::string(ENG_BINARY_DIR) + "/assets");
  GameStates::RegisterStates(GAME_STATE::CREDITS, [&] {
    if (gui_.passType() == eng::GuiEventType::Repaint) match->displayStorePowersBtn();
  });
  GameStates::SetCurrent_State_TO(GAME_STATE::CREDITS);
  Prefs::setInt(shell->StoreProducts[0], 1);  // SPRING BAT owned
  Prefs::setInt(shell->StoreProducts[1], 1);  // VAMPIRE BATSMAN owned
  auto* store = eng::GameObject::create("Store")->addComponent<Store>();
  match->isPlayerBatting = true;
  step();
  ASSERT_EQ(store->StoreBattingUnLockList, (std::vector<STORE>{STORE::SPRING_BAT, STORE::VAMPIRE_BATSMAN}));
  auto buttonsAtFirstPlace = [&] {
    int n = 0;
    for (const eng::DrawCommand* c : draws().ofControl(eng::GuiControl::Button))
      if (c->local.x == 900 && c->local.y == 96) ++n;
    return n;
  };
  match->isSelectPowerUp = true;
  tap(900 + 27, 96 + 27);
  EXPECT_TRUE(match->use_Power_SpringBat);
  // The used button, then the next one, moved into its place in the same pass.
  EXPECT_EQ(buttonsAtFirstPlace(), 2);
  EXPECT_EQ(store->StoreBattingUnLockList, std::vector<STORE>{STORE::VAMPIRE_BATSMAN});
  eng::Resources::setAssetRoot(root);
}

TEST_F(MatchFaults, APowerButtonPressedBeforeTheRunUpIsIgnored) {
  GameStates::RegisterStates(GAME_STATE::CREDITS, [&] { match->displayStorePowersBtn(); });
  GameStates::SetCurrent_State_TO(GAME_STATE::CREDITS);
  Prefs::setInt(shell->StoreProducts[4], 1);  // FIRE BALL owned
  auto* store = eng::GameObject::create("Store")->addComponent<Store>();
  match->isPlayerBatting = false;
  step();
  ASSERT_EQ(store->StoreBowlingUnLockList, std::vector<STORE>{STORE::FIRE_BALL});
  tap(900 + 27, 96 + 27);
  EXPECT_FALSE(match->use_Power_FireBall);
  EXPECT_EQ(store->StoreBowlingUnLockList.size(), 1u);
  EXPECT_EQ(Prefs::getInt(shell->StoreProducts[4]), 1);
}

TEST_F(MatchFaults, TheResultScreenBooksFromTheMatchBeforeTheMenuSceneReplacesIt) {
  int bookedWithMatch = 0;
  addGui([&] {
    if (GameStates::currentState == GAME_STATE::GAME_DECISION && InGamecontroller::SharedInstance())
      ++bookedWithMatch;
  });
  match->isBattingOnly = true;
  match->isPlayerBatting = true;
  match->TotalOversToPlay = 2;
  match->CurrentMatchRuns = 30;
  match->TargetRuns = 25;
  match->CheckGameDecision();
  step(3);
  EXPECT_GE(bookedWithMatch, 1) << "a pass of the result screen saw the match";
  EXPECT_EQ(InGamecontroller::SharedInstance(), nullptr) << "then the menu scene replaced it";
}
