#include "platform/resources/asset_releaser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"

namespace eng {
namespace {

// What a scene object keeps of the assets it uses (a renderer its mesh and texture).
struct Holder : Behaviour {
  std::vector<std::shared_ptr<Texture>> assets;
};

std::shared_ptr<Texture> load(const std::string& name) { return Resources::load<Texture>("Test/" + name); }

// A scene whose one object holds the named assets.
void registerHolding(const std::string& scene, std::vector<std::string> names) {
  SceneManager::registerScene(scene, [names](Scene&) {
    auto* holder = GameObject::create("holder")->addComponent<Holder>();
    for (const auto& n : names) holder->assets.push_back(load(n));
  });
}

class AssetReleaserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::get().resetForTests();
    Resources::resetForTests();
    for (const char* n : {"Pitch", "Crowd", "Menu", "Shared", "Backdrop"})
      Resources::registerBuiltin<Texture>(std::string("Test/") + n,
                                          [n] { return Texture::create(n, 1, 1, {0, 0, 0, 255}); });
    registerHolding("Match", {"Pitch", "Crowd", "Shared"});
    registerHolding("Menu", {"Menu", "Shared"});
    registerHolding("Ground", {"Backdrop"});
    releaser_ = std::make_unique<AssetReleaser>();  // after the reset, which clears the scene events
    Engine::get().addSubsystem(releaser_.get());
  }
  void TearDown() override {
    releaser_.reset();
    Engine::get().resetForTests();
    Resources::resetForTests();
  }
  void loadNow(const std::string& scene) {
    SceneManager::loadScene(scene);
    Engine::get().frame(1.0 / 60.0);
  }

  std::unique_ptr<AssetReleaser> releaser_;
};

TEST_F(AssetReleaserTest, LeavingASceneUnloadsWhatOnlyItHeldAndKeepsWhatTheNextUses) {
  loadNow("Match");
  std::weak_ptr<Texture> pitch = load("Pitch"), crowd = load("Crowd");
  const Texture* shared = load("Shared").get();
  ASSERT_EQ(Resources::cachedCount(), 3u);

  LogCapture log;
  loadNow("Menu");
  EXPECT_TRUE(pitch.expired()) << "the match's pitch is gone with the match";
  EXPECT_TRUE(crowd.expired());
  EXPECT_EQ(load("Shared").get(), shared) << "what the menu shares with the match is not loaded again";
  EXPECT_EQ(Resources::cachedCount(), 2u);  // Menu, Shared
  ASSERT_EQ(log.count("Scene Match left: 2 unused assets unloaded"), 1u);
  const std::string& line = log.lines().back().text;
  EXPECT_NE(line.find(", resident "), std::string::npos) << line;
  EXPECT_EQ(log.lines().back().level, LogLevel::Info);
}

TEST_F(AssetReleaserTest, AnAdditiveLoadOrAQuietFrameReleasesNothing) {
  loadNow("Menu");
  // A picture the menu showed and let go of stays cached while the scene stays.
  std::weak_ptr<Texture> pitch = load("Pitch");
  LogCapture log;
  SceneManager::loadSceneAsync("Ground", true);
  for (int i = 0; i < 3; ++i) Engine::get().frame(1.0 / 60.0);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_FALSE(pitch.expired());
  EXPECT_FALSE(log.contains(" left: "));

  // Both go in one single load and the line names them; the match takes
  // the cached pitch over instead of loading it again.
  loadNow("Match");
  EXPECT_EQ(log.count("Scene Menu, Ground left: 2 unused assets unloaded"), 1u);  // Menu, Backdrop
  EXPECT_FALSE(pitch.expired());
  EXPECT_EQ(Resources::cachedCount(), 3u);  // Pitch, Crowd, Shared
}

}  // namespace
}  // namespace eng
