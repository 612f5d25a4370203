// Booking a quick challenge: the final check's stars, best stars and
// unlocks, and the reward step's coins and panel figures, from one
// evaluation; the one-run-per-ball over.
#include "framework/swipe_scrollable_objects.h"
#include "match/challenge_objectives.h"
#include "match/challenge_result_panel.h"
#include "match_screens_fixture.h"

using eng::Prefs;

namespace {

class ChallengeBooking : public MatchScreensTest {
 protected:
  void SetUp() override {
    MatchScreensTest::SetUp();
    playerBats(true);
    gm->isPlayingQuickChallenges = true;
    gm->DataPrefix = "QC";
  }

  void round(int league, int round) {
    gm->LeagueSelectedNo = league;
    SwipeScrollableObjects2::currentSelectedOption = round;
  }

  // The booking of the first result pass: stars, then coins.
  void book() {
    match->checkForQuickChallenges();
    ChallengeResultPanel(*gm).Quick_Challenge_CoinsEarned();
  }

  std::vector<std::string> panelTexts() {
    show(GAME_STATE::NONE);  // no other screen draws
    std::vector<std::string> out;
    auto* probe = addGui([this] { ChallengeResultPanel(*gm).QuickChallengesAftergamedecision(); });
    step();
    for (const auto& c : draws().commands)
      if (!c.text.empty()) out.push_back(c.text);
    eng::destroy(&probe->gameObject());
    return out;
  }
};

}  // namespace

TEST_F(ChallengeBooking, LeagueOneRoundOneTwoStars) {
  round(1, 0);
  gm->Total_Coins = 1000;
  match->CurrentMatchRuns = 31;
  match->NoOfOversDone = 3;
  match->fourHitCount_SC_FIRST = 2;
  match->sixHitCount_SC_FIRST = 1;
  match->ballsRemaining = 1;
  book();
  EXPECT_EQ(match->SC1_First_StarCounter, 2);
  EXPECT_EQ(InGamecontroller::CurrentStarCount, 2);
  EXPECT_EQ(Prefs::getInt("SC_First_StarCount1"), 2);
  EXPECT_EQ(Prefs::getInt("02"), 1);
  EXPECT_TRUE(gm->isQuickChallengeWin);
  EXPECT_EQ(gm->Total_Coins, 1000 + 2 * 250);
  EXPECT_EQ(gm->primaryCoins, 250);
  EXPECT_EQ(gm->secondary1Coins, 250);
  EXPECT_EQ(gm->secondary2Coins, 0);
  EXPECT_EQ(Prefs::getInt("Initial_coin"), 1500);
}

TEST_F(ChallengeBooking, BestStarsKeptOnAWeakerReplay) {
  round(2, 2);
  Prefs::setInt("SC_Second_StarCount3", 3);
  match->CurrentMatchRuns = 50;
  book();
  EXPECT_EQ(InGamecontroller::CurrentStarCount, 1);
  EXPECT_EQ(Prefs::getInt("SC_Second_StarCount3"), 3);
  EXPECT_EQ(Prefs::getInt("19"), 1);  // league 2 round 4 opened
}

