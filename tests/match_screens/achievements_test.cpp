// The in-match achievements: each condition at its edge, unlocked once,
// the mode gate, the hat-trick counters, and the plate queue on game time.
#include "match/achievement.h"
#include "match_screens_fixture.h"

using eng::Prefs;
using A = ACHIEVEMENTS;

namespace {

// Puts the match's counters at chosen values, runs its achievement checks and looks at what was
// unlocked, reported and shown. An unlock is a flag in the preference store, keyed by the title at
// the achievement's index in AchievementIcons, and it also queues a plate on the achievement
// component. The stored flags are what keep an achievement from being granted twice, so SetUp
// zeroes them after the base fixture is ready. playerBats chooses the side, which decides whether
// batting or bowling conditions are being tested.
class Achievements : public MatchScreensTest {
 protected:
  bool held(A id) { return Achievement::isUnLock(id); }
  // The plate on screen has already left the list, so it is added to those still waiting.
  int queued() const { return static_cast<int>(achievement->achievementList.size()) + (achievement->showAchievement ? 1 : 0); }
  // Each test starts from no achievement held.
  void SetUp() override {
    MatchScreensTest::SetUp();
    for (const auto& title : gm->AchievementIcons) Prefs::setInt(title, 0);
  }
};

}  // namespace

TEST_F(Achievements, BattingConditionsAtTheirEdges) {
  struct Case {
    A id;
    std::function<void(InGamecontroller&, int)> set;  // the counter at a value
    int below, at;
  };
  // Only the runs since the over began count: from 40, a total of 60 is 20 and not enough, 61 is
  // 21 and unlocks.
  auto over20 = [](InGamecontroller& m, int runs) {
    m.Check_BALL_BLASTER = true;
    m.Achievement_RunsAtStartOfOver_20 = 40;
    m.CurrentMatchRuns = 40 + runs;
  };
  auto over30 = [](InGamecontroller& m, int runs) {
    m.Check_GOLDEN_OVER_BAT = true;
    m.Achievement_RunsAtStartOfOver_30 = 10;
    m.CurrentMatchRuns = 10 + runs;
  };
  // runs at a number of legal balls: full overs, the rest in the open over,
  // whose own count is zeroed for the recount when the checks run.
  auto runsBy = [](bool& arm, int runs) {
    // arm refers to the match's own flag, not to a copy, and is set again on each call so that
    // both the failing and the passing check start armed.
    return [&arm, runs](InGamecontroller& m, int balls) {
      arm = true;
      m.CurrentMatchRuns = runs;
      // 41 balls become 6 overs and 5 legal balls in the list, 40 become 6 and 4.
      m.NoOfOversDone = balls / 6;
      m.BallsTypeList.assign(static_cast<size_t>(balls % 6), BALL_TYPE::GOOD_BALL);
      m.goodBallCnt = 0;
    };
  };
  // In the rows built with runsBy the failing value is the larger one, since they count balls: 100
  // runs in 41 balls miss RUN_MACHINE, in 40 they earn it.
  const Case cases[] = {
      {A::RUN_MACHINE, runsBy(match->Check_RUN_MACHINE, 100), 41, 40},
      {A::MASTER_BLASTER, runsBy(match->Check_MASTER_BLASTER, 100), 26, 25},
      {A::SERIAL_HITTER, [](InGamecontroller& m, int n) { m.fourHitCount_serialHitter = n; }, 2, 3},
      {A::BOUNDARY_BLASTER, [](InGamecontroller& m, int n) { m.fourHitCount_BoundaryBlaster = n; }, 5, 6},
      {A::POWER_HITTER, [](InGamecontroller& m, int n) { m.sixHitCount_POWER_HITTER = n; }, 2, 3},
      {A::THUNDER_BLADE, [](InGamecontroller& m, int n) { m.sixHitCount_ThunderBlade = n; }, 5, 6},
      {A::BALL_BLASTER, over20, 20, 21},
      {A::GOLDEN_OVER_BAT, over30, 30, 31},
      {A::RAISE_TO_BAT, runsBy(match->Check_RAISE_TO_BAT, 50), 11, 10},
      {A::QUICK_HITTER, runsBy(match->Check_QUICK_HITTER, 50), 21, 20},
      {A::LITTLE_MASTER, [](InGamecontroller& m, int n) { m.CurrentMatchRuns = n; }, 499, 500},
      {A::BLADE_MASTER, [](InGamecontroller& m, int n) { m.CurrentMatchRuns = n; }, 1999, 2000},
  };
  playerBats(true);
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.id));
    // Cleared for each case, because an earlier case's figures may have unlocked this achievement
    // too.
    for (const auto& title : gm->AchievementIcons) Prefs::setInt(title, 0);
    k.set(*match, k.below);
    match->checkForAchievement();
    EXPECT_FALSE(held(k.id));
    k.set(*match, k.at);
    match->checkForAchievement();
    EXPECT_TRUE(held(k.id));
    // Runs, overs and balls go back to nothing so that they do not carry into the next case.
    match->CurrentMatchRuns = 0;
    match->NoOfOversDone = 0;
    match->BallsTypeList.clear();
  }
}

