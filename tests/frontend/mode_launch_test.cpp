// The hit-and-score sub-menu and the quick-challenge launch: where each
// button leads, the resume offer, the keys each launch writes, and that a
// challenge round takes no coins.
#include <set>

#include "menus/quick_challenge_launch.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"
#include "tests/boot/boot_fixture.h"

namespace mode_launch_test {

namespace {

using eng::Prefs;
using G = GAME_STATE;

// Taps the sub-menu's buttons and calls the quick-challenge launcher directly, then checks the
// state reached, the manager's flags and the prefs written. Each mode puts its own prefix before
// the key names, "H" for hit and score and "QC" for the quick challenge, so both can store the
// same settings side by side. The fixture leaves each test on the sub-menu, already stepped once
// so that its buttons take taps.
struct Point {
  float x, y;
};
// Each sum is a button's corner plus an offset that puts the tap inside it.
constexpr Point kHitAndScore{525 + 118, 213 + 103}, kSpinToWin{200 + 108, 214 + 103}, kBack{48 + 81, 542 + 41};

class ModeLaunchTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    gm = bootShell();
    // Empty handlers are enough for these two states, since the tests check that they are entered
    // and not what they draw.
    GameStates::RegisterStates(G::SPIN_TO_WIN, [] {});
    GameStates::RegisterStates(G::GAMEDATASAVE_POPUP, [] {});
    GameStates::SetCurrent_State_TO(G::HIT_N_SCORE_SUB_MENU);
    step();
  }
  GameManager* gm = nullptr;
};

TEST_F(ModeLaunchTest, SubMenuIgnoresTheBackKeyAndItsButtonsLeadToTheirScreens) {
  pressBack();
  EXPECT_EQ(G::HIT_N_SCORE_SUB_MENU, GameStates::currentState);
  tap(kSpinToWin.x, kSpinToWin.y);
  EXPECT_EQ(G::SPIN_TO_WIN, GameStates::currentState);
  GameStates::SetCurrent_State_TO(G::HIT_N_SCORE_SUB_MENU);
  step();
  tap(kBack.x, kBack.y);
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
}

TEST_F(ModeLaunchTest, HitAndScoreOffersTheSavedMatchOrLaunchesAFreshOne) {
  // With both keys at 1 the tap leads to the resume offer. Below, the second goes to 0 while the
  // first is left alone, and the same tap starts a match.
  Prefs::setInt("HisShowGameSaveDataPopup", 1);
  Prefs::setInt("HFistSaveData", 1);
  tap(kHitAndScore.x, kHitAndScore.y);
  EXPECT_EQ(G::GAMEDATASAVE_POPUP, GameStates::currentState);
  EXPECT_EQ("H", gm->DataPrefix);

  Prefs::setInt("HFistSaveData", 0);
  // Both flags are set on purpose, so that the checks below prove the launch clears what another
  // mode left behind.
  gm->isPlayingTournament = gm->isPlayingIPL = true;
  GameStates::SetCurrent_State_TO(G::HIT_N_SCORE_SUB_MENU);
  step();
  tap(kHitAndScore.x, kHitAndScore.y);
  EXPECT_EQ(G::INGAME, GameStates::currentState);
  EXPECT_TRUE(gm->isFunMode);
  EXPECT_FALSE(gm->isPlayingTournament);
  EXPECT_FALSE(gm->isPlayingIPL);
  EXPECT_EQ(1, Prefs::getInt("HisBattingOnly"));
  EXPECT_EQ(1, Prefs::getInt("HisPlayerBatting"));
  EXPECT_EQ(2, Prefs::getInt("HGroundIndex"));
}

TEST_F(ModeLaunchTest, QuickChallengeLaunchPlaysTheCupTeamsOpponentOnARandomGroundForNothing) {
  gm->TournamentplayerTeamIndex = 2;
  gm->playerTournamentRoundIndex = 0;
  gm->Total_Coins = 1234;
  Prefs::setInt("Initial_coin", 1234);
  std::set<int> grounds;
  // Fixed seeds make the picks the same on each run, and 30 of them are enough for all three
  // grounds to turn up in the set.
  for (unsigned seed = 1; seed <= 30; ++seed) {
    eng::Random::seed(seed);
    QuickChallengeLaunch(*gm).Quick_Challenge_Mode();  // the launcher's pass, without letting the match scene load
    EXPECT_EQ(G::INGAME, GameStates::currentState);
    grounds.insert(gm->GroundIndex);
  }
  EXPECT_EQ((std::set<int>{0, 1, 2}), grounds);
  EXPECT_EQ("QC", gm->DataPrefix);
  EXPECT_TRUE(gm->isPlayingQuickChallenges);
  EXPECT_EQ(2, gm->playerTeamIndex);
  EXPECT_NE(gm->playerTeamIndex, gm->opponentTeamIndex);
  EXPECT_EQ(gm->TournamentOppenentTeamIndex, gm->opponentTeamIndex);
  EXPECT_EQ(1, Prefs::getInt("QCisBattingOnly"));
  EXPECT_EQ(1, Prefs::getInt("QCisPlayerBatting"));
  EXPECT_EQ(3, Prefs::getInt("QCTotalOversToPlay"));
  // The ground is picked anew on each launch, so the stored key must match the last pick, not a
  // fixed number.
  EXPECT_EQ(gm->GroundIndex, Prefs::getInt("QCGroundIndex"));
  EXPECT_EQ(1234, gm->Total_Coins);
  for (int round : {0, 7, 14, 99}) {
    (void)round;
    gm->Quick_Challenge_CoinsDeduction();
    EXPECT_EQ(1234, gm->Total_Coins);
    EXPECT_EQ(1234, Prefs::getInt("Initial_coin"));
  }
}

}  // namespace

}  // namespace mode_launch_test
