// The weekly tournament and the T20 league: the terms tick and its agree,
// the hall of fame's play, back and coin banner, what each launcher writes
// and takes, the league details screen, its bounded leaderboard wait, and
// the list row under a touch.
#include <string>

#include "menus/league_screens.h"
#include "menus/weekly_screens.h"
#include "platform/device/screen.h"
#include "platform/prefs/prefs_store.h"
#include "platform/settings/settings.h"
#include "shell/resume_screens.h"
#include "tests/boot/boot_fixture.h"

namespace weekly_league_test {

namespace {

using eng::Prefs;
using G = GAME_STATE;

// These tests drive the booted shell as a player would: they set a balance and a state, step so
// the screen is drawn, tap fixed points, then check the state, the preferences and what was drawn.
// The two launchers are called directly on the screen classes instead, so their writes can be read
// before a match scene loads. GameManager carries the flags and coins between screens, and the
// state a screen was entered from decides where its back button leads.
struct Point {
  float x, y;
};
// Each point is a control's position plus an offset that lands inside it, so kTick taps at (265,
// 229). If a control moves on its screen, its point here has to move too.
constexpr Point kTick{252 + 13, 217 + 12}, kAgree{235 + 79, 310 + 21}, kDecline{585 + 79, 310 + 21},
    kPlay{785 + 81, 566 + 34}, kHallBack{17.5f + 81, 563.5f + 34}, kNext{773 + 81, 542 + 39},
    kLeagueTick{65 + 13, 501 + 12}, kLeagueBack{93 + 81, 542 + 41};

class WeeklyLeagueTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    for (const char* t : {"TEX_CHECKARROW", "BTN_OK_NORMAL", "BTN_TERMS_NORMAL", "TEX_QUICKMATCH_POPUP"}) addTexture(t);
    // Stand-ins (the first registration wins): the launch is tested on its own.
    GameStates::RegisterStates(G::WEEKLY_TOURNAMENT, [] {});
    gm = bootShell();
  }
  // The balance lives both in the manager and in the preferences. Both are set so that a test
  // never starts with the two disagreeing.
  void coins(int c) {
    gm->Total_Coins = c;
    Prefs::setInt("Initial_coin", c);
  }
  // Passes through the first state so that the screen sees it as the previous one, which its back
  // button and some of its buttons depend on. The step then gives the screen a pass to draw before
  // anything is tapped or checked.
  void enter(G from, G screen) {
    GameStates::SetCurrent_State_TO(from);
    GameStates::SetCurrent_State_TO(screen);
    step();
  }
  GameManager* gm = nullptr;
};

TEST_F(WeeklyLeagueTest, TermsAgreeActsOnlyOnceTickedAndTheBackKeyDoesNothing) {
  ResumeScreens(*gm).LoadWeeklyTournament();  // the weekly entry: 5000 coins or more lead here
  // No coins are set before this call, so the check relies on the balance after boot being under
  // 5000.
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
  coins(5000);
  ResumeScreens(*gm).LoadWeeklyTournament();
  ASSERT_EQ(G::TERMS, GameStates::currentState);
  step();
  tap(kAgree.x, kAgree.y);
  EXPECT_EQ(G::TERMS, GameStates::currentState);
  pressBack();
  EXPECT_EQ(G::TERMS, GameStates::currentState);
  EXPECT_FALSE(drewText("DO YOU WANT TO RETURN \nTO\nMAIN MENU?"));

  // Three taps in all, on, off and on again, so Agree is pressed with the box ticked.
  tap(kTick.x, kTick.y);
  EXPECT_TRUE(gm->isAcceptedTerms);
  EXPECT_TRUE(drewTexture("TEX_CHECKARROW"));
  tap(kTick.x, kTick.y);
  EXPECT_FALSE(gm->isAcceptedTerms);
  tap(kTick.x, kTick.y);
  tap(kAgree.x, kAgree.y);
  EXPECT_EQ(G::REWARDHALL, GameStates::currentState);
  EXPECT_EQ(166, gm->scrollPosition_leaderboard.y);

  enter(G::MAIN_MENU, G::TERMS);
  tap(kDecline.x, kDecline.y);
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
}

TEST_F(WeeklyLeagueTest, TermsLinkOpensTheConfiguredPageOnly) {
  enter(G::MAIN_MENU, G::TERMS);
  tap(450 + 150, 219 + 11);
  EXPECT_TRUE(eng::Application::openedUrls().empty());
  // Set while the screen is already open; the next tap must pick it up without the screen being
  // entered again.
  eng::Settings::setForTests("terms_page_url", "https://example.org/terms");
  tap(450 + 150, 219 + 11);
  ASSERT_EQ(1u, eng::Application::openedUrls().size());
  EXPECT_EQ("https://example.org/terms", eng::Application::openedUrls()[0]);
  EXPECT_EQ(G::TERMS, GameStates::currentState);
}

