// The game-service adapters: gating by sign-in, sign-in flags and reporting,
// the leaderboard submit on change, and the id table.
#include "services/game_social_adapter.h"
#include "services/gpgs_adapter.h"
#include "services/gpgs_ids.h"
#include "services_fixture.h"

namespace {

// Runs the social adapter against a recording game service and checks which calls get through.
// Tests place the objects, set the service's sign-in state, act on the adapter and then read the
// recorded calls. The adapter reaches the service through a GPGSAdapter binding, so both must be
// present before anything arrives. restart() drops the installed service along with the objects,
// which is why loops over several cases install and place everything again for each case.
class GameServiceTest : public ServicesTest {
 protected:
  // The service is installed before any object exists, so a test that places its adapters straight
  // away finds it there. After a restart() the test must call useGames() itself.
  void SetUp() override {
    ServicesTest::SetUp();
    useGames();
  }
  // Places the binding and its mediator before the social adapter, then runs one frame; by the
  // time it returns, the service has been activated once. Tests that want the adapter without a
  // binding make it directly instead.
  GameSocialAdapter* placed() {
    make<GPGSAdapter>("GPGSAdapter");
    make<GPGSMediator>("GPGSMediator");
    auto* social = make<GameSocialAdapter>("GameSocialAdapter");
    frames(1);
    return social;
  }
  // Leaves out "activate", which comes from placing the objects and not from the call under test,
  // so expected lists name just what the test provoked.
  std::vector<std::string> callNames() const {
    std::vector<std::string> out;
    for (const auto& c : games().calls())
      if (c.name != "activate") out.push_back(c.name);
    return out;
  }
};

// Runs six calls in two states, twelve cases in all. Signed out, a call must leave no record;
// signed in, it must make exactly the one service call in its row, so Logout gives {"signOut"} and
// nothing more.
TEST_F(GameServiceTest, EveryCallButSignInIsGatedOnTheSignedInState) {
  struct Call {
    const char* name;
    std::function<void(GameSocialAdapter&)> run;
    const char* reaches;  // the service call it makes when signed in
  } calls[] = {
      {"Logout", [](GameSocialAdapter& s) { s.Logout(); }, "signOut"},
      {"ShowLeaderboardsUI", [](GameSocialAdapter& s) { s.ShowLeaderboardsUI(); }, "showLeaderboardUI"},
      {"ShowLeaderboardUI", [](GameSocialAdapter& s) { s.ShowLeaderboardUI("lb"); }, "showLeaderboardUI"},
      {"SubmitLeaderboardScore", [](GameSocialAdapter& s) { s.SubmitLeaderboardScore("lb", 12); }, "reportScore"},
      {"ShowAchievementsUI", [](GameSocialAdapter& s) { s.ShowAchievementsUI(); }, "showAchievementsUI"},
      {"UnlockAchievement", [](GameSocialAdapter& s) { s.UnlockAchievement("ach"); }, "reportProgress"},
  };
  for (bool signedIn : {false, true}) {
    for (const auto& c : calls) {
      SCOPED_TRACE(std::string(c.name) + (signedIn ? " signed in" : " signed out"));
      // A fresh service for each case keeps the calls of the case before out of callNames().
      restart();
      useGames();
      GameSocialAdapter* social = placed();
      // Activation does not wait for a sign-in: it has already happened before the state is set
      // below.
      EXPECT_EQ(games().count("activate"), 1);
      games().setAuthenticated(signedIn);
      EXPECT_EQ(social->Authenicated(), signedIn);
      c.run(*social);
      EXPECT_EQ(callNames(), signedIn ? std::vector<std::string>{c.reaches} : std::vector<std::string>{});
    }
  }
  // The default leaderboard is set whatever the state.
  restart();
  useGames();
  placed()->SetDefaultLeaderboardForUI("lb");
  EXPECT_EQ(games().count("setDefaultLeaderboardForUI"), 1);
}

// Takes away one link at a time: first the binding, then the service. In both halves Login must do
// nothing harmful and the adapter must report signed out.
TEST_F(GameServiceTest, NoBindingOrNoServiceBehavesAsSignedOut) {
  auto* social = make<GameSocialAdapter>("GameSocialAdapter");  // no binding placed
  // The service itself says signed in, so the false answer below can come only from the absent
  // binding.
  games().setAuthenticated(true);
  EXPECT_FALSE(social->Authenicated());
  social->UnlockAchievement("ach");
  social->Login(true, true);
  // Uses the raw call list and not callNames(), because without a binding even "activate" must not
  // appear.
  EXPECT_TRUE(games().calls().empty());

  restart();  // a binding but no service installed
  GameSocialAdapter* lone = placed();
  lone->Login(true, true);
  lone->SubmitLeaderboardScore("lb", 5);
  EXPECT_FALSE(lone->Authenicated());
}

// Login's two flags ask for the leaderboard and the achievements screens once the answer is in. A
// successful sign-in also reports the score, flags or not. With both flags set and a failed
// sign-in, the leaderboard stays shut but the achievements call is still made. A player already
// signed in causes no calls, not even "authenticate".
TEST_F(GameServiceTest, SignInFlags) {
  struct Case {
    bool signedIn, signInResult, leaderboard, achievements;
    std::vector<std::string> after;  // service calls after the sign-in answer
  } cases[] = {
      {false, true, false, false, {"authenticate", "reportScore"}},
      {false, false, false, false, {"authenticate"}},
      {false, true, true, true, {"authenticate", "reportScore", "showLeaderboardUI", "showAchievementsUI"}},
      {false, false, true, true, {"authenticate", "showAchievementsUI"}},
      {true, true, true, true, {}},  // already signed in: nothing opens
  };
  for (const auto& c : cases) {
    restart();
    useGames();
    GameSocialAdapter* social = placed();
    games().setAuthenticated(c.signedIn);
    games().setSignInResult(c.signInResult);
    social->Login(c.leaderboard, c.achievements);
    // The answer to the sign-in is handled in later frames, so the calls that follow it are read
    // after two of them.
    frames(2);
    EXPECT_EQ(callNames(), c.after) << c.signedIn << c.signInResult << c.leaderboard << c.achievements;
  }
}

// Achievements unlocked on the device are stored as prefs named by AchievementIcons, and a sign-in
// sends those set to 1. The icon index is also the row in the id table: 13 gives
// achievement_wicket_hungry and 19 gives achievement_wicket_greedy, reported in that order.
TEST_F(GameServiceTest, ASignInReportsTheRunsAndEveryLocallyUnlockedAchievement) {
  GameManager* gm = makeGameManager(0);
  gm->Total_Runs = 1235;
  eng::Prefs::setInt(gm->AchievementIcons[13], 1);  // THE_DESOLATOR
  eng::Prefs::setInt(gm->AchievementIcons[19], 1);  // WICKET_MASTER
  // A stored 0 counts as locked and must not add a third report.
  eng::Prefs::setInt(gm->AchievementIcons[2], 0);
  // Just one of the two has a configured id; the other shows the fallback to the constant's own
  // name.
  eng::Settings::setMapForTests("game_service_achievement_ids", {{"achievement_wicket_hungry", "CgkI-hungry"}});
  GameSocialAdapter* social = placed();
  // An unlock made while signed out is dropped, not held for later: the count of two progress
  // reports below would be three if it were replayed.
  social->UnlockAchievement("lost-while-signed-out");
  social->Login(false, false);
  frames(2);
  const auto scores = games().callsNamed("reportScore");
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].value, 1235);
  EXPECT_EQ(scores[0].id, GPGSIds::leaderboard_global_runs());
  const auto progress = games().callsNamed("reportProgress");
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_EQ(progress[0].id, "CgkI-hungry");
  EXPECT_EQ(progress[1].id, "achievement_wicket_greedy");
  EXPECT_EQ(progress[0].value, 100.0);
}

