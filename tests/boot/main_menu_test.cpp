// The main menu's mode buttons: coin thresholds, resume offers, the stake
// reset, and the guards of the loading picture and the message box; the
// social-page bonus and the leaderboard button.
#include <climits>
#include <utility>
#include <vector>

#include "boot_fixture.h"
#include "framework/coin_tally.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/settings/settings.h"
#include "platform/vendor/fake_game_service.h"
#include "platform/vendor/vendors.h"
#include "services/gpgs_adapter.h"

namespace main_menu_test {

namespace {

using eng::Prefs;
using G = GAME_STATE;

// Each test drives a shell from bootShell by tapping fixed canvas points, then reads the outcome
// from GameStates, the GameManager fields, the stored keys and the log. The fixture gives the
// target screens empty handlers, so a press shows up as nothing more than a state change. Tables
// run many presses through one shell, so coins, flags and stored keys carry over from case to case
// unless a case sets them again, and the loops that leave the menu return to MAIN_MENU and step a
// frame before the next press.
struct Point {
  float x, y;
};
constexpr Point kQuickMatch{289, 279}, kChampionsCup{286, 199}, kChallenge{289, 360}, kHitAndScore{289, 440},
    kSettings{888, 222}, kSocialPage{38, 122}, kLeaderboard{65, 569};

class MainMenuTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    addTexture("TEX_MENU_BG");
    addTexture("TEX_LOADING_SCREEN");
    // bootShell leaves the tribute screen up with its pending steps stopped, so nothing moves on
    // to the menu by itself and SetUp has to enter it below.
    gm = bootShell();
    // Stand-ins for the screens the buttons open that are not in this build.
    for (G s : {G::SELECT_TEAM, G::SELECT_TEAM_TOUR, G::GAMEDATASAVE_POPUP, G::HIT_N_SCORE_SUB_MENU,
                G::GROUP_POINTS_TABLE, G::TOUR_TEAMS_MATCH})
      GameStates::RegisterStates(s, [] {});
    // The base SetUp cleared this flag. While it is false the menu draws only its loading picture
    // and ignores the mode buttons, so it has to be set before a test presses anything.
    StadiumRotation::IS_MAINMENU_LOADED = true;
    GameStates::SetCurrent_State_TO(G::MAIN_MENU);
    step();
  }
  // A failed ASSERT leaves a test before its own cleanup. Resetting here still drops the fake game
  // service, which lived on that test's stack, and the settings a test changed.
  void TearDown() override {
    eng::Vendors::reset();
    eng::Settings::reset();
    BootTest::TearDown();
  }
  void press(Point p) { tap(p.x, p.y); }
  GameManager* gm = nullptr;
};

TEST_F(MainMenuTest, ModeButtonsCheckTheCoinBalance) {
  struct Case {
    const char* what;
    Point button;
    int coins;
    G next;
  };
  // Quick match and the cup are tried one coin below their price and exactly at it, so 49 is
  // refused and 50 goes on. The last two modes cost nothing to enter: 0 coins pass, and a
  // challenge is refused only on a negative balance.
  const std::vector<Case> cases{
      {"quick match, 49", kQuickMatch, 49, G::INSUFFICIENT_POPUP},
      {"quick match, 50", kQuickMatch, 50, G::SELECT_TEAM},
      {"champions cup, 499", kChampionsCup, 499, G::INSUFFICIENT_POPUP},
      {"champions cup, 500", kChampionsCup, 500, G::SELECT_TEAM_TOUR},
      {"challenge, 0", kChallenge, 0, G::SELECT_TEAM_TOUR},
      {"challenge, -1", kChallenge, -1, G::INSUFFICIENT_POPUP},
      {"hit and score, 0", kHitAndScore, 0, G::HIT_N_SCORE_SUB_MENU},
  };
  for (const Case& c : cases) {
    // The previous press left another state current. The menu must be back and drawn once before
    // its buttons can take the next tap.
    GameStates::SetCurrent_State_TO(G::MAIN_MENU);
    step();
    gm->Total_Coins = c.coins;
    press(c.button);
    EXPECT_EQ(c.next, GameStates::currentState) << c.what;
  }
}

