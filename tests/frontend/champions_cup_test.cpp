// The champions-cup set-up screens: the side picker and both of its forms,
// the group table with the player's side first, the match screen's round
// title, stake limits and popup, and the launch that never plays on credit.
#include <string>
#include <vector>

#include "platform/prefs/prefs_store.h"
#include "tests/boot/boot_fixture.h"
#include "tests/shell/flush_watch.h"

namespace champions_cup_test {

namespace {

using eng::Prefs;
using G = GAME_STATE;

// These tests take the cup's set-up screens from the side picker through the group table and match
// screen to the launch, by setting GameManager fields, tapping fixed points and reading the draws,
// the state and the prefs. The order of this enum matters: its values are the saved team index and
// also the cell number in the name strip. A field changed by hand is normally followed by a step,
// so that the screen has drawn with it before a tap or a check.
enum Team { INDIA, PAKISTAN, SOUTH_AFRICA, SRI_LANKA, AUSTRALIA, ENGLAND, NEW_ZEALAND, WEST_INDIES };

struct Point {
  float x, y;
};
// The side, match and launch screens share one continue point, (775, 564), so the current state
// decides which button a tap reaches.
constexpr Point kTeamLeft{492 + 45, 332 + 45}, kSideContinue{670 + 105, 530 + 34}, kTableContinue{723 + 105, 550 + 34},
    kMatchContinue{670 + 105, 530 + 34}, kBetPlus{566 + 36, 350 + 36}, kLaunch{670 + 105, 530 + 34},
    kPopupYes{525 + 60, 350 + 33};

class ChampionsCupTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    for (const char* t : {"TEX_COUNTRYNAME_INNINGS_LEFT", "TEX_GROUPS", "TEX_MATCH_CATEGORY", "TEX_COUNTRY_NAME_CENTER"})
      addTexture(t);
    gm = bootShell();
    // The match keys are saved with this prefix, which is why the tests read names such as
    // TBetValue and TisBattingBowling.
    gm->DataPrefix = "T";
    gm->isPlayingTournament = true;
  }
  // Sets the balance in memory and in the prefs together, since a difference between them would
  // leave it unclear which one a screen used.
  void coins(int c) {
    gm->Total_Coins = c;
    Prefs::setInt("Initial_coin", c);
  }
  // The screen-space y of every draw of a strip texture, in paint order.
  std::vector<float> stripYs(const std::string& texture) {
    std::vector<float> ys;
    for (const eng::DrawCommand& c : draws().commands)
      if (c.texture == texture) ys.push_back(c.rect.y);
    return ys;
  }
  GameManager* gm = nullptr;
};

TEST_F(ChampionsCupTest, PickingASideStartsTheCupAtTheGroupTableWithThatSideFirst) {
  GameStates::SetCurrent_State_TO(G::SELECT_TEAM_TOUR);
  gm->TournamentplayerTeamIndex = INDIA;
  step();
  // INDIA is 0, so a step to the left must wrap to 7 rather than go to -1.
  tap(kTeamLeft.x, kTeamLeft.y);  // INDIA wraps round to WEST INDIES
  EXPECT_EQ(WEST_INDIES, gm->TournamentplayerTeamIndex);
  gm->TournamentplayerTeamIndex = SRI_LANKA;
  step();
  tap(kSideContinue.x, kSideContinue.y);
  EXPECT_EQ(G::GROUP_POINTS_TABLE, GameStates::currentState);
  EXPECT_EQ(SRI_LANKA, Prefs::getInt("TournamentplayerTeamIndex"));
  EXPECT_FALSE(gm->isPlayerInGroupA);
  step();
  // Group B: SRI LANKA first, INDIA in its place; each name is its cell of the 31.875 strip.
  const std::vector<float> ys = stripYs("TEX_COUNTRYNAME_INNINGS_LEFT");
  ASSERT_EQ(4u, ys.size());
  // The whole strip is moved up by one cell height per team. SRI LANKA is 3, so its row at 190
  // draws the strip at 190 - 95.625 = 94.375, while INDIA, cell 0, stays at 398.
  EXPECT_FLOAT_EQ(190 - 31.875f * static_cast<int>(SRI_LANKA), ys[0]);
  EXPECT_FLOAT_EQ(190 - 31.875f * static_cast<int>(PAKISTAN), ys[1]);
  EXPECT_FLOAT_EQ(398 - 31.875f * static_cast<int>(SOUTH_AFRICA), ys[2]);
  EXPECT_FLOAT_EQ(398 - 31.875f * static_cast<int>(INDIA), ys[3]);
  const eng::DrawCommand* group = draws().findTexture("TEX_GROUPS");
  ASSERT_NE(nullptr, group);
  EXPECT_FLOAT_EQ(430 - 95.5f, group->rect.x);  // cell B
  EXPECT_TRUE(drewText("Won 0"));

  tap(kTableContinue.x, kTableContinue.y);
  EXPECT_EQ(G::TOUR_TEAMS_MATCH, GameStates::currentState);
  // Leaving the table hands the cup's side over as the side for the coming match.
  EXPECT_EQ(SRI_LANKA, gm->playerTeamIndex);
  EXPECT_EQ(1, Prefs::getInt("TisBattingBowling"));
}