TEST_F(WeeklyLeagueTest, HallOfFameShowsTheWeeklyScoreAndPlaysOnlyWithTheFee) {
  // The score shown is the stored total plus the current match's runs: 120 + 31 = 151.
  Prefs::setInt("Weekly_Tournament_TotalRuns", 120);
  Prefs::setInt("WCurrentMatchRunsSET", 31);
  gm->isPlayingWeekly_Tournament = true;
  coins(4999);
  enter(G::TERMS, G::REWARDHALL);
  EXPECT_TRUE(drewText("151"));
  tap(kPlay.x, kPlay.y);
  EXPECT_EQ(G::REWARDHALL, GameStates::currentState);
  EXPECT_TRUE(gm->isInsufficientBal);
  step(3);
  EXPECT_TRUE(drewText("You Need To Have Mininum 5000 Coins To Play Weekly Tournament"));
  const float risen = gm->PlateOffset;
  EXPECT_GT(risen, 0);
  tap(kPlay.x, kPlay.y);  // the moving banner is not restarted
  // A restart would drop the offset back to its beginning, so a value still above the earlier one
  // shows the banner kept rising through the tap.
  EXPECT_GT(gm->PlateOffset, risen);

  coins(5000);
  tap(kPlay.x, kPlay.y);
  EXPECT_EQ(G::WEEKLY_TOURNAMENT, GameStates::currentState);
}

TEST_F(WeeklyLeagueTest, HallOfFameBackAndItsPlayButtonDependOnWhereItWasOpened) {
  // Coming from the terms, back skips them and goes to the main menu; coming from the settings, it
  // returns to the settings.
  enter(G::TERMS, G::REWARDHALL);
  pressBack();  // the back key presses the screen's own back button
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);

  enter(G::SETTINGS, G::REWARDHALL);
  tap(kHallBack.x, kHallBack.y);
  EXPECT_EQ(G::SETTINGS, GameStates::currentState);

  // Opened from the pause menu the hall has no play button, so a tournament cannot be started from
  // there.
  enter(G::PAUSE_MENU, G::REWARDHALL);
  EXPECT_FALSE(drewTexture("BTN_OK_NORMAL"));
  enter(G::MAIN_MENU, G::REWARDHALL);
  EXPECT_TRUE(drewTexture("BTN_OK_NORMAL"));
}

TEST_F(WeeklyLeagueTest, WeeklyLaunchTakesTheFeeAndWritesItsBattingOnlyMatch) {
  coins(5000);
  gm->DataPrefix = "W";
  // With 10 held before the launch, 60 are held after it.
  gm->Weekly_Total_PowerUp = 10;
  // The other modes' flags are all raised first, so finding them false afterwards shows that the
  // launcher clears them.
  gm->isPlayingTournament = gm->isPlayingIPL = gm->isFunMode = true;
  WeeklyScreens(*gm).Weekly_Tournament();  // the launcher's pass, without letting the match scene load
  EXPECT_EQ(G::INGAME, GameStates::currentState);
  EXPECT_EQ(0, gm->Total_Coins);
  EXPECT_EQ(0, Prefs::getInt("Initial_coin"));
  EXPECT_EQ(60, gm->Weekly_Total_PowerUp);
  EXPECT_EQ(500, gm->OverLimit);
  EXPECT_EQ(5, gm->OverIndex);
  EXPECT_EQ(0, gm->playerTeamIndex);
  EXPECT_EQ(1, gm->opponentTeamIndex);
  EXPECT_EQ(11u, gm->PlayerTeam.size());
  EXPECT_FALSE(gm->isPlayingTournament || gm->isPlayingIPL || gm->isFunMode);
  EXPECT_EQ("W", Prefs::getString("DataPrefix"));
  const std::pair<const char*, int> keys[] = {{"WisBattingOnly", 1}, {"WisBowlingOnly", 0}, {"WisBattingBowling", 0},
                                              {"WisPlayerBatting", 1}, {"WGroundIndex", 2}};
  // The default of -1 makes a key that was never written fail, even where the expected value is 0.
  for (auto [key, value] : keys) EXPECT_EQ(value, Prefs::getInt(key, -1)) << key;
  // The weekly match stores no number of overs, unlike the league launch, which stores 20.
  EXPECT_FALSE(Prefs::hasKey("WTotalOversToPlay"));
}

TEST_F(WeeklyLeagueTest, LeagueLaunchWritesItsTwentyOverMatchAndPowerUps) {
  coins(700);
  gm->DataPrefix = "IPL";
  gm->isPlayingWeekly_Tournament = gm->isPlayingQuickChallenges = true;
  LeagueScreens(*gm).Ipl_Tournament();
  EXPECT_EQ(G::INGAME, GameStates::currentState);
  // Unlike the weekly launch, the league takes no fee, so the 700 coins stay.
  EXPECT_EQ(700, Prefs::getInt("Initial_coin"));
  EXPECT_TRUE(gm->isPlayingIPL);
  EXPECT_FALSE(gm->isPlayingWeekly_Tournament || gm->isPlayingQuickChallenges);
  EXPECT_EQ(4, gm->OverLimit);
  EXPECT_EQ(30, gm->IPL_Total_PowerUp);
  const std::pair<const char*, int> keys[] = {{"IPLisBattingOnly", 1}, {"IPLisBowlingOnly", 0},
                                              {"IPLisBattingBowling", 0}, {"IPLisPlayerBatting", 1},
                                              {"IPLGroundIndex", 1}, {"IPLTotalOversToPlay", 20},
                                              {"IPLTotal_PowerUp", 30}};
  for (auto [key, value] : keys) EXPECT_EQ(value, Prefs::getInt(key, -1)) << key;
}

