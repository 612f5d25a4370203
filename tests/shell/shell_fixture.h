#pragma once
// A headless engine with one shell object and a preferences store on a fresh
// file, plus the two match scenes (counting how often each is built).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "framework/game_states.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/device/application.h"
#include "platform/prefs/prefs_store.h"
#include "shell/framework_calls.h"
#include "shell/game_manager.h"
#include "tests/harness/scratch_dir.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::get().resetForTests();
    GameStates::resetForTests();
    GameManager::current.reset();
    GameManager::_instance.reset();
    GameManager::isPop = false;
    // The store and whatever else the game saves go to a folder of the test's own.
    dataDir_ = test_harness::makeScratchDir("shell_test");
    eng::Application::setPersistentDataPath(dataDir_.string());
    path_ = (dataDir_ / "prefs.sqlite").string();
    eng::prefs().close();
    eng::prefs().deleteAll();
    ASSERT_TRUE(eng::prefs().open(path_));
    createShell();
  }

  // As a new run: the store saved, closed and read back from its file (open
  // replaces what was in memory), the scenes and objects gone, a new shell object.
  void restart() {
    eng::prefs().close();
    eng::Engine::get().resetForTests();
    GameStates::resetForTests();
    GameManager::current.reset();
    GameManager::_instance.reset();
    ASSERT_TRUE(eng::prefs().open(path_));
    createShell();
  }

  void TearDown() override {
    eng::prefs().close();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  // Runs one frame so requested scene loads happen.
  void step() { eng::Engine::get().frame(1.0 / 60); }

  // The built-in tables and profile, as at start.
  void boot() { gm->setGameData(); }

  GameManager* gm = nullptr;
  std::map<std::string, int> sceneBuilds;

 private:
  void createShell() {
    for (const char* scene : {"InGame", "FunGame", "MainMenu"})
      eng::SceneManager::registerScene(scene, [this, scene](eng::Scene&) { ++sceneBuilds[scene]; });
    auto* go = eng::GameObject::create("GameManager");
    eng::dontDestroyOnLoad(go);
    gm = go->addComponent<GameManager>();
    ASSERT_NE(gm, nullptr);
  }

  std::filesystem::path dataDir_;
  std::string path_;
};
