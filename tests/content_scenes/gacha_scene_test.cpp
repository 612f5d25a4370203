// The spin-to-win scene holds the machine's objects with their components and
// scene values: the face, the reel's sprite sheet, the lamps, the music and
// the manager's styles and firework template.
#include "content/main_menu_3d.h"
#include "menus/gacha_manager.h"
#include "menus/gacha_scene_components.h"
#include "platform/audio/audio_source.h"
#include "platform/render/renderer.h"
#include "tests/content_scenes/scene_fixture.h"

namespace {

class GachaScene : public SceneTest {};

TEST_F(GachaScene, HoldsTheMachineAndItsValues) {
  load(content::kGachaScene);
  for (const char* name : {"TEX_BG", "left_Eye", "right_Eye", "Mouth", "SPRITE_REEL"}) {
    auto* go = eng::GameObject::find(name);
    ASSERT_TRUE(go) << name;
    EXPECT_TRUE(go->getComponent<eng::Renderer>()) << name;
  }
  auto* reel = eng::GameObject::find("SPRITE_REEL")->getComponent<GachaSpinAnimation>();
  ASSERT_TRUE(reel);
  EXPECT_EQ(reel->numberOfFrames, 8);
  EXPECT_EQ(eng::findObjectsOfType<LightAnimation>().size(), 8u);
  auto* gm = eng::findObjectOfType<GachaManager>();
  ASSERT_TRUE(gm);
  EXPECT_TRUE(gm->Fire_Work) << "the firework template is registered";
  EXPECT_TRUE(gm->BGSound && gm->BGSound->getComponent<eng::AudioSource>() && gm->BGSound->getComponent<GachaSoundManager>());
  EXPECT_TRUE(gm->SpinBtn.normal.background && gm->BTN_BACK.normal.background);
  EXPECT_EQ(gm->myFont.fontSize, 60);
}

}  // namespace
