// The quick-match set-up: the pickers, and the three screens from the team
// choice to the launch that writes the "Q" keys and takes the stake once.
#include "framework/game_states.h"
#include "framework/swipe_scrollable_objects.h"
#include "menus/quick_match_setup.h"
#include "shell/match_launch.h"
#include "tests/boot/boot_fixture.h"

using eng::Prefs;

// Checks the quick-match set-up at two levels: first the picker functions as plain index
// arithmetic, then the screens as a player taps through them. The screen tests share a fixture
// that boots the shell with 1000 coins and teams 3 and 4 on the team choice. From there the taps
// lead over the ground and the play mode into the match, and they aim at fixed coordinates, so the
// order of the screens matters. What the launch did is read back from both the shell and the
// stored keys.
TEST(QuickMatchPickers, TeamsSkipTheOtherSideAndWrap) {
  struct Case {
    const char* name;
    bool right;
    int index, other, expect;
  };
  const Case cases[] = {
      {"right past the other side to the start", true, 6, 7, 0},
      {"right skips the other side", true, 2, 3, 4},
      {"right wraps to 1 when the other side is 0", true, 7, 0, 1},
      {"left wraps to 6 when the other side is 7", false, 0, 7, 6},
      {"left skips the other side", false, 5, 4, 3},
      {"left wraps to 7", false, 0, 3, 7},
      {"left over the other side at 0 wraps", false, 1, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.right ? quick_match::teamRight(c.index, c.other) : quick_match::teamLeft(c.index, c.other), c.expect);
  }
  // The overs picker has five entries, 0 to 4, and wraps at both ends, unlike the stake below.
  EXPECT_EQ(quick_match::oversRight(4), 0);
  EXPECT_EQ(quick_match::oversLeft(0), 4);
  EXPECT_EQ(quick_match::oversRight(1), 2);
}

TEST(QuickMatchPickers, TheStakeIsLimitedByTheBalanceAndDoesNotWrap) {
  const std::array<int, 10> bets{50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
  EXPECT_EQ(quick_match::betPlus(0, 150, bets), 1);
  EXPECT_EQ(quick_match::betPlus(1, 150, bets), 1);  // 200 is more than the balance
  EXPECT_EQ(quick_match::betPlus(9, 100000, bets), 9);
  EXPECT_EQ(quick_match::betMinus(0), 0);
  EXPECT_EQ(quick_match::betMinus(3), 2);
}

class QuickMatchScreens : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    shell = bootShell();
    shell->DataPrefix = "Q";
    shell->Total_Coins = 1000;
    Prefs::setInt("Initial_coin", 1000);
    // A marker that no launch here writes: if 5 is still there afterwards, the launch left the key
    // alone, while batting only must replace it with 1.
    Prefs::setInt("QisPlayerBatting", 5);
    shell->playerTeamIndex = 3;
    shell->opponentTeamIndex = 4;
    MatchLaunch(*shell).ResetBets();
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
    step();
  }
  // The centre of a button's rectangle.
  void press(float x, float y, float w, float h) { tap(x + w / 2, y + h / 2); }

  GameManager* shell = nullptr;
};

TEST_F(QuickMatchScreens, ThroughTheThreeScreensIntoTheMatchWithTheStakeTakenOnce) {
  press(371, 237, 90, 90);   // player: 3 -> 5 (4 is the opponent)
  press(571, 309, 90, 90);   // overs: 3 -> 5
  press(584, 396, 73, 73);   // stake 50 -> 100
  press(584, 396, 73, 73);   // -> 200
  press(670, 560, 211, 68);  // continue
  // A fatal check, since the taps that follow would land on another screen's buttons if this one
  // had not opened.
  ASSERT_EQ(GameStates::currentState, GAME_STATE::OTHER_SELECTION);
  EXPECT_EQ(Prefs::getInt("QplayerTeamIndex"), 5);
  EXPECT_EQ(Prefs::getInt("QopponentTeamIndex"), 4);
  EXPECT_EQ(shell->PlayerTeam.size(), 11u);
  press(835, 285, 90, 90);   // ground 0 -> 1
  press(670, 530, 211, 68);  // continue
  ASSERT_EQ(GameStates::currentState, GAME_STATE::PLAY_MODE);
  // Set directly in place of a swipe, and before the tap, which launches with the option selected
  // at that moment.
  SwipeScrollableObjects::currentSelectedOption = 1;  // bat and bowl
  press(670, 530, 211, 68);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
  EXPECT_EQ(Prefs::getInt("QGroundIndex"), 1);
  EXPECT_EQ(Prefs::getInt("QTotalOversToPlay"), 5);
  EXPECT_EQ(Prefs::getInt("QBetValue"), 200);
  EXPECT_EQ(Prefs::getInt("QisBattingBowling"), 1);
  EXPECT_EQ(Prefs::getInt("QisBattingOnly"), 0);
  EXPECT_EQ(Prefs::getInt("QisPlayerBatting"), 5);  // the toss decides
  EXPECT_EQ(Prefs::getString("DataPrefix"), "Q");
  EXPECT_EQ(shell->OverLimit, 2);
  EXPECT_EQ(shell->Total_Coins, 800);
  EXPECT_EQ(Prefs::getInt("Initial_coin"), 800);
  // Further frames of the running match must not take the stake again: 1000 - 200 stays 800.
  step(5);
  EXPECT_EQ(shell->Total_Coins, 800);
}

TEST_F(QuickMatchScreens, BackFromTheGroundResetsOnlyTheStake) {
  // Moves the stake index from 0 to 1, so that the 0 expected after going back proves a reset and
  // not an untouched value.
  press(584, 396, 73, 73);
  press(670, 560, 211, 68);
  ASSERT_EQ(GameStates::currentState, GAME_STATE::OTHER_SELECTION);
  press(113, 530, 163, 68);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM);
  EXPECT_EQ(shell->BetIndex, 0);
  EXPECT_EQ(shell->playerTeamIndex, 3);
  EXPECT_EQ(shell->opponentTeamIndex, 4);
}

TEST_F(QuickMatchScreens, BatOnlyWritesTheBattingSide) {
  press(670, 560, 211, 68);
  press(670, 530, 211, 68);
  SwipeScrollableObjects::currentSelectedOption = 2;
  press(670, 530, 211, 68);
  EXPECT_EQ(Prefs::getInt("QisBattingOnly"), 1);
  EXPECT_EQ(Prefs::getInt("QisPlayerBatting"), 1);
  // The stake was left at its first entry, 50, so 1000 - 50 = 950.
  EXPECT_EQ(shell->Total_Coins, 950);
}
