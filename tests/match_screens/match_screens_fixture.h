#pragma once
// The booted shell with two squads of eleven, a match controller (on an
// inactive object, so its match start never runs), an Achievement object and
// the game service stand-in, signed in. Tests set the score by hand and
// drive the screens with taps.
#include <memory>
#include <string>
#include <vector>

#include "framework/game_states.h"
#include "match/achievement.h"
#include "match/in_gamecontroller.h"
#include "match/sub_challenges_unlock.h"
#include "platform/core/random.h"
#include "platform/net/fake_web_client.h"
#include "platform/net/web_client.h"
#include "platform/settings/settings.h"
#include "platform/vendor/fake_game_service.h"
#include "platform/vendor/vendors.h"
#include "services/analytics_check.h"
#include "services/game_social_adapter.h"
#include "services/gpgs_adapter.h"
#include "shell/match_launch.h"
#include "shell/player_details.h"
#include "tests/boot/boot_fixture.h"

class MatchScreensTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    eng::Resources::setAssetRoot(std::string(ENG_BINARY_DIR) + "/assets");  // the generated pictures
    eng::Vendors::setGameService(&games_);
    eng::Engine::get().addSubsystem(&games_.frameHook());
    games_.setAuthenticated(true);
    gm = bootShell();
    gm->PlayerTeam = squad("P");
    gm->OpponentTeam = squad("O");
    gm->DataPrefix = "Q";
    gm->isQuickMatch = true;
    gm->myOrangeColor = {1, 0.5f, 0, 1};
    gm->myGrayColor = {0.5f, 0.5f, 0.5f, 1};
    gm->myYellowColor = {1, 1, 0, 1};
    eng::GameObject::create("GPGSAdapter")->addComponent<GPGSAdapter>();
    eng::GameObject::create("GPGSMediator")->addComponent<GPGSMediator>();
    eng::GameObject::create("GameSocialAdapter")->addComponent<GameSocialAdapter>();
    eng::GameObject* holder = eng::GameObject::create("InGameController");
    holder->setActive(false);
    match = holder->addComponent<InGamecontroller>();
    InGamecontroller::_instance = match;
    InGamecontroller::CurrentStarCount = 0;  // a static: the last test's stars would stay
    match->DataPrefix = "Q";
    achievement = eng::GameObject::create("Achievement")->addComponent<Achievement>();
    step();
    games_.clearCalls();
  }

  void TearDown() override {
    InGamecontroller::_instance.reset();
    Achievement::_instance.reset();
    SubChallenges_Unlock::_instance.reset();
    BootTest::TearDown();
    eng::Engine::get().removeSubsystem(&games_.frameHook());
    eng::Vendors::reset();
  }

  // The squads of two real teams (INDIA against the fifth) and the screens'
  // colours, as the pictures of the screens show them.
  void useRealTeams() {
    gm->playerTeamIndex = 0;
    gm->opponentTeamIndex = 4;
    gm->PlayerTeam = MatchLaunch(*gm).GetTeamInfo(0);
    gm->OpponentTeam = MatchLaunch(*gm).GetTeamInfo(4);
    gm->myOrangeColor = {1, 0.6f, 0.1f, 1};
    gm->myGrayColor = {0.35f, 0.35f, 0.4f, 1};
  }

  // Eleven players: all bat right-handed; 0..5 bowl nothing, 6..10 bowl
  // fast, medium, spin, fast, spin.
  static Squad squad(const std::string& prefix) {
    Squad s;
    for (int i = 0; i < 11; ++i) {
      auto p = std::make_shared<Player_Details>();
      p->PlayerId = i;
      p->Name = prefix + std::to_string(i);
      static constexpr BOWLER_TYPE kinds[5] = {BOWLER_TYPE::FAST_BOWLER, BOWLER_TYPE::MEDIUM_FAST_BOWLER,
                                               BOWLER_TYPE::SPIN_BOWLER, BOWLER_TYPE::FAST_BOWLER,
                                               BOWLER_TYPE::SPIN_BOWLER};
      p->BowlerBowlingType = i < 6 ? BOWLER_TYPE::NONE : kinds[i - 6];
      s.push_back(p);
    }
    return s;
  }

  void playerBats(bool on) {
    eng::Prefs::setInt(gm->DataPrefix + "isPlayerBatting", on ? 1 : 0);
    match->isPlayerBatting = on;
  }

  // Shows a screen and runs a frame of it.
  void show(GAME_STATE s) {
    GameStates::SetCurrent_State_TO(s);
    step();
  }

  int reports(const std::string& name) const { return games_.count(name); }

  eng::FakeGameService games_;
  GameManager* gm = nullptr;
  InGamecontroller* match = nullptr;
  Achievement* achievement = nullptr;
};

// The analytics service as the screens reach it while this lives: an address
// and key set, consent given, a web client that keeps what is sent.
class AnalyticsPeer {
 public:
  AnalyticsPeer() {
    eng::Settings::setForTests("analytics_service_base_url", "https://analytics.example.test");
    eng::Settings::setForTests("analytics_api_key", "k3y");
    eng::Prefs::setInt("consent", 1);
    eng::Web::setClient(&web_);
    eng::GameObject::create("AnalyticsCheck")->addComponent<AnalyticsCheck>();
  }
  ~AnalyticsPeer() {
    eng::Web::setClient(nullptr);
    eng::Settings::reset();
  }
  AnalyticsPeer(const AnalyticsPeer&) = delete;
  AnalyticsPeer& operator=(const AnalyticsPeer&) = delete;

  // The bodies of the events of that name sent so far, in order.
  std::vector<std::string> sent(const std::string& event) const {
    std::vector<std::string> out;
    for (const auto& request : web_.sent())
      if (request.bodyText().find("event_name=" + event) != std::string::npos) out.push_back(request.bodyText());
    return out;
  }

 private:
  eng::FakeWebClient web_;
};