TEST_F(Achievements, FiftyByTheEleventhBallIsChargedNotNoMercy) {
  playerBats(true);
  match->Check_RAISE_TO_BAT = match->Check_QUICK_HITTER = true;
  match->CurrentMatchRuns = 50;
  match->NoOfOversDone = 1;
  match->BallsTypeList.assign(5, BALL_TYPE::GOOD_BALL);
  match->BallsTypeList.push_back(BALL_TYPE::WIDE_BALL);
  // The count must come from the list: one over plus five legal balls is 11, too many for
  // RAISE_TO_BAT but within QUICK_HITTER's 20. Trusting this 0 would give 6 balls and unlock both.
  match->goodBallCnt = 0;
  match->checkForAchievement();
  EXPECT_TRUE(held(A::QUICK_HITTER));
  EXPECT_FALSE(held(A::RAISE_TO_BAT));
}

TEST_F(Achievements, BowlingConditionsAtTheirEdges) {
  playerBats(false);
  match->THE_DESOLATOR_overWicketCount = 2;
  match->THE_WRECKING_BALL_overWicketCount = 3;
  match->TournamentWicketCount = 69;
  match->TotalWicketCount = 99;
  match->checkForAchievement();
  for (A id : {A::THE_DESOLATOR, A::THE_WRECKING_BALL, A::MASTER_OF_THE_BALL, A::WICKET_SLAYER}) EXPECT_FALSE(held(id));
  match->THE_DESOLATOR_overWicketCount = 3;
  match->THE_WRECKING_BALL_overWicketCount = 4;
  match->TournamentWicketCount = 70;
  // 200 is enough for WICKET_SLAYER and WICKET_MASTER together, so one check has to grant both.
  match->TotalWicketCount = 200;
  match->checkForAchievement();
  for (A id : {A::THE_DESOLATOR, A::THE_WRECKING_BALL, A::MASTER_OF_THE_BALL, A::WICKET_SLAYER, A::WICKET_MASTER})
    EXPECT_TRUE(held(id)) << static_cast<int>(id);
  EXPECT_FALSE(held(A::THE_GOLDEN_HAND));
  // The over's count is used up by the check, so the same three wickets do not count again.
  EXPECT_EQ(match->THE_DESOLATOR_overWicketCount, 0);
}

TEST_F(Achievements, WicketHatTricks) {
  playerBats(false);
  match->Check_BATSMEN_DILEMMA = match->Check_BATSMEN_NIGHTMARE = true;
  match->WicketSequenceList = {1, 1, 0, 1, 1};  // a wide between breaks the run
  match->checkForAchievement();
  EXPECT_EQ(match->HatrickCount, 0);
  // A miss ahead of the three wickets does no harm; only a break inside the run does.
  match->WicketSequenceList = {0, 1, 1, 1};
  match->checkForAchievement();
  EXPECT_EQ(match->HatrickCount, 1);
  EXPECT_TRUE(held(A::BATSMEN_DILEMMA));
  match->WicketSequenceList = {1, 1, 1, 1, 1, 1};
  match->checkForAchievement();
  EXPECT_EQ(match->HatrickCount, 2);
  EXPECT_TRUE(held(A::BATSMEN_NIGHTMARE));
}

TEST_F(Achievements, BoundaryHatTricksAtTheThirdAndSixth) {
  // The check runs after each four, as the list grows. Counting each window of three would give 4
  // for six fours; 2 shows that the fourth and fifth add nothing.
  for (int ball = 0; ball < 6; ++ball) {
    match->FourSequenceList.push_back(1);
    match->checkForFoursHatrick();
  }
  EXPECT_EQ(match->FourHatrickCount, 2);
  match->SixSequenceList = {1, 1, 0, 1, 1};
  match->checkForSixHatrick();
  EXPECT_EQ(match->SixHatrickCount, 0);
  // Three in a row after the break make one hat-trick; the two sixes before it are not joined on.
  match->SixSequenceList.push_back(1);
  match->checkForSixHatrick();
  EXPECT_EQ(match->SixHatrickCount, 1);
}

