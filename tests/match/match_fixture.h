#pragma once
// A match controller on its own object beside a booted shell, on a fresh
// data folder. Rule tests set the counters and call the rules directly; no
// frame is stepped unless a test asks, so the start step does not run.
#include <string>

#include "match/in_gamecontroller.h"
#include "platform/core/random.h"
#include "shell/game_manager.h"
#include "tests/boot/boot_fixture.h"

class MatchTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    eng::Random::seed(7);
    shell = bootShell();
    shell->DataPrefix = "Q";
    shell->isQuickMatch = true;
    eng::Prefs::setString("DataPrefix", "Q");
    match = newMatch();
  }

  void TearDown() override {
    InGamecontroller::InGamecontrollerOnStateChanged.clear();
    InGamecontroller::_instance.reset();
    BootTest::TearDown();
  }

  InGamecontroller* newMatch() {
    auto* m = eng::GameObject::create("InGamecontroller")->addComponent<InGamecontroller>();
    m->DataPrefix = "Q";
    return m;
  }

  GameManager* shell = nullptr;
  InGamecontroller* match = nullptr;
};
