// From the first scene to the main menu, on a fresh and on a used store.
#include <vector>

#include "boot_fixture.h"
#include "content/consent_panel.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/net/fake_web_client.h"
#include "platform/net/web_client.h"
#include "platform/settings/settings.h"
#include "shell/start_up.h"

namespace {

using eng::Prefs;

// Index of the first log line from `from` on holding text, or -1.
int lineOf(const eng::LogCapture& log, const std::string& text, size_t from = 0) {
  for (size_t i = from; i < log.lines().size(); ++i)
    if (log.lines()[i].text.find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

class BootFlowTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    for (const char* t : {"TEX_TRIBUTE_BG", "TEX_MENU_BG", "BTN_QUICK_MATCH_NORMAL"}) addTexture(t);
  }
};

TEST_F(BootFlowTest, FreshInstallShowsConsentThenTributeThenMainMenu) {
  eng::LogCapture log;
  bootFromFirstScene();
  EXPECT_TRUE(drewText(ConsentPanel::kTitleText));
  EXPECT_TRUE(drewText("Accept"));
  EXPECT_EQ(nullptr, GameManager::SharedInstance()) << "no shell before consent";

  // The accept button covers the canvas point (480, 470).
  tap(480, 470);
  EXPECT_EQ(1, Prefs::getInt("consent"));
  step(3);
  EXPECT_FALSE(drewText(ConsentPanel::kTitleText));
  ASSERT_NE(nullptr, GameManager::SharedInstance());
  EXPECT_EQ(GAME_STATE::TRIBUTE_SCREEN, GameStates::currentState);
  EXPECT_TRUE(drewTexture("TEX_TRIBUTE_BG"));

  seconds(4.8);
  EXPECT_EQ(GAME_STATE::TRIBUTE_SCREEN, GameStates::currentState);
  seconds(0.4);
  EXPECT_EQ(GAME_STATE::MAIN_MENU, GameStates::currentState);
  step(2);
  EXPECT_TRUE(drewTexture("TEX_MENU_BG"));
  EXPECT_TRUE(drewTexture("BTN_QUICK_MATCH_NORMAL"));

  const int tribute = lineOf(log, "Currrent State TRIBUTE_SCREEN");
  ASSERT_GE(tribute, 0);
  // (The first-run reset switches to the menu once before the tribute screen.)
  EXPECT_GT(lineOf(log, "Currrent State MAIN_MENU", static_cast<size_t>(tribute)), tribute);
  EXPECT_EQ(eng::LogLevel::Error, log.lines()[static_cast<size_t>(tribute)].level);

  // The first-run profile.
  GameManager* gm = GameManager::SharedInstance();
  EXPECT_EQ(4000, Prefs::getInt("Initial_coin"));
  EXPECT_EQ(4000, gm->Total_Coins);
  EXPECT_EQ(1, gm->Total_level);
  EXPECT_EQ(1, Prefs::getInt("RuleTheNation"));
  EXPECT_EQ(1, Prefs::getInt("01"));
  EXPECT_EQ(1, Prefs::getInt("UniqueSessionAnalytics"));
  EXPECT_EQ(1, Prefs::getInt("FirstTimeSplash"));
  EXPECT_EQ("true", Prefs::getString("Bat0"));
  // yyyyMMddHHmmss, the device id, the launch count.
  EXPECT_EQ(14 + 32 + 1u, gm->UniquesessionId.size());
  EXPECT_EQ('1', gm->UniquesessionId.back());

  // Kept in the file: a kill now loses none of it.
  eng::PrefsStore file;
  ASSERT_TRUE(file.open(storePath()));
  EXPECT_EQ(1, file.getInt("consent"));
  EXPECT_EQ(1, file.getInt("UniqueSessionAnalytics"));
  EXPECT_EQ(4000, file.getInt("Initial_coin"));
}

TEST_F(BootFlowTest, SecondRunSkipsConsentAndCountsTheLaunch) {
  bootFromFirstScene();
  tap(480, 470);
  seconds(6);
  ASSERT_EQ(GAME_STATE::MAIN_MENU, GameStates::currentState);
  Prefs::setInt("Initial_coin", 1234);  // coins earned in the first run

  restart();
  eng::LogCapture log;
  bootFromFirstScene();
  EXPECT_FALSE(drewText(ConsentPanel::kTitleText));
  ASSERT_NE(nullptr, GameManager::SharedInstance());
  EXPECT_EQ(GAME_STATE::TRIBUTE_SCREEN, GameStates::currentState);
  EXPECT_EQ(2, Prefs::getInt("UniqueSessionAnalytics"));
  EXPECT_EQ('2', GameManager::SharedInstance()->UniquesessionId.back());
  EXPECT_EQ(1234, GameManager::SharedInstance()->Total_Coins) << "no second first-run profile";
  seconds(5.2);
  EXPECT_EQ(GAME_STATE::MAIN_MENU, GameStates::currentState);
}

// The back key does nothing on the consent panel: no question opens, the
// panel stays, Accept still goes on, and the press is not kept for the main
// menu (which would ask whether to leave).
TEST_F(BootFlowTest, BackKeyDoesNothingOnTheConsentPanel) {
  bootFromFirstScene();
  pressBack();
  step(2);
  EXPECT_TRUE(drewText(ConsentPanel::kTitleText));
  EXPECT_FALSE(eng::Application::quitRequested());
  EXPECT_EQ(nullptr, GameManager::SharedInstance());
  tap(480, 470);  // Accept
  EXPECT_EQ(1, Prefs::getInt("consent"));
  seconds(6);  // the tribute screen, then the main menu
  ASSERT_EQ(GAME_STATE::MAIN_MENU, GameStates::currentState);
  EXPECT_FALSE(drewText("Do you want to exit \n\n   from the game ? "));
}

TEST_F(BootFlowTest, QuitLeavesConsentUnsetAndPrivacyOpensTheConfiguredPage) {
  eng::Settings::setForTests("privacy_page_url", "https://example.org/privacy");
  bootFromFirstScene();
  tap(ConsentPanel::kPrivacy.center().x, ConsentPanel::kPrivacy.center().y);
  ASSERT_EQ(1u, eng::Application::openedUrls().size());
  EXPECT_EQ("https://example.org/privacy", eng::Application::openedUrls()[0]);

  tap(ConsentPanel::kQuit.center().x, ConsentPanel::kQuit.center().y);
  EXPECT_TRUE(eng::Application::quitRequested());
  EXPECT_EQ(0, Prefs::getInt("consent"));
  eng::Settings::reset();
}

TEST_F(BootFlowTest, ConsentGateByStoredValue) {
  struct Case {
    bool stored;
    int value;
    bool panelShown;
  };
  for (const Case c : std::vector<Case>{{false, 0, true}, {true, 0, true}, {true, -1, true}, {true, 1, false},
                                        {true, 5, false}}) {
    restart();
    eng::prefs().deleteAll();
    if (c.stored) Prefs::setInt("consent", c.value);
    bootFromFirstScene();
    EXPECT_EQ(c.panelShown, drewText(ConsentPanel::kTitleText)) << "consent " << c.value;
    EXPECT_EQ(!c.panelShown, GameManager::SharedInstance() != nullptr) << "consent " << c.value;
  }
}

TEST_F(BootFlowTest, LaunchEventsFollowTwelveSecondsAfterTheBoot) {
  // The shell's stop of all its steps at the 5 s switch leaves them running.
  eng::FakeWebClient web;
  eng::Web::setClient(&web);
  eng::Engine::get().addSubsystem(&web);
  eng::Settings::setForTests("analytics_service_base_url", "https://analytics.test");
  eng::Settings::setForTests("analytics_api_key", "k");
  auto launchEvents = [&] {
    std::vector<std::string> names;
    for (const auto& sent : web.sent())
      for (const char* name : {"GAMEINSTALL", "GAMELAUNCH"})
        if (sent.url.find("/events") != std::string::npos &&
            sent.bodyText().find(std::string("event_name=") + name) != std::string::npos)
          names.push_back(name);
    return names;
  };

  bootFromFirstScene();
  tap(480, 470);
  seconds(11.5);
  ASSERT_EQ(GAME_STATE::MAIN_MENU, GameStates::currentState);
  EXPECT_TRUE(launchEvents().empty());
  seconds(1);
  EXPECT_EQ((std::vector<std::string>{"GAMEINSTALL", "GAMELAUNCH"}), launchEvents()) << "first launch";

  restart();
  web.clearSent();
  bootFromFirstScene();
  seconds(12.5);
  EXPECT_EQ((std::vector<std::string>{"GAMELAUNCH"}), launchEvents()) << "a later launch";

  eng::Engine::get().resetForTests();
  web.deliver();
  eng::Engine::get().removeSubsystem(&web);
  eng::Web::setClient(nullptr);
  eng::Settings::reset();
}

}  // namespace