TEST_F(WeeklyLeagueTest, LeagueDetailsNextNeedsTheTickAndItsLeaderboardWaitEnds) {
  // Cleared first so that the tap on Next below is known to be made without the tick.
  gm->isAcceptedTerms_T20 = false;
  enter(G::MAIN_MENU, G::COMPETITION_DETAILS_SCREEN);
  tap(kNext.x, kNext.y);
  EXPECT_EQ(G::COMPETITION_DETAILS_SCREEN, GameStates::currentState);
  tap(kLeagueTick.x, kLeagueTick.y);
  EXPECT_TRUE(gm->isAcceptedTerms_T20);

  Prefs::setString("isPlayedCurrentT20", "yes");
  tap(kNext.x, kNext.y);
  EXPECT_EQ("no", Prefs::getString("Registered"));
  EXPECT_EQ(1, gm->runningRoutineCount());  // the wait for the league's group
  LeagueScreens(*gm).LoadLeaderBoard();                    // a second request replaces it
  EXPECT_EQ(1, gm->runningRoutineCount());
  // One second past the limit: with no group ever arriving, the wait has to give up by itself.
  seconds(GameManager::kLeaderBoardWaitSeconds + 1);
  EXPECT_EQ(0, gm->runningRoutineCount());

  // With a group selected and its teams already filled in, the wait ends within two steps instead
  // of running to its limit.
  GameManager::SelectedGroup = 2;
  GameManager::groupTeams[2] = {"A", "B"};
  LeagueScreens(*gm).LoadLeaderBoard();
  step(2);
  EXPECT_EQ(0, gm->runningRoutineCount());
  // These are static and outlive the fixture, so a group left here would end the leaderboard wait
  // early in a later test.
  GameManager::groupTeams.clear();
  GameManager::SelectedGroup = 0;
}

TEST_F(WeeklyLeagueTest, LeagueDetailsOpenedElsewhereShowOnlyItsBackground) {
  enter(G::SETTINGS, G::COMPETITION_DETAILS_SCREEN);
  EXPECT_FALSE(drewTexture("BTN_OK_NORMAL"));
  EXPECT_FALSE(drewTexture("BTN_TERMS_NORMAL"));
  // The back key is ignored here, while in the hall of fame it presses the on-screen back button.
  pressBack();
  EXPECT_EQ(G::COMPETITION_DETAILS_SCREEN, GameStates::currentState);
  tap(kLeagueBack.x, kLeagueBack.y);
  EXPECT_EQ(G::SETTINGS, GameStates::currentState);
}

TEST_F(WeeklyLeagueTest, RowUnderATouchCountsFromTheListTopAndStopsAtTheLastRow) {
  gm->numRows_T20_5000Runs = 10;
  gm->rowSize_T20_5000Runs = {100, 30};
  gm->windowMargin_T20_5000Runs = {0, 200};
  gm->listMargin_T20_5000Runs = {0, 20};
  // The list begins 200 + 20 = 220 pixels below the top of the screen, the window margin plus the
  // list margin. Touches are measured from the bottom, so a smaller y is further down the list.
  const float top = static_cast<float>(eng::Screen::height()) - 220;  // pixels from the bottom
  EXPECT_EQ(0, LeagueScreens(*gm).TouchToRowIndex_T20_5000Runs(0, top));
  EXPECT_EQ(0, LeagueScreens(*gm).TouchToRowIndex_T20_5000Runs(0, top - 29));
  EXPECT_EQ(1, LeagueScreens(*gm).TouchToRowIndex_T20_5000Runs(0, top - 30));
  // Scrolled by 60 with rows 30 high, two rows have passed the top, so the same touch now gives
  // row 2.
  gm->scrollPosition_T20_5000Runs.y = 60;
  EXPECT_EQ(2, LeagueScreens(*gm).TouchToRowIndex_T20_5000Runs(0, top));
  // A touch far below the list is held at the number of rows, 10.
  EXPECT_EQ(10, LeagueScreens(*gm).TouchToRowIndex_T20_5000Runs(0, -100000));
  // The row height is zero here and cannot serve as a divisor; the answer must still be 0.
  gm->rowSize_T20_Season_Winner = {};  // a list without rows
  gm->numRows_T20_Season_Winner = 0;
  EXPECT_EQ(0, LeagueScreens(*gm).TouchToRowIndex_T20_Season_Winner(0, top));
}

}  // namespace

}  // namespace weekly_league_test
