#pragma once
// The headless game on a fresh data folder: the game's scenes registered,
// the store opened in a temporary folder, the shell's statics cleared.
// Tests load the first scene (or make a shell object of their own), step
// frames, tap and read the store, the log and what the GUI drew.
#include <filesystem>
#include <string>

#include "content/game_scenes.h"
#include "framework/gui_manager.h"
#include "menus/stadium_rotation.h"
#include "platform/core/scene.h"
#include "shell/game_manager.h"
#include "tests/framework/framework_fixture.h"
#include "tests/harness/scratch_dir.h"

class BootTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    dir_ = test_harness::makeScratchDir("boot_test").string();
    eng::Application::setPersistentDataPath(dir_);
    eng::prefs().open(storePath());
    clearShellStatics();
    content::registerGameScenes();
  }

  void TearDown() override {
    FrameworkTest::TearDown();
    clearShellStatics();
    eng::prefs().close();
    eng::prefs().deleteAll();  // in memory only: the store is closed
    std::filesystem::remove_all(dir_);
  }

  static void clearShellStatics() {
    GameManager::isPop = false;
    GameManager::currentPopUp(POP_TYPE::NONE);
    GameManager::isTryToConnectServer = false;
    GameManager::pushMessage.clear();
    StadiumRotation::IS_MAINMENU_LOADED = false;
    StadiumRotation::IS_STADIUM_LOADING = false;
    GUIManager::OnWelcome.clear();
  }

  std::string storePath() const { return (std::filesystem::path(dir_) / "prefs.sqlite").string(); }

  // A new start of the game on the same data folder: everything in memory
  // goes, the store is saved and read back from its file.
  void restart() {
    eng::Engine::get().resetForTests();
    GameStates::resetForTests();
    gui::resetForTests();
    clearShellStatics();
    eng::prefs().close();
    eng::prefs().open(storePath());
    content::registerGameScenes();
  }

  void bootFromFirstScene() {
    eng::SceneManager::loadScene(content::kFirstScene);
    step(3);
  }

  // A shell object of its own, booted (the tribute screen is up), with its
  // pending steps stopped so nothing switches behind the test's back.
  GameManager* bootShell() {
    auto* gm = eng::GameObject::create("GameManager")->addComponent<GameManager>();
    step();
    gm->stopAllRoutines();
    return gm;
  }

  std::string dir_;
};
