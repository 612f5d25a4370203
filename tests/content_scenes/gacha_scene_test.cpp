// The spin-to-win scene holds the machine's objects with their components and
// scene values: the face, the reel's sprite sheet, the lamps, the music and
// the manager's styles and firework template.
#include "content/gacha_layout.h"
#include "content/main_menu_3d.h"
#include "menus/gacha_manager.h"
#include "menus/gacha_scene_components.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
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

// The face parts show their pictures as painted (white, blended over the
// window, a picture from the start) and stand in the cabinet's window as the
// GUI over them sees the canvas; the backdrop fills the view behind them.
TEST_F(GachaScene, TheFaceStandsInTheCabinetsWindowShowingItsPictures) {
  load(content::kGachaScene);
  auto* cam = eng::Camera::main();
  ASSERT_TRUE(cam);
  const gacha_layout::Rect w = gacha_layout::kWindow;
  for (const char* name : {"left_Eye", "right_Eye", "Mouth", "SPRITE_REEL"}) {
    auto* go = eng::GameObject::find(name);
    const eng::Vec3 p = cam->worldToScreenPoint(go->transform().position());
    const float x = p.x, y = 640 - p.y;  // canvas y runs down
    EXPECT_TRUE(x > w.x && x < w.x + w.w && y > w.y && y < w.y + w.h) << name << " at " << x << ", " << y;
    const auto& m = go->getComponent<eng::Renderer>()->sharedMaterial();
    ASSERT_TRUE(m) << name;
    EXPECT_EQ(eng::Color::white(), m->color()) << name;
    EXPECT_EQ(eng::BlendMode::AlphaBlend, m->blendMode()) << name;
    EXPECT_TRUE(m->mainTexture()) << name;
  }

  auto* bg = eng::GameObject::find("TEX_BG");
  const eng::Vec3 s = bg->transform().lossyScale(), c = bg->transform().position();
  for (float dx : {-5.0f, 5.0f})
    for (float dy : {-5.0f, 5.0f}) {
      const eng::Vec3 corner = cam->worldToScreenPoint({c.x + dx * s.x, c.y + dy * s.z, c.z});
      EXPECT_TRUE((dx < 0 ? corner.x < 0 : corner.x > 960) && (dy < 0 ? corner.y < 0 : corner.y > 640))
          << "backdrop corner " << dx << ", " << dy << " at " << corner.x << ", " << corner.y;
    }
}

}  // namespace