TEST_F(ChallengeBooking, CoinsByBandStarsAndBallsLeft) {
  struct Case {
    int round;       // 0-based
    int stars;       // objectives met, primary first
    int matchBalls;  // the match's ballsRemaining at the end
    int coins;       // added
    int ballsShown;
  };
  const Case cases[] = {
      {4, 2, 5, 1000 + 40, 4},  {4, 2, 1, 1000, 0},  {14, 3, 3, 3000 + 20, 2},
      {0, 0, 7, 60, 6},         {1, 1, 0, 250, 0},   // an end count of 0 pays no negative bonus
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.round);
    round(1, k.round);
    for (int r = 0; r < 15; ++r) *challenge::StarCounter(*match, r) = 0;
    match->primaryObj = match->secondaryObj1 = match->secondaryObj2 = false;
    gm->primaryCoins = gm->secondary1Coins = gm->secondary2Coins = 0;
    // Counters that meet the first `stars` objectives of league 1's rounds:
    // fours and sixes objectives are met by plenty of boundaries.
    match->CurrentMatchRuns = k.stars >= 1 ? 80 : 0;
    match->fourHitCount_SC_FIRST = k.stars >= 2 ? 20 : 0;
    match->FourHatrickCount = match->SixHatrickCount = k.stars >= 2 ? 3 : 0;
    match->sixHitCount_ThunderBlade = k.stars >= 2 ? 6 : 0;
    match->MatchPartnerShip = k.stars >= 3 ? 80 : 0;
    match->sixHitCount_SC_FIRST = k.stars >= 3 ? 20 : 0;
    match->ballsRemaining = k.matchBalls;
    gm->Total_Coins = 0;
    book();
    EXPECT_EQ(InGamecontroller::CurrentStarCount, k.stars);
    EXPECT_EQ(gm->Total_Coins, k.coins);
    EXPECT_EQ(gm->ballsRemaining, k.ballsShown);
    const int unit = challenge::CoinUnit(k.round);
    EXPECT_EQ(gm->primaryCoins + gm->secondary1Coins + gm->secondary2Coins, k.stars * unit);
  }
}

TEST_F(ChallengeBooking, PanelShowsWhatWasPaid) {
  // A 50 partnership seen by the banner, then broken: no star, no coins, and
  // the panel's line and total say so.
  round(1, 4);
  match->CurrentMatchRuns = 55;
  match->MatchPartnerShip = 50;
  match->isChallengesAchieved_1();
  EXPECT_TRUE(match->secondaryObj2);  // the banner ticked it
  match->MatchPartnerShip = 5;
  match->ballsRemaining = 5;
  gm->Total_Coins = 0;
  book();
  EXPECT_FALSE(match->secondaryObj2);
  EXPECT_EQ(InGamecontroller::CurrentStarCount, 1);
  EXPECT_EQ(gm->Total_Coins, 500 + 40);
  const auto texts = panelTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "500"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), " 4 x 10"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "=    540  Coins"), texts.end());
  EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("0")), 2);  // both secondary lines
}

TEST_F(ChallengeBooking, OneRunPerBallOverIsLatchedAndCounted) {
  round(2, 14);
  match->CurrentMatchRuns = 78;
  match->isSixBallOneRunEach = true;  // the over's end turned a passing over into it
  match->isChallengesAchieved_2();
  EXPECT_TRUE(match->secondaryObj1);
  match->isSixBallOneRunEach = false;  // a later over was not one
  match->isChallengesAchieved_2();
  book();
  EXPECT_TRUE(match->secondaryObj1);
  EXPECT_EQ(InGamecontroller::CurrentStarCount, 2);
}

TEST_F(ChallengeBooking, PerBallRunsOverNeedsSixLegalSingles) {
  using B = BALL_TYPE;
  struct Case {
    std::vector<B> balls;
    std::vector<int> runs;
    bool oneRun;
  };
  const std::vector<B> six(6, B::GOOD_BALL);
  const Case cases[] = {
      {six, {1, 1, 1, 1, 1, 1}, true},
      {six, {}, false},                    // six dot balls
      {six, {1, 1, 1, 1, 1}, false},       // five singles and a dot
      {six, {1, 1, 2, 1, 1, 1}, false},    // a two among them
      {six, {1, 1, 1, 1, 1, 4}, false},    // a boundary
      {{B::GOOD_BALL, B::WIDE_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL},
       {1, 1, 1, 1, 1, 1}, true},          // a wide adds no run entry
      {{B::GOOD_BALL, B::NO_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL},
       {1, 1, 1, 1, 1, 1}, false},         // a no-ball's single could stand for a legal dot
  };
  for (const Case& k : cases) {
    match->BallsTypeList = k.balls;
    match->RunsSequenceList = k.runs;
    match->CheckPerBallRuns();
    EXPECT_EQ(match->isOneRun, k.oneRun) << k.runs.size();
  }
}

