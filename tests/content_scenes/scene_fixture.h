#pragma once
// A match scene (or a ground) loaded headless with physics and animation, on
// the generated asset folder.
#include <string>

#include "content/game_scenes.h"
#include "platform/core/scene.h"
#include "tests/boot/runner_frame.h"
#include "tests/framework/framework_fixture.h"

class SceneTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    runner_.attach();
    content::registerGameScenes();
  }
  void TearDown() override {
    runner_.detach();
    FrameworkTest::TearDown();
  }
  void load(const std::string& scene) {
    eng::SceneManager::loadScene(scene);
    step(2);  // built at the end of the first frame, started in the second
  }

  RunnerFrame runner_;
};
