// Skinned meshes: bone weights and bind poses on the mesh, the mesh file,
// the palette the renderer makes from the bones, the CPU skin and the
// bounds it culls with, one draw per sub-mesh, and what the window hands
// to GL for each of those draws.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/render/mesh_file.h"
#include "platform/render/mesh_file_format.h"
#include "platform/render/scene_pass_builder.h"
#include "render_fixture.h"
#include "skinned_tube.h"

namespace eng {
namespace {

using SkinnedMeshTest = RenderTest;

void expectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(SkinnedMesh, WeightsAreCheckedAndNormalised) {
  auto mesh = test::skinnedTube();
  ASSERT_TRUE(mesh->isSkinned());
  auto weights = mesh->boneWeights();
  weights[0].weight = {2, 2, 0, 0};
  EXPECT_TRUE(mesh->setSkin(weights, mesh->bindposes()));
  EXPECT_FLOAT_EQ(mesh->boneWeights()[0].weight[0], 0.5f);

  struct Case {
    const char* what;
    std::vector<BoneWeight> weights;
    size_t bones;
  };
  auto bad = mesh->boneWeights();
  bad[3].bone[1] = 7;
  bad[3].weight[1] = 0.5f;
  auto zero = mesh->boneWeights();
  zero[2].weight = {0, 0, 0, 0};
  auto negative = mesh->boneWeights();
  negative[2].weight = {1, -0.5f, 0, 0};
  auto shortList = mesh->boneWeights();
  shortList.pop_back();
  for (const Case& c : {Case{"a missing bone", bad, 2}, Case{"no weight at all", zero, 2},
                        Case{"a negative weight", negative, 2}, Case{"a vertex without weights", shortList, 2},
                        Case{"too many bones", mesh->boneWeights(), size_t(Mesh::kMaxBones) + 1}}) {
    const unsigned version = mesh->version();
    EXPECT_FALSE(mesh->setSkin(c.weights, std::vector<Mat4>(c.bones, Mat4::identity()))) << c.what;
    EXPECT_EQ(mesh->version(), version) << c.what;
    EXPECT_EQ(mesh->bindposes().size(), 2u) << c.what;
  }
  EXPECT_FALSE(mesh->setSubMeshes({{0, 30}, {30, 30}})) << "past the indices";
  EXPECT_FALSE(mesh->setSubMeshes({{1, 3}})) << "not whole triangles";
  EXPECT_EQ(mesh->subMeshes().size(), 2u);
}

TEST(SkinnedMesh, MirrorKeepsTheSkinAndMirrorsTheBindPoses) {
  auto mesh = test::skinnedTube();
  ASSERT_TRUE(mesh->setSkin(mesh->boneWeights(), {Mat4::translate({0, 0, -2}), Mat4::translate({0, -1, 3})}));
  auto flipped = mesh->mirrored(2, "FlipMesh");
  ASSERT_TRUE(flipped->isSkinned());
  EXPECT_EQ(flipped->boneWeights().size(), mesh->boneWeights().size());
  EXPECT_EQ(flipped->boneWeights()[5].weight, mesh->boneWeights()[5].weight);
  ASSERT_EQ(flipped->subMeshes().size(), 2u);
  EXPECT_EQ(flipped->subMeshes()[1].firstIndex, 24u);
  // A mirrored vertex carried by a mirrored bind pose is the mirror of the original.
  for (int b = 0; b < 2; ++b) {
    const Vec3 p = mesh->bindposes()[b].multiplyPoint3x4(mesh->vertices()[9]);
    const Vec3 q = flipped->bindposes()[b].multiplyPoint3x4(flipped->vertices()[9]);
    expectNear(q, {p.x, p.y, -p.z}, "mirrored bone space");
  }
}

// The bytes of a mesh file for the tube, as the asset generator writes them.
std::vector<uint8_t> fileOf(const Mesh& m) {
  std::vector<uint8_t> out(mesh_file::kMagic, mesh_file::kMagic + 4);
  auto u32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(uint8_t(v >> (8 * k)));
  };
  auto f32 = [&](float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    u32(u);
  };
  for (uint32_t v : {mesh_file::kVersion, uint32_t(m.vertexCount()), uint32_t(m.indices().size()),
                     uint32_t(m.bindposes().size()), uint32_t(m.subMeshes().size())})
    u32(v);
  for (size_t i = 0; i < m.vertexCount(); ++i) {
    for (int k = 0; k < 3; ++k) f32(m.vertices()[i][k]);
    for (int k = 0; k < 3; ++k) f32(m.normals()[i][k]);
    f32(m.uvs()[i].x), f32(m.uvs()[i].y);
    for (uint8_t b : m.boneWeights()[i].bone) out.push_back(b);
    for (float w : m.boneWeights()[i].weight) f32(w);
  }
  for (uint32_t i : m.indices()) u32(i);
  for (const Mat4& b : m.bindposes())
    for (float f : b.m) f32(f);
  for (const SubMesh& s : m.subMeshes()) u32(s.firstIndex), u32(s.indexCount);
  return out;
}

TEST(SkinnedMesh, FileReadsBackWholeAndRejectsDamage) {
  auto tube = test::skinnedTube();
  const auto bytes = fileOf(*tube);
  auto read = meshFromBytes(bytes, "Body");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->name(), "Body");
  EXPECT_EQ(read->vertices(), tube->vertices());
  EXPECT_EQ(read->indices(), tube->indices());
  EXPECT_EQ(read->boneWeights()[4].bone, tube->boneWeights()[4].bone);
  EXPECT_EQ(read->bindposes()[1], tube->bindposes()[1]);
  EXPECT_EQ(read->subMeshes().size(), 2u);