TEST_F(Achievements, UnlockedOnceStoredAndReportedOnce) {
  playerBats(true);
  match->CurrentMatchRuns = 600;
  // 600 runs stay above the 500 mark on all five calls, yet one report and one plate are expected.
  for (int call = 0; call < 5; ++call) match->checkForAchievement();
  EXPECT_TRUE(held(A::LITTLE_MASTER));
  EXPECT_EQ(reports("reportProgress"), 1);
  EXPECT_EQ(queued(), 1);
  // The champion: held once its four gold achievements are, then never again.
  for (A id : {A::THUNDER_BLADE, A::RAISE_TO_BAT, A::MASTER_BLASTER, A::BLADE_MASTER})
    Prefs::setInt(gm->AchievementIcons[static_cast<size_t>(id)], 1);
  // The four flags were written straight to the store, without a report, so the rise from 1 to 2
  // reports is the champion's alone, even over two calls.
  match->checkForAchievement();
  match->checkForAchievement();
  EXPECT_TRUE(held(A::GOD_OF_CRICKET));
  EXPECT_EQ(reports("reportProgress"), 2);
}

TEST_F(Achievements, NothingInHitAndScoreWeeklyOrLeague) {
  // One mode is on at a time. The checks after the loop cover all three, since a flag, report or
  // plate from any of them would still be there.
  for (bool* mode : {&gm->isFunMode, &gm->isPlayingWeekly_Tournament, &gm->isPlayingIPL}) {
    *mode = true;
    // UnLock is called directly, so the gate has to hold there and not only in the match's checks.
    achievement->UnLock(A::SERIAL_HITTER);
    *mode = false;
  }
  EXPECT_FALSE(held(A::SERIAL_HITTER));
  EXPECT_EQ(reports("reportProgress"), 0);
  EXPECT_FALSE(achievement->showAchievement);
}

TEST_F(Achievements, PlatesOneAfterAnotherOnGameTime) {
  achievement->UnLock(A::SERIAL_HITTER);
  achievement->UnLock(A::POWER_HITTER);
  EXPECT_TRUE(achievement->showAchievement);  // the first plate starts at once
  EXPECT_EQ(achievement->currentAchievementId, static_cast<int>(A::SERIAL_HITTER));
  EXPECT_EQ(achievement->achievementList.size(), 1u);
  // Paused, the plate stands still.
  eng::Time::setTimeScale(0);
  // With the time scale at 0, thirty frames pass but no game time, so the position must be exactly
  // the same.
  const float y = achievement->plateX;
  step(30);
  EXPECT_EQ(achievement->plateX, y);
  eng::Time::setTimeScale(1);
  // In (about 1/3 s), held 2 s, out: the first plate has gone by 3 s.
  seconds(1.0);
  EXPECT_GE(achievement->plateX, Achievement::kPlateShown);
  seconds(2.0);
  EXPECT_FALSE(achievement->showAchievement);
  // In the gap the id still names the last plate; showAchievement is what tells whether one is up.
  EXPECT_EQ(achievement->currentAchievementId, static_cast<int>(A::SERIAL_HITTER));
  // An unlock in the gap only queues: one plate at a time.
  achievement->UnLock(A::THUNDER_BLADE);
  EXPECT_FALSE(achievement->showAchievement);
  seconds(0.6);
  EXPECT_TRUE(achievement->showAchievement);
  // Plates come in the order of unlocking: POWER_HITTER was waiting before THUNDER_BLADE.
  EXPECT_EQ(achievement->currentAchievementId, static_cast<int>(A::POWER_HITTER));
  seconds(3.4);
  EXPECT_EQ(achievement->currentAchievementId, static_cast<int>(A::THUNDER_BLADE));
  seconds(3.5);
  EXPECT_FALSE(achievement->showAchievement);
  EXPECT_TRUE(achievement->achievementList.empty());
  EXPECT_EQ(achievement->count, 3);
}

TEST_F(Achievements, PlateDrawsTitleAndCondition) {
  achievement->UnLock(A::SERIAL_HITTER);
  addGui([this] { achievement->AchievementsGUI(); });
  // Half a second is past the slide-in of about a third, so the plate is in place when its texts
  // are looked for.
  seconds(0.5);
  EXPECT_TRUE(drewTexture("TEX_ICONS_PLATE_DESIGN"));
  EXPECT_TRUE(drewText(" TRIPLET"));
  EXPECT_TRUE(drewText(" Score 3 boundaries in an Over"));
}

TEST_F(Achievements, CareerWicketCounters) {
  playerBats(false);
  Prefs::setInt("TotalWicketCount", 99);
  Prefs::setInt("TournamentWicketCount", 5);
  match->updateTotalWicketCount();
  match->updateTournamentWicketCount();  // not a cup match
  EXPECT_EQ(Prefs::getInt("TotalWicketCount"), 100);
  EXPECT_EQ(Prefs::getInt("TournamentWicketCount"), 5);
  gm->isPlayingTournament = true;
  match->updateTournamentWicketCount();
  // The 5 from the store plus this wicket.
  EXPECT_EQ(match->TournamentWicketCount, 6);
  playerBats(true);
  // With the player's side batting, the wicket is not the player's, so the career total stays at
  // 100.
  match->updateTotalWicketCount();
  EXPECT_EQ(Prefs::getInt("TotalWicketCount"), 100);
}