// Thirteen submits give three reports: the first 1235, the first 1240, and 1240 again for another
// board. A change of board counts as a change even when the score is equal.
TEST_F(GameServiceTest, ALeaderboardScoreGoesOutOnlyWhenItChanges) {
  GameSocialAdapter* social = placed();
  games().setAuthenticated(true);
  for (int pass = 0; pass < 10; ++pass) social->SubmitLeaderboardScore("runs", 1235);  // one screen's GUI passes
  social->SubmitLeaderboardScore("runs", 1240);
  social->SubmitLeaderboardScore("runs", 1240);
  social->SubmitLeaderboardScore("other", 1240);
  const auto scores = games().callsNamed("reportScore");
  ASSERT_EQ(scores.size(), 3u);
  EXPECT_EQ(scores[0].value, 1235);
  EXPECT_EQ(scores[1].value, 1240);
  EXPECT_EQ(scores[2].id, "other");
}

TEST_F(GameServiceTest, InstanceCreatesItsObjectOnce) {
  EXPECT_EQ(eng::GameObject::find("GameSocialAdapter"), nullptr);
  GameSocialAdapter* a = GameSocialAdapter::Instance();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->gameObject().name(), "GameSocialAdapter");
  EXPECT_EQ(GameSocialAdapter::Instance(), a);
  EXPECT_EQ(eng::findObjectsOfType<GameSocialAdapter>().size(), 1u);
  EXPECT_EQ(make<GameSocialAdapter>("GameSocialAdapter"), nullptr);  // a later copy removes itself
}