  auto truncated = bytes;
  truncated.resize(bytes.size() - 3);
  auto badIndex = bytes;
  badIndex[mesh_file::kHeaderBytes + tube->vertexCount() * mesh_file::kVertexBytes] = 200;
  auto badMagic = bytes;
  badMagic[0] = 'X';
  auto badBone = bytes;
  badBone[mesh_file::kHeaderBytes + 8 * 4] = 9;  // the first vertex's first bone
  for (const auto& [what, b] : {std::pair{"truncated", truncated}, {"an index past the vertices", badIndex},
                                {"not a mesh file", badMagic}, {"a bone past the bind poses", badBone},
                                {"empty", std::vector<uint8_t>{}}}) {
    LogCapture log;
    EXPECT_FALSE(meshFromBytes(b, "Body")) << what;
    EXPECT_TRUE(log.contains("Mesh Body")) << what;
  }
}

TEST_F(SkinnedMeshTest, BonesBendTheMeshOnTheCpuAndBoundTheirDraw) {
  camera("Cam");
  auto f = test::tubeFigure("Figure", {0, -1, 0}, test::skinnedTube(), Material::create("Kit"), Material::create("Pads"));
  f.upper->transform().setLocalEulerAngles({0, 0, 90});  // the upper half folds over to -x
  frames();
  std::vector<Vec3> skinned;
  f.renderer->skinVertices(skinned);
  ASSERT_EQ(skinned.size(), 12u);
  expectNear(skinned[0], {-0.5f, -1, -0.5f}, "the lower bone's ring stays");
  // The top ring turns with the upper bone about its pivot at (0, 0, 0).
  expectNear(skinned[9], {-1, 0.5f, -0.5f}, "the upper ring folds over");
  // The middle ring is half way between where the two bones carry it.
  expectNear(skinned[5], {0.5f * (0.5f + 0), 0.5f * (0 + 0.5f), -0.5f}, "the shared ring blends");
  Vec3 lo, hi;
  f.renderer->paletteBounds(lo, hi);
  for (const Vec3& p : skinned)
    for (int k = 0; k < 3; ++k) {
      EXPECT_LE(lo[k], p[k] + 1e-4f);
      EXPECT_GE(hi[k], p[k] - 1e-4f);
    }

  // Drawn: one draw per sub-mesh, each with its material and the palette.
  EXPECT_EQ(renderer_->stats().drawCalls, 2);
  EXPECT_EQ(renderer_->stats().triangles, 16);
  ASSERT_NE(drawn().find("Figure"), nullptr);

  // Culled by where its bones are, not by where its own object is.
  auto* holder = GameObject::create("Holder");  // at the origin, in view
  auto* r = holder->addComponent<SkinnedMeshRenderer>();
  r->setSharedMesh(f.renderer->sharedMesh());
  r->setSharedMaterial(f.renderer->sharedMaterial());
  r->setBones({f.lower, f.upper});
  f.renderer->setEnabled(false);
  f.upper->transform().setLocalEulerAngles({});
  f.lower->transform().setPosition({0, 0, -50});  // behind the camera
  frames();
  EXPECT_EQ(drawn().find("Holder"), nullptr);
  f.lower->transform().setPosition({});
  holder->transform().setPosition({0, 0, -50});
  frames();
  EXPECT_NE(drawn().find("Holder"), nullptr);
}

