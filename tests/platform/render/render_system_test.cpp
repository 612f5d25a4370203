/*
 * Checks which cameras and objects reach a frame, in what order, and with which mesh, material,
 * texture and colour. The tests build a scene, step a frame and look up draws by object name,
 * sometimes narrowed by camera or kind. Changes show up only in the record of a later frame, so
 * each change is followed by another frames() call before the next look. The last test swaps in
 * the headless renderer, which leaves the record empty.
 */
#include <gtest/gtest.h>

#include "platform/render/blur_effect.h"
#include "platform/render/material.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"
#include "platform/resources/texture.h"
#include "render_fixture.h"

namespace eng {
namespace {

using RenderSystemTest = RenderTest;

// One white pixel is enough, because the tests compare textures by name or pointer.
std::shared_ptr<Texture> texture(const std::string& name) {
  return Texture::create(name, 1, 1, {255, 255, 255, 255});
}

// The null renderer has no image to read back, though it still records the draws that the other
// tests look up.
TEST_F(RenderSystemTest, NullRendererDrawsNoPixels) {
  EXPECT_FALSE(renderer_->drawsPixels());
  std::vector<unsigned char> px;
  int w = 0, h = 0;
  EXPECT_FALSE(renderer_->readPixels(px, w, h));
}

TEST_F(RenderSystemTest, EnabledCamerasDrawInDepthOrder) {
  // Top is created before Base although it has the higher depth, so creation order alone could not
  // give the expected result.
  camera("Top", {}, 3);
  camera("Base", {}, -1);
  Camera* off = camera("Off", {}, 0);
  Camera* hidden = camera("Hidden", {}, 1);
  off->setEnabled(false);
  hidden->gameObject().setActive(false);
  box("Box");
  frames();
  EXPECT_EQ(drawn().cameraNames(), (std::vector<std::string>{"Base", "Top"}));
  EXPECT_NE(drawn().find("Box", "Base"), nullptr);
  EXPECT_NE(drawn().find("Box", "Top"), nullptr);
  EXPECT_EQ(drawn().find("Box", "Off"), nullptr);

  off->setEnabled(true);
  frames();
  // Off has depth 0 and falls between -1 and 3. Hidden is still missing, because its object is
  // inactive even though the camera itself is enabled.
  EXPECT_EQ(drawn().cameraNames(), (std::vector<std::string>{"Base", "Off", "Top"}));
}

// Draws are recorded per camera, so a visible box without one leaves both lists empty.
TEST_F(RenderSystemTest, NoCameraDrawsNothing) {
  box("Box");
  frames();
  EXPECT_TRUE(drawn().cameras.empty());
  EXPECT_TRUE(drawn().draws.empty());
}

TEST_F(RenderSystemTest, RendererEnabledFlagActiveFlagAndCullingMaskDecide) {
  camera("Cam");
  MeshRenderer* shown = box("Shown");
  MeshRenderer* off = box("Off");
  MeshRenderer* inactive = box("Inactive");
  MeshRenderer* layered = box("Layered");
  off->setEnabled(false);
  inactive->gameObject().setActive(false);
  layered->gameObject().setLayer(9);
  frames();
  EXPECT_NE(drawn().find("Shown"), nullptr);
  EXPECT_NE(drawn().find("Layered"), nullptr);
  EXPECT_EQ(drawn().find("Off"), nullptr);
  EXPECT_EQ(drawn().find("Inactive"), nullptr);

  // Clearing bit 9 hides layer 9 alone. Swapping the enabled flags of the other two boxes in the
  // same step shows that both are read afresh for the next frame.
  Camera::allCameras()[0]->setCullingMask(~(1u << 9));
  off->setEnabled(true);
  shown->setEnabled(false);
  frames();
  EXPECT_EQ(drawn().find("Layered"), nullptr);
  EXPECT_NE(drawn().find("Off"), nullptr);
  EXPECT_EQ(drawn().find("Shown"), nullptr);

  // The object goes at once rather than at the end of a frame, and the pointer off must not be
  // used after this.
  destroyImmediate(&off->gameObject());
  frames();
  EXPECT_EQ(drawn().find("Off"), nullptr);
}

TEST_F(RenderSystemTest, SwappedSkinnedMeshIsWhatGetsDrawn) {
  camera("Cam");
  auto normal = primitives::capsule();
  // The mirrored copy gets its own name, and that name is how the record tells which mesh was
  // drawn.
  auto flipped = normal->mirrored(2, "FlipMesh");
  auto* go = GameObject::create("Batsman");
  auto* skin = go->addComponent<SkinnedMeshRenderer>();
  skin->setSharedMaterial(Material::create("Kit"));
  skin->setSharedMesh(normal);
  frames();
  ASSERT_NE(drawn().find("Batsman"), nullptr);
  EXPECT_EQ(drawn().find("Batsman")->mesh, "Capsule");
  skin->setSharedMesh(flipped);
  frames();
  EXPECT_EQ(drawn().find("Batsman")->mesh, "FlipMesh");
  skin->setSharedMesh(nullptr);
  frames();
  // A renderer without a mesh is left out of the frame, even though it is still enabled and has a
  // material.
  EXPECT_EQ(drawn().find("Batsman"), nullptr);
}

TEST_F(RenderSystemTest, SharedMaterialFromResourcesIsSeenByEveryUser) {
  Resources::registerBuiltin<Material>("Materials/Cricket_Umpire_01",
                                       [] { return Material::create("Cricket_Umpire_01", Color::white()); });
  auto shared = Resources::load<Material>("Materials/Cricket_Umpire_01");
  ASSERT_NE(shared, nullptr);
  // A second load returns the same object instead of running the factory again. Loading that path
  // as a different type gives null.
  EXPECT_EQ(Resources::load<Material>("Materials/Cricket_Umpire_01"), shared);
  EXPECT_EQ(Resources::load<Texture>("Materials/Cricket_Umpire_01"), nullptr);

  camera("Cam");
  box("Umpire", {}, shared);
  box("Double", {}, shared);
  // The texture is set through a fresh load, not through the pointer the boxes were given, to show
  // that both lead to one material.
  Resources::load<Material>("Materials/Cricket_Umpire_01")->setMainTexture(texture("Cricket_Umpire_Weekly"));
  frames();
  EXPECT_EQ(drawn().find("Umpire")->texture, "Cricket_Umpire_Weekly");
  EXPECT_EQ(drawn().find("Double")->texture, "Cricket_Umpire_Weekly");

  shared->setMainTexture(nullptr);
  EXPECT_EQ(shared->mainTexture(), nullptr);
  frames();
  // Losing the texture does not hide the box: it is still found in the record.
  EXPECT_EQ(drawn().find("Umpire")->texture, "");
}

TEST_F(RenderSystemTest, PerRendererMaterialIsACopy) {
  camera("Cam");
  auto shared = Material::create("Fade", Color::white());
  MeshRenderer* a = box("A", {}, shared);
  box("B", {}, shared);
  // The first material() call replaces this renderer's shared material with a copy named "Fade
  // (Instance)". Box B and the original keep their white colour.
  a->material()->setColor({1, 0, 0, 0.5f});
  frames();
  EXPECT_EQ(drawn().find("A")->color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(drawn().find("A")->material, "Fade (Instance)");
  EXPECT_EQ(drawn().find("B")->color, Color::white());
  EXPECT_EQ(shared->color(), Color::white());
  // Calling material() again returns the copy already in place, so earlier changes to it are not
  // lost.
  EXPECT_EQ(a->material(), a->sharedMaterial());  // made once
}

TEST_F(RenderSystemTest, MainTexOffsetAndScaleAreTheMainTexture) {
  auto m = Material::create("Scroll", Color::white(), texture("Patch"));
  EXPECT_EQ(m->mainTextureOffset(), (Vec2{0, 0}));
  EXPECT_EQ(m->mainTextureScale(), (Vec2{1, 1}));
  // Writing by the name "_MainTex" must reach the main texture's values, and the later write
  // through the main texture setter must be readable by that name.
  m->setTextureOffset("_MainTex", {0.25f, -0.5f});
  m->setTextureScale("_MainTex", {2, 3});
  EXPECT_EQ(m->mainTextureOffset(), (Vec2{0.25f, -0.5f}));
  EXPECT_EQ(m->mainTextureScale(), (Vec2{2, 3}));
  m->setMainTextureOffset({0.75f, 0});
  EXPECT_EQ(m->getTextureOffset("_MainTex"), (Vec2{0.75f, 0}));
  // Other names are kept apart from the main texture.
  m->setTextureOffset("_DetailTex", {9, 9});
  EXPECT_EQ(m->mainTextureOffset(), (Vec2{0.75f, 0}));
  // Only an offset was set under this name, so its scale keeps the default of 1 by 1 and it has no
  // texture.
  EXPECT_EQ(m->getTextureScale("_DetailTex"), (Vec2{1, 1}));
  EXPECT_EQ(m->getTexture("_DetailTex"), nullptr);
  EXPECT_EQ(m->mainTexture()->name(), "Patch");
  // A copy carries them and changes apart.
  auto copy = m->clone();
  // The copy has offset (0.75, 0) from the original, but setting its scale to (5, 5) leaves the
  // original at (2, 3).
  copy->setMainTextureScale({5, 5});
  EXPECT_EQ(copy->mainTextureOffset(), (Vec2{0.75f, 0}));
  EXPECT_EQ(m->mainTextureScale(), (Vec2{2, 3}));
}

TEST_F(RenderSystemTest, SkyIsDrawnOnlyBySkyboxCameras) {
  RenderSettings::setSkybox(RenderSettings::makeGradientSky(Color::blue(), Color::white(), Color::gray()));
  // SkyCam keeps its default clear flags, which are therefore the ones that draw the sky.
  camera("SkyCam", {}, 0);
  Camera* solid = camera("SolidCam", {}, 1);
  solid->setClearFlags(CameraClearFlags::SolidColor);
  frames();
  int skies = 0;
  for (const auto& d : drawn().draws)
    if (d.kind == RenderKind::Sky) {
      ++skies;
      EXPECT_EQ(d.camera, "SkyCam");
    }
  // Two cameras are drawn but only one sky, so the sky belongs to a camera's pass and not to the
  // frame as a whole.
  EXPECT_EQ(skies, 1);
  RenderSettings::setSkybox(nullptr);
  frames();
  for (const auto& d : drawn().draws) EXPECT_NE(d.kind, RenderKind::Sky);
}

TEST_F(RenderSystemTest, BlobShadowsBlurAndTextAreRecorded) {
  Camera* cam = camera("Cam");
  auto* blur = cam->gameObject().addComponent<BlurEffect>();
  MeshRenderer* ball = box("Ball", {0, 2, 0});
  ball->setBlobShadow(true, 0.5f);
  auto* label = GameObject::create("Value")->addComponent<TextMesh>();
  label->setText("+4");
  label->setColor(Color::yellow());
  frames();
  // The shadow is recorded under the name of the object that casts it, so the kind is needed to
  // tell it from the box itself.
  EXPECT_NE(drawn().find("Ball", RenderKind::Shadow), nullptr);
  ASSERT_NE(drawn().find("Value", RenderKind::Text), nullptr);
  EXPECT_EQ(drawn().find("Value", RenderKind::Text)->text, "+4");
  EXPECT_EQ(drawn().find("Value", RenderKind::Text)->color, Color::yellow());
  // Blur is a mark on the camera's record and not a draw of its own.
  EXPECT_TRUE(drawn().cameras[0].blurred);
  blur->setEnabled(false);
  ball->setBlobShadow(false);
  frames();
  EXPECT_FALSE(drawn().cameras[0].blurred);
  EXPECT_EQ(drawn().find("Ball", RenderKind::Shadow), nullptr);
}

// A headless run prepares nothing for drawing, while its trails and
// particles move on as in a window.
TEST_F(RenderSystemTest, TheHeadlessRendererPreparesNothingButEffectsMoveOn) {
  // The engine must let go of the old renderer before the assignment below destroys it.
  Engine::get().removeSubsystem(renderer_.get());
  renderer_ = RenderSystem::createHeadless();
  Engine::get().addSubsystem(renderer_.get());
  EXPECT_FALSE(renderer_->preparesDraws());
  camera("Cam");
  box("Box")->setBlobShadow(true);
  auto* trail = GameObject::create("Ball")->addComponent<TrailRenderer>();
  trail->setTime(1);
  trail->setMinVertexDistance(0.05f);
  auto* sparks = GameObject::create("Sparks")->addComponent<ParticleEmitter>();
  sparks->setEmit(false);
  sparks->setEnergy(0.2f, 0.2f);
  sparks->burst(5);
  for (int i = 0; i < 4; ++i) {
    trail->transform().translate({1, 0, 0}, Space::World);
    frames();
  }
  // The box, its shadow, the trail and the sparks would all be candidates for drawing here, so
  // empty lists show that the headless renderer skipped the work.
  EXPECT_TRUE(drawn().cameras.empty());
  EXPECT_TRUE(drawn().draws.empty());
  EXPECT_EQ(renderer_->stats().drawCalls, 0);
  EXPECT_EQ(renderer_->stats().meshesDrawn, 0);
  // Four moves with a frame after each give four points, and at 0.07 s none has reached the 1 s
  // limit.
  EXPECT_EQ(trail->points().size(), 4u);
  frames(12);  // past the sparks' 0.2 s
  // Together with the four frames above this makes 16, or 0.27 s of game time.
  EXPECT_EQ(sparks->particleCount(), 0);
}

}  // namespace
}  // namespace eng