// The saved match is looked at before the coins. With both flags 1 it is offered at a balance of
// 0. The second case clears FistSaveData and the fourth clears the popup flag, and either one
// alone sends the press on to the coin check, which fails.
TEST_F(MainMenuTest, QuickMatchAndCupOfferTheirSavedMatchWhateverTheBalance) {
  struct Case {
    Point button;
    const char* prefix;
    const char* selectedKey;
    int showFlag, firstSave;
    G next;
  };
  for (const Case c : std::vector<Case>{{kQuickMatch, "Q", "QuickMatchSelected", 1, 1, G::GAMEDATASAVE_POPUP},
                                        {kQuickMatch, "Q", "QuickMatchSelected", 1, 0, G::INSUFFICIENT_POPUP},
                                        {kChampionsCup, "T", "TournamentSelected", 1, 1, G::GAMEDATASAVE_POPUP},
                                        {kChampionsCup, "T", "TournamentSelected", 0, 1, G::INSUFFICIENT_POPUP}}) {
    GameStates::SetCurrent_State_TO(G::MAIN_MENU);
    step();
    // An earlier case may have left a 1 here: the first sets QuickMatchSelected and the second
    // expects it to stay 0 when no match is offered.
    Prefs::setInt(c.selectedKey, 0);
    Prefs::setInt(std::string(c.prefix) + "isShowGameSaveDataPopup", c.showFlag);
    Prefs::setInt(std::string(c.prefix) + "FistSaveData", c.firstSave);
    // With no coins the normal way into either mode is shut, so GAMEDATASAVE_POPUP can come only
    // from the saved match.
    gm->Total_Coins = 0;
    press(c.button);
    EXPECT_EQ(c.next, GameStates::currentState) << c.prefix << c.showFlag << c.firstSave;
    EXPECT_EQ(c.prefix, gm->DataPrefix);
    EXPECT_EQ(c.next == G::GAMEDATASAVE_POPUP ? 1 : 0, Prefs::getInt(c.selectedKey));
  }
}

// Stake keys are built from DataPrefix, here "Q" plus "BetValue". The challenge button runs while
// the prefix still belongs to quick match, so a stake reset written through it would wipe the 300.
TEST_F(MainMenuTest, ChallengeModeLeavesAnotherModesSavedStakeAlone) {
  gm->DataPrefix = "Q";
  Prefs::setInt("QBetValue", 300);  // the stake of a saved quick match
  gm->Total_Coins = 100;
  press(kChallenge);
  EXPECT_EQ(G::SELECT_TEAM_TOUR, GameStates::currentState);
  EXPECT_EQ(300, Prefs::getInt("QBetValue"));
  EXPECT_EQ("Q", gm->DataPrefix) << "the challenge launcher sets its own prefix later";
  EXPECT_EQ(0, gm->OverIndex);
  EXPECT_EQ(0, gm->BetIndex);
}

TEST_F(MainMenuTest, CupInProgressReopensWhereItStands) {
  for (const auto& [round, next] : std::vector<std::pair<int, G>>{{1, G::GROUP_POINTS_TABLE}, {3, G::TOUR_TEAMS_MATCH}}) {
    GameStates::SetCurrent_State_TO(G::MAIN_MENU);
    step();
    // Well above the cup's price of 500, so the balance cannot decide the outcome.
    gm->Total_Coins = 5000;
    Prefs::setInt("ShowTournamentTeamSelectScreen", 1);
    // The round is set in the store and in the shell's field alike, so the two agree. Round 1
    // reopens the group table and round 3 the match list.
    Prefs::setInt("playerTournamentRoundIndex", round);
    gm->playerTournamentRoundIndex = round;
    press(kChampionsCup);
    EXPECT_EQ(next, GameStates::currentState) << "round " << round;
    EXPECT_TRUE(gm->Tournament_PopUp_Flag);
    EXPECT_TRUE(gm->isPlayingTournament);
    EXPECT_EQ(1, Prefs::getInt("TisBattingBowling"));
  }
}

TEST_F(MainMenuTest, OnlyTheLoadingPictureWhileTheMenuSceneIsNotLoaded) {
  StadiumRotation::IS_MAINMENU_LOADED = false;
  step();
  EXPECT_TRUE(drewTexture("TEX_LOADING_SCREEN"));
  EXPECT_FALSE(drewTexture("TEX_MENU_BG"));
  // Enough for a quick match at 50, so only the unloaded scene can hold the button back.
  gm->Total_Coins = 1000;
  press(kQuickMatch);
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
  StadiumRotation::IS_MAINMENU_LOADED = true;
  step();
  EXPECT_TRUE(drewTexture("TEX_MENU_BG"));
}

