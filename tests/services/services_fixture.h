#pragma once
// A headless engine for the services: a clean world, settings, preferences
// (opened in a temporary data folder) and phone bridge per test, and the
// scriptable vendor fakes and web client, installed by the tests that use them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/show_toast.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/device/application.h"
#include "platform/device/phone_bridge.h"
#include "platform/net/fake_web_client.h"
#include "platform/net/web_client.h"
#include "platform/prefs/prefs_store.h"
#include "platform/settings/settings.h"
#include "platform/vendor/fake_ad_network.h"
#include "platform/vendor/fake_game_service.h"
#include "platform/vendor/fake_store.h"
#include "platform/vendor/vendors.h"
#include "services/analytics_check.h"
#include "services/buzzcity_plugin.h"
#include "services/flurry_integration.h"
#include "services/iron_source_video_ads_wrapper.h"
#include "shell/game_manager.h"
#include "tests/harness/scratch_dir.h"

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::get().resetForTests();
    eng::Settings::reset();
    eng::Application::reset();
    eng::PhoneBridge::reset();
    eng::Vendors::reset();
    eng::Web::setClient(nullptr);
    eng::Time::setTimeScale(1);
    dataDir_ = test_harness::makeScratchDir("services_test");
    eng::Application::setPersistentDataPath(dataDir_.string());
    eng::prefs().close();
    eng::prefs().deleteAll();
    eng::prefs().open((dataDir_ / "prefs.sqlite").string());
    eng::PhoneBridge::setClock([] { return eng::Time::realtimeSinceStartup(); });
    IronSourceVideoAdsWrapper::_RewardRecived = nullptr;
    BuzzcityPlugin::NoOfOversDoneSource = nullptr;
    AnalyticsCheck::clock = nullptr;
    AnalyticsCheck::uuidSource = nullptr;
    // Queue files are handled at once, so a test can read them right after.
    AnalyticsCheck::queueOnWorkerThread = false;
  }
  void TearDown() override {
    eng::Engine::get().resetForTests();
    for (auto* s : hooks_) eng::Engine::get().removeSubsystem(s);
    hooks_.clear();
    eng::Vendors::reset();
    eng::Web::setClient(nullptr);
    eng::Time::setTimeScale(1);
    eng::prefs().deleteAll();
    eng::prefs().close();
    eng::Settings::reset();
    eng::Application::reset();
    eng::PhoneBridge::reset();
    IronSourceVideoAdsWrapper::_RewardRecived = nullptr;
    BuzzcityPlugin::NoOfOversDoneSource = nullptr;
    AnalyticsCheck::clock = nullptr;
    AnalyticsCheck::uuidSource = nullptr;
    AnalyticsCheck::queueOnWorkerThread = true;
    std::filesystem::remove_all(dataDir_);
  }

  void hook(eng::FrameSubsystem& s) {
    eng::Engine::get().addSubsystem(&s);
    hooks_.push_back(&s);
  }
  void useAds() {
    eng::Vendors::setAdNetwork(&ads());
    hook(ads().frameHook());
  }
  void useStore() {
    eng::Vendors::setStore(&store());
    hook(store().frameHook());
  }
  void useGames() {
    eng::Vendors::setGameService(&games());
    hook(games().frameHook());
  }
  void useWeb() {
    eng::Web::setClient(&web());
    hook(web());
  }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) eng::Engine::get().frame(1.0 / 60.0);
  }

  template <class T>
  T* make(const std::string& name = "Object") {
    return eng::GameObject::create(name)->addComponent<T>();
  }
  // The shell object as the services see it: its fields only. Disabled, so
  // its own boot never runs (the services are tested without the shell).
  GameManager* makeGameManager(int coins) {
    auto* gm = make<GameManager>("GameManager");
    gm->setEnabled(false);
    eng::Prefs::setInt("Initial_coin", coins);
    gm->Total_Coins = coins;
    return gm;
  }
  // The shell's reward for a watched video: +100 coins, written to the store.
  static void giveReward(bool rewarded) {
    auto* gm = GameManager::SharedInstance();
    if (!rewarded || !gm) return;
    gm->Total_Coins += 100;
    eng::Prefs::setInt("Initial_coin", gm->Total_Coins);
  }
  static std::vector<std::string> toastTexts() {
    std::vector<std::string> out;
    for (const auto& t : eng::PhoneBridge::toasts()) out.push_back(t.text);
    return out;
  }

  // A fresh run for one row of a table: a new world and new fakes.
  void restart() {
    TearDown();
    hooks_.clear();
    ads_ = std::make_unique<eng::FakeAdNetwork>();
    store_ = std::make_unique<eng::FakeStore>();
    games_ = std::make_unique<eng::FakeGameService>();
    web_ = std::make_unique<eng::FakeWebClient>();
    SetUp();
  }

  eng::FakeAdNetwork& ads() const { return *ads_; }
  eng::FakeStore& store() const { return *store_; }
  eng::FakeGameService& games() const { return *games_; }
  eng::FakeWebClient& web() const { return *web_; }

  std::filesystem::path dataDir_;
  // Fakes outlive the components that hold on to them (destroyed in TearDown).
  std::unique_ptr<eng::FakeAdNetwork> ads_ = std::make_unique<eng::FakeAdNetwork>();
  std::unique_ptr<eng::FakeStore> store_ = std::make_unique<eng::FakeStore>();
  std::unique_ptr<eng::FakeGameService> games_ = std::make_unique<eng::FakeGameService>();
  std::unique_ptr<eng::FakeWebClient> web_ = std::make_unique<eng::FakeWebClient>();
  std::vector<eng::FrameSubsystem*> hooks_;
};
