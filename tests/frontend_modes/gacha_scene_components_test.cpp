// The spin-to-win scene's small parts: the sprite-sheet cell for a time, the
// music muted by the sound switch, the firework gone after five seconds.
#include "menus/gacha_scene_components.h"
#include "platform/audio/audio_source.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "tests/framework/framework_fixture.h"

namespace {

// Each test adds one component to a fresh game object and reads the effect from the engine side:
// the material's offset and scale, the audio source's mute, or whether the object can still be
// found by name. No menu or game state takes part. The sheet test passes in its own time, while
// the firework test lets the fixture's clock run.
class GachaPartsTest : public FrameworkTest {};

TEST_F(GachaPartsTest, SheetStepShowsTheCellOfTheFrameTopRowFirst) {
  auto* go = eng::GameObject::create("SPRITE_REEL");
  go->addComponent<eng::MeshRenderer>()->setMaterial(eng::Material::create("Reel"));
  auto* sheet = go->addComponent<GachaSpinAnimation>();
  sheet->numberOfFrames = 8;
  sheet->numberOfColumns = 4;
  sheet->numberOfRows = 2;
  struct Case {
    int startFrame;
    float t;
    float x, y;
  };
  // At ten frames a second, start 2 and t 0.25 give frame 2 + 2 = 4. With four columns that is
  // column 0 of the second row, so x is 0 and y is 0. The top row has y 0.5 because texture
  // offsets count from the bottom.
  const Case cases[] = {
      {0, 0.0f, 0.0f, 0.5f},  {0, 0.15f, 0.25f, 0.5f}, {0, 0.35f, 0.75f, 0.5f},
      {0, 0.45f, 0.0f, 0.0f}, {0, 0.75f, 0.75f, 0.0f}, {0, 0.85f, 0.0f, 0.5f},  // wraps after 8 frames
      {2, 0.0f, 0.5f, 0.5f},  {2, 0.25f, 0.0f, 0.0f},
  };
  const auto& material = go->getComponent<eng::Renderer>()->material();
  for (const Case& c : cases) {
    sheet->StartFrame = c.startFrame;
    sheet->showFrameAt(c.t);
    SCOPED_TRACE(testing::Message() << "start " << c.startFrame << " t " << c.t);
    EXPECT_FLOAT_EQ(c.x, material->mainTextureOffset().x);
    EXPECT_FLOAT_EQ(c.y, material->mainTextureOffset().y);
    EXPECT_FLOAT_EQ(0.25f, material->mainTextureScale().x);
    EXPECT_FLOAT_EQ(0.5f, material->mainTextureScale().y);
  }
}

TEST_F(GachaPartsTest, MusicIsMutedWhileTheSoundSwitchIsOffAndWhenDisabled) {
  for (int off : {0, 1}) {
    // Stored before the component is added, because the mute is checked straight after with no
    // step between.
    eng::Prefs::setInt("soundON", off);  // stored inverted: 1 is off
    auto* go = eng::GameObject::create("BGSound");
    auto* source = go->addComponent<eng::AudioSource>();
    source->setClip(eng::AudioClip::create("music", 8000, 1, std::vector<int16_t>(8000, 0)));
    auto* music = go->addComponent<GachaSoundManager>();
    EXPECT_EQ(off == 1, source->mute());
    // Muting must not stop the clip; it plays on silently.
    EXPECT_TRUE(source->isPlaying());
    music->setEnabled(false);
    EXPECT_TRUE(source->mute());
    eng::destroy(go);
    step();
  }
}

TEST_F(GachaPartsTest, FireworkRemovesItselfFiveSecondsAfterItStarts) {
  auto* go = eng::GameObject::create("Firework");
  go->addComponent<FireWorkDestroy>();
  // This step starts the component; the two waits then end at 4.8 and 5.2 seconds, either side of
  // the five.
  step();
  seconds(4.8);
  EXPECT_NE(nullptr, eng::GameObject::find("Firework"));
  seconds(0.4);
  EXPECT_EQ(nullptr, eng::GameObject::find("Firework"));
}

}  // namespace