// The row number is the achievement's index, used for names and ids alike, so moving a row would
// report the wrong achievement.
TEST(GPGSIdsTable, TheTwentySixRows) {
  const std::pair<const char*, const char*> rows[26] = {
      {"SERIAL_HITTER", "achievement_triplet"},
      {"BOUNDARY_BLASTER", "achievement_boundary_lover"},
      {"POWER_HITTER", "achievement_sexy_hitter"},
      {"THUNDER_BLADE", "achievement_superwoman"},
      {"BALL_BLASTER", "achievement_rolling_balls"},
      {"GOLDEN_OVER_BAT", "achievement_running_successfully"},
      {"QUICK_HITTER", "achievement_charged"},
      {"RAISE_TO_BAT", "achievement_no_mercy"},
      {"RUN_MACHINE", "achievement_ms_speedy"},
      {"MASTER_BLASTER", "achievement_fast_and_furious"},
      {"LITTLE_MASTER", "achievement_run_machine"},
      {"BLADE_MASTER", "achievement_the_run_collector"},
      {"GOD_OF_CRICKET", "achievement_the_champion"},
      {"THE_DESOLATOR", "achievement_wicket_hungry"},
      {"BATSMEN_DILEMMA", "achievement_hatrick"},
      {"BATSMEN_NIGHTMARE", "achievement_ball_wizard"},
      {"THE_WRECKING_BALL", "achievement_the_slinga"},
      {"MASTER_OF_THE_BALL", "achievement_wicket_machine"},
      {"WICKET_SLAYER", "achievement_wicket_century"},
      {"WICKET_MASTER", "achievement_wicket_greedy"},
      {"THE_GOLDEN_HAND", "achievement_no_stopping"},
      {"RAISE_TO_BALL", "achievement_bowled_by_a_maiden"},
      {"THE_BOWL_NATOR", "achievement_maiden_lover"},
      {"DOT_KING", "achievement_maiden_triplet"},
      {"GOLDEN_OVER_BALL", "achievement_demolisher"},
      {"NUKER", "achievement_deadly_strike"},
  };
  // A plain TEST has no fixture to clear the settings, so it resets them here and again at the
  // end.
  eng::Settings::reset();
  // Configures only the last row, so rows 0 to 24 must fall back to their constant names while row
  // 25 gives the configured id.
  eng::Settings::setMapForTests(GPGSIds::kAchievementsSetting, {{"achievement_deadly_strike", "CgkI-nuker"}});
  eng::Settings::setForTests(GPGSIds::kLeaderboardSetting, "CgkI-runs");
  const auto ids = GPGSIds::AchievementIds();
  for (int n = 0; n < 26; ++n) {
    EXPECT_STREQ(GPGSIds::achievementMemberName(n), rows[n].first) << n;
    EXPECT_STREQ(GPGSIds::achievementConstantName(n), rows[n].second) << n;
    EXPECT_EQ(ids[static_cast<size_t>(n)], n == 25 ? "CgkI-nuker" : rows[n].second) << n;
  }
  EXPECT_EQ(GPGSIds::achievement_deadly_strike(), "CgkI-nuker");
  EXPECT_EQ(GPGSIds::leaderboard_global_runs(), "CgkI-runs");
  EXPECT_EQ(GPGSIds::AchievementId(26), "");  // NONE has no id
  eng::Settings::reset();
}

}  // namespace
