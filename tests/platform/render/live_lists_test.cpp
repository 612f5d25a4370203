// The lists of every renderer and camera keep handles; a headless run never
// walks them, so they must not keep the handles of destroyed ones for ever
// (a long run of matches would grow by every renderer each match made).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "render_fixture.h"

namespace eng {
namespace {

using LiveListsTest = RenderTest;

TEST_F(LiveListsTest, HeadlessRunsKeepAboutOneRoundOfDestroyedRenderersAndCameras) {
  // What a test before may have left: a scene of many at once, then the
  // reset between tests, after which the lists start empty again.
  for (int i = 0; i < 300; ++i) box("Earlier");
  camera("Earlier");
  frames();
  TearDown();
  SetUp();
  Engine::get().removeSubsystem(renderer_.get());
  renderer_ = RenderSystem::createHeadless();
  Engine::get().addSubsystem(renderer_.get());
  constexpr int kRounds = 20, kBoxes = 50;
  // A round is a scene's worth made, run and destroyed, as a match is.
  std::vector<std::weak_ptr<const LifeToken>> gone;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<GameObject*> made{&camera("Cam")->gameObject()};
    for (int i = 0; i < kBoxes; ++i) made.push_back(&box("Box")->gameObject());
    frames(2);
    for (GameObject* go : made) {
      for (Component* c : go->getComponents<Component>()) gone.push_back(c->lifeToken());
      destroy(go);
    }
    frames();
  }
  const auto kept = std::count_if(gone.begin(), gone.end(), [](const auto& w) { return !w.expired(); });
  EXPECT_LE(kept, 2 * (kBoxes + 1)) << "of " << gone.size() << " destroyed components";

  // What is alive is still found, in creation order.
  Camera* cam = camera("Cam");
  MeshRenderer* a = box("A");
  MeshRenderer* b = box("B");
  EXPECT_EQ(Renderer::all(), (std::vector<Renderer*>{a, b}));
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{cam});
  EXPECT_EQ(Camera::main(), nullptr);  // untagged
}

}  // namespace
}  // namespace eng