TEST_F(ChallengeBooking, LastLeagueOneRoundOpensLeagueTwo) {
  for (const auto& key : gm->SubChallengeOneIcons) Prefs::setInt(key, 1);
  Prefs::setInt("SuperSlogger", 0);
  round(1, 3);
  book();
  EXPECT_EQ(Prefs::getInt("SuperSlogger"), 1);
  EXPECT_EQ(Prefs::getInt("16"), 1);
  EXPECT_TRUE(match->isAllSubChallengeUnlock);
  EXPECT_EQ(gm->QuickChallengeIconsDetail_2, 1);
}

TEST_F(ChallengeBooking, NothingForOtherLeaguesOrWhenTheComputerBattedLast) {
  round(3, 0);
  match->CurrentMatchRuns = 200;
  match->ballsRemaining = 1;
  gm->Total_Coins = 0;
  book();
  EXPECT_EQ(InGamecontroller::CurrentStarCount, 0);
  EXPECT_FALSE(gm->isQuickChallengeWin);
  round(1, 0);
  playerBats(false);
  match->checkForQuickChallenges();
  EXPECT_EQ(match->SC1_First_StarCounter, 0);
}

TEST_F(ChallengeBooking, LiveCheckUsesTheRecountedBalls) {
  // The over's own count was zeroed for its recount; the legal deliveries in
  // the list still count, so 30 runs on the 19th ball is too late.
  round(1, 0);
  match->CurrentMatchRuns = 30;
  match->NoOfOversDone = 3;
  match->goodBallCnt = 0;
  match->BallsTypeList = {BALL_TYPE::GOOD_BALL};
  match->isChallengesAchieved_1();
  EXPECT_FALSE(match->primaryObj);
  match->BallsTypeList.clear();
  match->isChallengesAchieved_1();
  EXPECT_TRUE(match->primaryObj);
}

TEST_F(ChallengeBooking, FortyFiveStarsOpenLeagueTwoOnce) {
  Prefs::setInt("SuperSlogger", 0);
  gm->QC_Total_Star_First = 44;
  EXPECT_FALSE(challenge::OpenSecondLeagueOnStars(*gm, *gm));
  EXPECT_EQ(Prefs::getInt("SuperSlogger"), 0);
  gm->QC_Total_Star_First = 45;
  EXPECT_TRUE(challenge::OpenSecondLeagueOnStars(*gm, *gm));
  EXPECT_EQ(Prefs::getInt("16"), 1);
  Prefs::setInt("16", 0);  // were it written again, the round key would come back
  for (int pass = 0; pass < 10; ++pass) EXPECT_FALSE(challenge::OpenSecondLeagueOnStars(*gm, *gm));
  EXPECT_EQ(Prefs::getInt("16"), 0);
}

TEST_F(ChallengeBooking, BannerTextsFollowTheCounters) {
  match->buildObjectiveTexts();
  ASSERT_EQ(match->ObjectiveTexts_First.size(), 15u);
  EXPECT_EQ(match->ObjectiveTexts_First[0], "4's Needed = 2\r\n\n 6's Needed = 2");
  match->fourHitCount_SC_FIRST = 1;
  match->buildObjectiveTexts();
  EXPECT_EQ(match->ObjectiveTexts_First[0], "4's Needed = 1\r\n\n 6's Needed = 2");
  EXPECT_EQ(match->ObjectiveTexts_Second[0], "4's Needed = 3\r\n\n 6's Needed = 2");
  match->buildObjectiveTexts();  // unchanged counters: the same texts
  EXPECT_EQ(match->ObjectiveTexts_First[0], "4's Needed = 1\r\n\n 6's Needed = 2");
}

TEST_F(ChallengeBooking, RoundsOpenThroughTheScenesRegistry) {
  auto* registry = eng::GameObject::create("SubChallenges_Unlock")->addComponent<SubChallenges_Unlock>();
  round(2, 0);
  match->CurrentMatchRuns = 40;
  book();
  ASSERT_EQ(registry->subChallengesList_2.size(), 1u);
  EXPECT_EQ(registry->subChallengesList_2[0], SUBCHALLENGE_TWO::ROUND_02);
  EXPECT_EQ(Prefs::getInt("17"), 1);
}