TEST_F(ChampionsCupTest, ChallengeFormPicksASideWithoutTouchingTheCup) {
  // The saved cup holds a different side and a round other than 0, so any write by the challenge
  // form would show in the checks at the end.
  Prefs::setInt("TournamentplayerTeamIndex", ENGLAND);
  Prefs::setInt("playerTournamentRoundIndex", 1);
  // This flag alone chooses between the two forms, as both use the SELECT_TEAM_TOUR state.
  gm->isPlayingTournament = false;
  gm->TournamentplayerTeamIndex = PAKISTAN;
  GameStates::RegisterStates(G::QUICK_CHALLANGES, [] {});
  GameStates::SetCurrent_State_TO(G::SELECT_TEAM_TOUR);
  step();
  EXPECT_FALSE(drewTexture("TEX_STRIP_POWERUP")) << "no power strip in the challenge form";
  tap(kSideContinue.x, kSideContinue.y);
  EXPECT_EQ(G::QUICK_CHALLANGES, GameStates::currentState);
  EXPECT_EQ(PAKISTAN, gm->TournamentplayerTeamIndex);
  EXPECT_EQ(ENGLAND, Prefs::getInt("TournamentplayerTeamIndex"));
  EXPECT_EQ(1, Prefs::getInt("playerTournamentRoundIndex"));
}

TEST_F(ChampionsCupTest, MatchScreenShowsTheRoundAndKeepsTheStakeWithinTheBalance) {
  for (int round : {0, 2, 3, 4}) {
    gm->playerTournamentRoundIndex = round;
    GameStates::SetCurrent_State_TO(G::TOUR_TEAMS_MATCH);
    step();
    const eng::DrawCommand* title = draws().findTexture("TEX_MATCH_CATEGORY");
    ASSERT_NE(nullptr, title);
    // Rounds 0 and 2 share the first cell at x = 209. Round 3 moves the strip by 684 - 1026 = -342
    // to x = -133, and round 4 by -684 to x = -475.
    EXPECT_FLOAT_EQ(209 + (round <= 2 ? 0 : 684 - 342.0f * round), title->rect.x) << "round " << round;
  }
  gm->playerTournamentRoundIndex = 0;
  coins(2500);
  gm->BetIndex = 6;  // 6000: more than the balance covers
  step();
  EXPECT_EQ(2, gm->BetIndex) << "lowered to the highest stake covered (2000)";
  // The next stake up is 3000 and the balance is 2500, so the tap must leave the index alone.
  tap(kBetPlus.x, kBetPlus.y);
  EXPECT_EQ(2, gm->BetIndex) << "3000 is not covered";
  coins(100000);
  // Twelve taps from index 2 would reach 14 if nothing stopped them; the index must end at 9, the
  // 18000 stake.
  for (int i = 0; i < 12; ++i) tap(kBetPlus.x, kBetPlus.y);
  EXPECT_EQ(9, gm->BetIndex);
  EXPECT_TRUE(drewText("18000"));
  EXPECT_FLOAT_EQ(436, draws().findText("18000")->local.x);

  // While this flag is up the stake buttons are not drawn, and the popup takes the taps.
  gm->Tournament_PopUp_Flag = true;
  step();
  EXPECT_FALSE(drewTexture("BTN_BETPLUS_NORMAL"));
  EXPECT_TRUE(drewText("Do You Want To Continue With Same TEAM ? "));
  // A message box lies above the popup, so the same tap is first ignored and then accepted once
  // the box is gone.
  gm->isPop = true;
  tap(kPopupYes.x, kPopupYes.y);
  EXPECT_TRUE(gm->Tournament_PopUp_Flag) << "the popup's buttons wait while a message box is up";
  gm->isPop = false;
  tap(kPopupYes.x, kPopupYes.y);
  EXPECT_FALSE(gm->Tournament_PopUp_Flag);
  EXPECT_EQ(G::GROUP_POINTS_TABLE, GameStates::currentState);
  EXPECT_EQ(1, Prefs::getInt("ShowTournamentTeamSelectScreen"));
}