TEST_F(SkinnedMeshTest, FiguresOfOneMeshAreDrawnEachWithItsOwnPalette) {
  camera("Cam", {0, 0, -20});
  auto mesh = test::skinnedTube();
  auto kit = Material::create("Kit"), pads = Material::create("Pads");
  for (int i = 0; i < 4; ++i) test::tubeFigure("Figure", {float(i) * 2 - 3, 0, 0}, mesh, kit, pads);
  auto rigid = test::tubeFigure("Rigid", {0, 3, 0}, mesh, kit, pads);
  rigid.renderer->setBones({});  // no bones: drawn as a plain mesh at its object
  frames();
  EXPECT_EQ(renderer_->stats().drawCalls, 4 * 2 + 1);
  EXPECT_EQ(renderer_->stats().meshesDrawn, 5);
}

// The window's back-end short of GL: what it would upload for each camera.
class PreparedPass : public RenderBackend {
 public:
  bool drawsPixels() const override { return false; }
  void drawCamera(const CameraPass& pass) override { builder.build(pass); }
  ScenePassBuilder builder;
};

TEST_F(SkinnedMeshTest, WindowDrawsUploadEachFiguresOwnPaletteWithEachSubMeshsMaterial) {
  auto backend = std::make_unique<PreparedPass>();
  PreparedPass& prepared = *backend;
  Engine::get().removeSubsystem(renderer_.get());
  renderer_ = std::make_unique<RenderSystem>(std::move(backend));
  Engine::get().addSubsystem(renderer_.get());
  camera("Cam", {0, 0, -20});
  auto mesh = test::skinnedTube();
  auto kit = Material::create("Kit", {1, 0, 0, 1}), pads = Material::create("Pads", {0, 0, 1, 1});
  std::vector<test::TubeFigure> figures;
  for (int i = 0; i < 3; ++i) {
    figures.push_back(test::tubeFigure("Figure", {float(i) * 2 - 2, 0, 0}, mesh, kit, pads));
    figures.back().upper->transform().setLocalEulerAngles({float(i) * 30, 0, 0});  // each bent its own way
  }
  box("Crate", {0, 4, 0}, kit);
  frames();

  const auto& draws = prepared.builder.opaqueDraws();
  ASSERT_EQ(draws.size(), 3u * 2 + 1);
  for (size_t f = 0; f < figures.size(); ++f) {
    const auto& palette = figures[f].renderer->palette();
    ASSERT_EQ(palette.size(), 2u);
    for (size_t s = 0; s < 2; ++s) {
      const SceneMeshDraw& d = draws[f * 2 + s];
      SCOPED_TRACE(testing::Message() << "figure " << f << ", sub-mesh " << s);
      ASSERT_EQ(d.boneCount, 2u);
      EXPECT_EQ(std::memcmp(d.bones, palette.data(), sizeof(Mat4) * 2), 0);
      EXPECT_EQ(d.color.b, s == 0 ? 0.0f : 1.0f);
      EXPECT_EQ(d.firstIndex, s * 24);
      EXPECT_EQ(d.indexCount, 24u);
    }
  }
  EXPECT_NE(std::memcmp(draws[0].bones, draws[2].bones, sizeof(Mat4) * 2), 0);
  const SceneMeshDraw& crate = draws.back();
  EXPECT_EQ(crate.bones, nullptr);
  EXPECT_EQ(crate.indexCount, crate.mesh->indices().size());  // the whole mesh
}

}  // namespace
}  // namespace eng
