// The screen registry: the transition steps and their order.
#include <string>
#include <vector>

#include "framework/game_states.h"
#include "framework/images.h"
#include "match/in_gamecontroller.h"
#include "tests/framework/framework_fixture.h"

using eng::Prefs;

// Switches screens through GameStates::SetCurrent_State_TO and checks what each switch leaves
// behind: the logged line, previousState and currentState, the handler in _currentState, an
// emptied texture cache, one preference and the match events. Handlers go in through
// RegisterStates before the switch, which stores the handler without calling it; the tests call it
// themselves. All of this is static state of GameStates and Images, so the tests read it, and
// sometimes set it, directly.
class GameStatesTest : public FrameworkTest {};

TEST_F(GameStatesTest, TransitionLogsUpdatesFieldsAndEmptiesTheTextureCache) {
  addTexture("BTN_PLAY_NORMAL");
  int ran = 0;
  GameStates::RegisterStates(GAME_STATE::TRK_LOGO, [&] { ++ran; });
  GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  ASSERT_TRUE(Images::getTexture(IMAGE_TYPE::BTN_PLAY_NORMAL));
  ASSERT_FALSE(Images::imageCache().empty());

  // Capturing starts after the switch to MAIN_MENU, so the single line expected below can only
  // come from the next switch.
  eng::LogCapture log;
  // The raw number must reach the handler registered under the name TRK_LOGO, so renumbering the
  // enum breaks this test.
  GameStates::SetCurrent_State_TO(static_cast<GAME_STATE>(31));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Error);
  EXPECT_EQ(log.lines()[0].text, "Currrent State TRK_LOGO");
  EXPECT_EQ(GameStates::previousState, GAME_STATE::MAIN_MENU);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::TRK_LOGO);
  ASSERT_TRUE(GameStates::_currentState);
  GameStates::_currentState();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(Images::imageCache().empty());

  // Re-entering the same screen runs every step again.
  Images::getTexture(IMAGE_TYPE::BTN_PLAY_NORMAL);
  GameStates::SetCurrent_State_TO(GAME_STATE::TRK_LOGO);
  EXPECT_EQ(log.count("Currrent State TRK_LOGO"), 2u);
  // previousState is overwritten even when the screen stays the same, so MAIN_MENU is no longer
  // remembered here.
  EXPECT_EQ(GameStates::previousState, GAME_STATE::TRK_LOGO);
  EXPECT_TRUE(Images::imageCache().empty());
}

TEST_F(GameStatesTest, FirstRegistrationWinsAndAnUnregisteredStateHasNoHandler) {
  std::string which;
  GameStates::RegisterStates(GAME_STATE::STORE, [&] { which = "first"; });
  GameStates::RegisterStates(GAME_STATE::STORE, [&] { which = "second"; });
  GameStates::SetCurrent_State_TO(GAME_STATE::STORE);
  GameStates::_currentState();
  EXPECT_EQ(which, "first");

  GameStates::SetCurrent_State_TO(GAME_STATE::T20_FIXTURE_SCREEN);
  // The STORE handler is not left in place. _currentState becomes empty, so code that calls it has
  // to test it first.
  EXPECT_FALSE(GameStates::_currentState);
  EXPECT_EQ(GameStates::previousState, GAME_STATE::STORE);
}

TEST_F(GameStatesTest, LeagueResumeFlagIsClearedOnlyWhenLeavingTheMainMenu) {
  struct Case {
    GAME_STATE from, to;
    const char* playedT20;
    bool cleared;
  };
  // The reset needs both conditions: MAIN_MENU is being left and the string is "yes". The target
  // does not matter, since MAIN_MENU to MAIN_MENU clears too.
  const Case cases[] = {
      {GAME_STATE::MAIN_MENU, GAME_STATE::SETTINGS, "yes", true},
      {GAME_STATE::MAIN_MENU, GAME_STATE::MAIN_MENU, "yes", true},
      {GAME_STATE::SETTINGS, GAME_STATE::MAIN_MENU, "yes", false},
      {GAME_STATE::MAIN_MENU, GAME_STATE::STORE, "no", false},
      {GAME_STATE::MAIN_MENU, GAME_STATE::STORE, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(toString(c.from)) + " -> " + toString(c.to) + " played=" + c.playedT20);
    // Assigned directly, so the starting screen is set without running a switch and its side
    // effects.
    GameStates::currentState = c.from;
    Prefs::setString("isPlayedCurrentT20", c.playedT20);
    // 7 is a marker: if it survives, the switch left the preference alone; 0 means it was cleared.
    Prefs::setInt("IPLisShowGameSaveDataPopup", 7);
    GameStates::SetCurrent_State_TO(c.to);
    EXPECT_EQ(Prefs::getInt("IPLisShowGameSaveDataPopup"), c.cleared ? 0 : 7);
  }
}

TEST_F(GameStatesTest, SelectionScreensHandTheMatchOnWhileTheOldScreenIsCurrent) {
  struct Seen {
    INGAME_STATES to;
    // Read inside the callback, which is how the test sees that the event fires before
    // currentState changes.
    GAME_STATE screenAtCall;
  };
  std::vector<Seen> seen;
  InGamecontroller::InGamecontrollerOnStateChanged.add(
      [&](INGAME_STATES, INGAME_STATES to) { seen.push_back({to, GameStates::currentState}); }, this);

  // No match controller (the main-menu scene): no hand-off, the rest as usual.
  GameStates::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(GameStates::currentState, GAME_STATE::BOWLER_SELECT_SCREEN);

  eng::GameObject::create("Match")->addComponent<InGamecontroller>();
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  GameStates::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
  GameStates::SetCurrent_State_TO(GAME_STATE::BATSMAN_SELECT_SCREEN);
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  // Four switches give two events, because neither switch to INGAME raises one here.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].to, INGAME_STATES::BOWLER_SELECT_SCREEN);
  EXPECT_EQ(seen[0].screenAtCall, GAME_STATE::INGAME);
  EXPECT_EQ(seen[1].to, INGAME_STATES::BATSMAN_SELECT_SCREEN);
  EXPECT_EQ(seen[1].screenAtCall, GAME_STATE::BOWLER_SELECT_SCREEN);
  InGamecontroller::InGamecontrollerOnStateChanged.removeKey(this);
}

TEST_F(GameStatesTest, AdTableAllowsExactlyTheThirteenMenuScreens) {
  const GAME_STATE allowed[] = {GAME_STATE::QUICK_MATCH,     GAME_STATE::TOURNAMENT,       GAME_STATE::HELP,
                                GAME_STATE::SELECT_TEAM,     GAME_STATE::OTHER_SELECTION,  GAME_STATE::STORE,
                                GAME_STATE::ACHIEVEMENTS,    GAME_STATE::LEADERBOARD,      GAME_STATE::SETTINGS,
                                GAME_STATE::REWARDHALL,      GAME_STATE::T20_LEADERBOARD,  GAME_STATE::QUICK_CHALLANGES,
                                GAME_STATE::HIT_N_SCORE_SUB_MENU};
  int count = 0;
  for (int v = 0; v < GAME_STATE_COUNT; ++v) count += GameStates::ShowAds(static_cast<GAME_STATE>(v)) ? 1 : 0;
  // Thirteen hits over the whole enum, together with thirteen distinct names that all pass, leave
  // no room for another allowed screen.
  EXPECT_EQ(count, 13);
  for (GAME_STATE s : allowed) EXPECT_TRUE(GameStates::ShowAds(s)) << toString(s);
}