TEST_F(ChampionsCupTest, LaunchTakesTheStakeOnceAndIsRefusedBelowIt) {
  GameStates::SetCurrent_State_TO(G::TOUR_TEAMS_MATCH);
  step();
  tap(kMatchContinue.x, kMatchContinue.y);
  ASSERT_EQ(G::OTHER_SELECTIONTOUR, GameStates::currentState);
  // The balance is cut after the launch screen was reached, so it is the launch itself that has to
  // refuse the stake.
  coins(400);
  gm->BetIndex = 0;
  tap(kLaunch.x, kLaunch.y);
  EXPECT_EQ(G::INSUFFICIENT_POPUP, GameStates::currentState);
  EXPECT_EQ(400, Prefs::getInt("Initial_coin"));

  GameStates::SetCurrent_State_TO(G::OTHER_SELECTIONTOUR);
  coins(1500);
  // Index 1 is a stake of 1000: 1500 - 1000 leaves the 500 checked below.
  gm->BetIndex = 1;
  Prefs::setInt("JUMP TO SEMIFINAL", 1);
  step();
  tap(kLaunch.x, kLaunch.y);
  EXPECT_EQ(G::INGAME, GameStates::currentState);
  EXPECT_EQ(500, Prefs::getInt("Initial_coin"));
  EXPECT_EQ(1000, Prefs::getInt("TBetValue"));
  EXPECT_EQ(1, Prefs::getInt("ShowTournamentTeamSelectScreen"));
  EXPECT_EQ(0, Prefs::getInt("JUMP TO SEMIFINAL")) << "the jump is given up";
}

// The launch is one commit, as the quick match's: a kill right after it finds
// the stake taken with the match offered for resume, never the stake alone.
TEST_F(ChampionsCupTest, TheLaunchCommitsTheStakeWithAFreshOfferedMatch) {
  GameStates::SetCurrent_State_TO(G::OTHER_SELECTIONTOUR);
  coins(1500);
  gm->BetIndex = 1;
  // Writes the set-up values out first, so they cannot be counted as part of the launch's commit.
  Prefs::save();
  step();
  // Created right before the tap, so the log holds the commits of the launch and not those of the
  // step above.
  CommitLog commits;
  tap(kLaunch.x, kLaunch.y);
  ASSERT_EQ(G::INGAME, GameStates::currentState);
  // Exactly one commit: with two, a kill between them could leave the stake taken and no match to
  // resume.
  ASSERT_EQ(commits.count(), 1u);
  for (const char* key :
       {"Initial_coin", "TBetValue", "TBetValueSET", "TisShowGameSaveDataPopup", "TFistSaveData", "TTotalOversToPlaySET"})
    EXPECT_TRUE(commits.wrote(0, key)) << key;
  // 500 is the balance after the 1000 stake. The zeros matter too: a leftover TMatchEnd or
  // TCoinsAdded of 1 would contradict a fresh match.
  const std::pair<const char*, int> onDisk[] = {{"Initial_coin", 500},           {"TBetValueSET", 1000},
                                                {"TisShowGameSaveDataPopup", 1}, {"TFistSaveData", 1},
                                                {"TMatchEnd", 0},                {"TCoinsAdded", 0}};
  // Reads the stored file instead of Prefs, whose values in memory would look right even without a
  // save.
  for (const auto& [key, value] : onDisk) EXPECT_EQ(committedInt(storePath(), key), value) << key;
}

TEST_F(ChampionsCupTest, TheSemiFinalJumpActsOnlyInTheGroupRounds) {
  // Rounds 0 and 2 jump to round 3 with the win count raised from 1 to 3. Rounds 3 and 4 keep both
  // values, so a later round is never turned back to the semi-final.
  for (int round : {0, 2, 3, 4}) {
    Prefs::setInt("playerTournamentRoundIndex", round);
    Prefs::setInt("playerTournamentWinCount", 1);
    gm->setJumpToSemiFinal_From_Menu();
    const bool jumps = round < 3;
    EXPECT_EQ(jumps ? 3 : round, Prefs::getInt("playerTournamentRoundIndex")) << "round " << round;
    EXPECT_EQ(jumps ? 3 : 1, Prefs::getInt("playerTournamentWinCount")) << "round " << round;
  }
}

}  // namespace

}  // namespace champions_cup_test