TEST_F(MainMenuTest, AMessageBoxHoldsTheGuardedButtons) {
  gm->Total_Coins = 1000;
  GameManager::currentPopUp(POP_TYPE::LIVEMATCH_MESSAGE);
  press(kQuickMatch);
  press(kSettings);
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
  GameManager::currentPopUp(POP_TYPE::NONE);
  // The same press that did nothing under the box now works, which shows that the box held it and
  // not a missed tap.
  press(kSettings);
  EXPECT_EQ(G::SETTINGS, GameStates::currentState);
}

TEST_F(MainMenuTest, SocialPagePaysItsBonusOnlyWhenThePageOpens) {
  struct Case {
    const char* address;
    const char* failure;  // logged after "Exception in FB OpenURL ", or null when the page opens
    int coinsAfter;
  };
  // The order matters because the balance carries through: two failures leave 1000, the first
  // opened page adds 500, and the second finds isLikePage set and adds nothing.
  const std::vector<Case> cases{
      {"", "no social page address is set", 1000},
      {"ftp://example.org/page", "the address was refused or no browser could be started", 1000},
      {"https://example.org/page", nullptr, 1500},
      {"https://example.org/page", nullptr, 1500},  // the bonus is paid once
  };
  gm->Total_Coins = 1000;
  Prefs::setInt("Initial_coin", 1000);
  for (const Case& c : cases) {
    eng::Settings::setForTests("social_page_url", c.address);
    eng::LogCapture log;
    press(kSocialPage);
    EXPECT_EQ(c.coinsAfter, gm->Total_Coins) << c.address;
    EXPECT_EQ(c.coinsAfter, Prefs::getInt("Initial_coin")) << c.address;
    if (c.failure) {
      EXPECT_TRUE(log.contains(std::string("Exception in FB OpenURL ") + c.failure)) << c.address;
    } else {
      EXPECT_FALSE(log.contains("Exception in FB OpenURL")) << c.address;
      EXPECT_EQ(1, Prefs::getInt("isLikePage"));
    }
  }
  EXPECT_EQ(2u, eng::Application::openedUrls().size()) << "the page opens again on the second press";
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
  // On a balance past the tally's bound the bonus holds it there: no overflow.
  Prefs::setInt("isLikePage", 0);
  // Adding 500 to this balance would not fit an int. The last address of the loop is still set and
  // isLikePage is 0 again, so the page opens and the bonus is due.
  gm->Total_Coins = INT_MAX - 10;
  press(kSocialPage);
  EXPECT_EQ(kMaxTally, gm->Total_Coins);
  EXPECT_EQ(kMaxTally, Prefs::getInt("Initial_coin"));
}

TEST_F(MainMenuTest, LeaderboardButtonOpensTheBoardTheRunsAreReportedTo) {
  for (const char* setting : {"", "board-of-runs"}) {
    eng::FakeGameService games;
    eng::Vendors::setGameService(&games);
    eng::Settings::setForTests("game_service_leaderboard_id", setting);
    auto* adapter = eng::GameObject::create("GPGSAdapter")->addComponent<GPGSAdapter>();
    // An empty setting falls back to the built-in board name; any other text is used as the id
    // unchanged.
    const std::string board = *setting ? setting : "leaderboard_global_runs";

    press(kLeaderboard);  // signed out: a sign-in, which reports the runs on success
    EXPECT_EQ(1, games.count("authenticate")) << board;
    // The fake holds its answer until deliver(), so the sign-in succeeds here and only then is the
    // score reported.
    games.deliver();
    const auto reports = games.callsNamed("reportScore");
    ASSERT_EQ(1u, reports.size()) << board;
    EXPECT_EQ(board, reports[0].id);

    games.clearCalls();
    press(kLeaderboard);  // signed in: the board itself
    const auto shown = games.callsNamed("showLeaderboardUI");
    ASSERT_EQ(1u, shown.size()) << board;
    EXPECT_EQ(board, shown[0].id);

    // The fake lives for one pass of the loop, so the adapter and the vendor pointer are dropped
    // before it goes out of scope.
    eng::destroyImmediate(&adapter->gameObject());
    eng::Vendors::reset();
  }
}

}  // namespace

}  // namespace main_menu_test
