/*
 * Runs the render side of a frame. onAfterUpdate() advances the particles; onRender() samples the
 * trails, gathers mesh renderers into items, bakes static ones into batches, and then for each
 * camera builds a CameraPass, counts it, records it if asked and hands it to the backend.
 * Gathering must come before batching, and both before buildPass(). countPass() and recordPass()
 * read the visibility lists that the latest buildPass() left behind, so they must run before the
 * next camera's pass is built.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/check.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/insertion_sort.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_settings.h"
#include "platform/render/scene_pass_builder.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"
#include "platform/resources/texture.h"

namespace eng {

// A mesh renderer as drawn this frame.
struct RenderSystem::Item {
  Renderer* renderer;
  const Mesh* mesh;
  const Material* material;
  SkinnedMeshRenderer* skin;  // set when drawn through its bone palette
  Mat4 model;    // drawn placement (a moving body's pose carried on between steps)
  Vec3 lo, hi;   // world bounds
  float normal[9];  // made when first drawn
  bool hasNormal;
  int layer;
  // isStatic is set just for opaque, unskinned meshes while optimize_ is on, so it means "drawn
  // through a batch".
  bool opaque, mirrored, isStatic;
};

// Static meshes of one material and layer, baked into world space.
struct RenderSystem::Batch {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  int layer = 0;
  // Counts the meshes baked in, which lets countPass() report meshes although the batch is a
  // single draw.
  int members = 0;
  Vec3 lo, hi;
};

namespace {

// Inherits the empty frame hooks, so passes are still built, counted and recorded but go no
// further.
class NullBackend : public RenderBackend {
 public:
  bool drawsPixels() const override { return false; }
};

// What the GL back-end does up to its first GL call.
class PrepareBackend : public RenderBackend {
 public:
  bool drawsPixels() const override { return false; }
  void drawCamera(const CameraPass& pass) override {
    // A pass smaller than a pixel is skipped here, and countPass() leaves the same passes out of
    // its draw counts.
    if (pass.pixelRect.width >= 1 && pass.pixelRect.height >= 1) builder_.build(pass);
  }

 private:
  ScenePassBuilder builder_;
};

// The one rule for which mesh a renderer draws: a mesh renderer its mesh, a
// figure its shared mesh; other renderers (trails, particles, 3D text) none.
const Mesh* meshOf(Renderer* r) {
  if (r->kind() == RendererKind::Mesh) return static_cast<MeshRenderer*>(r)->mesh().get();
  if (r->kind() == RendererKind::SkinnedMesh) return static_cast<SkinnedMeshRenderer*>(r)->sharedMesh().get();
  return nullptr;
}

bool drawable(Renderer* r) { return r->isActiveAndEnabled() && !r->gameObject().isDestroying(); }

// The range test comes first because shifting a 32-bit mask by a negative amount or by 32 and more
// is undefined.
bool layerSeen(int layer, const Camera& cam) { return layer >= 0 && layer < 32 && (cam.cullingMask() >> layer) & 1u; }

// The result depends on the order of the values, and the added constant makes even a zero value
// change the key.
uint64_t mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull; }
uint64_t mix(uint64_t h, const void* p) { return mix(h, uint64_t(uintptr_t(p))); }

// The six planes of a view-projection, as (a, b, c, d) with inside >= 0.
struct Frustum {
  float plane[6][4];
  explicit Frustum(const Mat4& vp) {
    for (int i = 0; i < 6; ++i) {
      // Planes come in pairs per axis: i = 3 gives row 1 with sign -1, which is w - y >= 0. The
      // planes aren't normalised, as touches() needs the sign alone.
      const int row = i / 2;
      const float sign = i % 2 ? -1.0f : 1.0f;
      for (int c = 0; c < 4; ++c) plane[i][c] = vp(3, c) + sign * vp(row, c);
    }
  }
  // Conservative: false only when the box lies wholly outside one plane.
  bool touches(const Vec3& lo, const Vec3& hi) const {
    for (const auto& p : plane) {
      // Tests the corner farthest along the plane's normal; if even that one is outside, the whole
      // box is. For plane (-1, 0, 0, 5) and a box starting at x = 6 it takes lo.x and gets -1, so
      // the box is out.
      const float x = p[0] >= 0 ? hi.x : lo.x, y = p[1] >= 0 ? hi.y : lo.y, z = p[2] >= 0 ? hi.z : lo.z;
      if (p[0] * x + p[1] * y + p[2] * z + p[3] < 0) return false;
    }
    return true;
  }
};

// Transforms the centre and sums the absolute contributions of the half extents, giving an
// axis-aligned box that encloses the turned one. A unit box turned 45 degrees about y gets a half
// width of 0.707 instead of 0.5.
void worldBounds(const Mat4& m, const Mesh& mesh, Vec3& lo, Vec3& hi) {
  const Vec3 c = m.multiplyPoint3x4(mesh.boundsCenter());
  const Vec3 e = mesh.boundsSize() * 0.5f;
  Vec3 r;
  for (int i = 0; i < 3; ++i)
    r[i] = std::fabs(m(i, 0)) * e.x + std::fabs(m(i, 1)) * e.y + std::fabs(m(i, 2)) * e.z;
  lo = c - r;
  hi = c + r;
}

// The inverse transpose of the model's 3x3 part up to a positive factor (the
// shader normalises): its cofactors, turned with the sign of the determinant.
void normalMatrix(const Mat4& m, float out[9]) {
  auto a = [&](int r, int c) { return m(r, c); };
  float cof[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // Taking the next two rows and columns cyclically builds the cofactor's sign in, so no
      // separate plus and minus pattern is needed.
      const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
      cof[r][c] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
    }
  // The determinant supplies a sign and is never divided by, so a model flattened to zero
  // thickness yields no infinities.
  const float det = a(0, 0) * cof[0][0] + a(0, 1) * cof[0][1] + a(0, 2) * cof[0][2];
  const float sign = det < 0 ? -1.0f : 1.0f;
  // Written column by column, the layout ensureBatches() relies on when it multiplies normals.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = sign * cof[r][c];
}

// The correction of a moving body the renderer's object is on or under.
const Mat4* drawnCorrection(const std::vector<PhysicsWorld::DrawnPose>& poses, const Transform& t) {
  // Walks up from the object, so the nearest corrected ancestor wins. The binary search needs
  // poses sorted by transform address, and the returned pointer is good just while that vector
  // stays unchanged.
  for (const Transform* q = &t; q; q = q->parent()) {
    auto it = std::lower_bound(poses.begin(), poses.end(), q, [](const PhysicsWorld::DrawnPose& d, const Transform* x) {
      return std::less<>()(d.transform, x);
    });
    if (it != poses.end() && it->transform == q) return &it->correction;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<RenderSystem> RenderSystem::createNull() {
  return std::make_unique<RenderSystem>(std::make_unique<NullBackend>());
}

std::unique_ptr<RenderSystem> RenderSystem::createHeadless() {
  auto r = std::make_unique<RenderSystem>(std::make_unique<NullBackend>());
  // With prepare_ off, onRender() stops after sampling the trails: no items, passes or records are
  // made.
  r->setRecordDraws(false);
  r->prepare_ = false;
  return r;
}

std::unique_ptr<RenderSystem> RenderSystem::createPrepareOnly() {
  // Passes are built in full and run through the ScenePassBuilder, which exercises the CPU work
  // without recording draws.
  auto r = std::make_unique<RenderSystem>(std::make_unique<PrepareBackend>());
  r->setRecordDraws(false);
  return r;
}

std::unique_ptr<RenderSystem> RenderSystem::createGl() {
  auto backend = makeGlBackend();
  // Without a GL backend the caller gets null and must choose another renderer itself.
  if (!backend) return nullptr;
  return std::make_unique<RenderSystem>(std::move(backend));
}

// Recording starts on for backends without pixels. The flag is read through backend_, as the
// parameter has been moved from by then, so backend_ must be declared ahead of recordDraws_ in the
// class.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)), recordDraws_(!backend_->drawsPixels()) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::onAfterUpdate(float deltaTime) {
  Renderer::effects(renderers_);
  // The test is for an active object, not an enabled emitter: a disabled one still has its live
  // particles aged and moved, while simulate() gives it no new ones.
  for (Renderer* r : renderers_)
    if (r->kind() == RendererKind::Particles && r->gameObject().activeInHierarchy())
      static_cast<ParticleEmitter*>(r)->simulate(deltaTime);
  renderers_.clear();
}

// Rebuilds items_ from renderers_ with this frame's placements and bounds, then refreshes
// groupOrder_ if the set has changed. Renderers with no mesh, an empty mesh or a disabled or dying
// object are left out, so later steps can rely on each item having a mesh.
void RenderSystem::gatherItems(const std::vector<PhysicsWorld::DrawnPose>& poses) {
  items_.clear();
  uint64_t groups = 0;
  for (Renderer* r : renderers_) {
    const Mesh* mesh = meshOf(r);
    if (!mesh || mesh->triangleCount() == 0 || !drawable(r)) continue;
    Item it;
    it.renderer = r;
    it.mesh = mesh;
    it.material = r->sharedMaterial().get();
    it.model = r->transform().localToWorldMatrix();
    const Mat4* correction = poses.empty() ? nullptr : drawnCorrection(poses, r->transform());
    // The correction works in world space, so it goes on the left, after the object's own
    // placement.
    if (correction) it.model = *correction * it.model;
    it.skin = nullptr;
    if (r->kind() == RendererKind::SkinnedMesh && static_cast<SkinnedMeshRenderer*>(r)->skins()) {
      it.skin = static_cast<SkinnedMeshRenderer*>(r);
      // The palette needs the correction as well: a skinned draw gets an identity instance, so
      // it.model never reaches it.
      it.skin->updatePalette(correction);
      it.skin->paletteBounds(it.lo, it.hi);
    } else {
      worldBounds(it.model, *mesh, it.lo, it.hi);
    }
    it.hasNormal = false;
    it.layer = r->gameObject().layer();
    it.opaque = !it.material || it.material->blendMode() == BlendMode::Opaque;
    // A negative determinant, such as from a scale of (-1, 1, 1), means the placement turns
    // triangles inside out.
    it.mirrored = it.model.determinant() < 0;
    it.isStatic = optimize_ && r->isStatic() && it.opaque && !it.skin;
    // The key covers what the filter and sort below depend on. The flags take a bit each: a
    // mirrored, opaque, moving mesh without skinning gives 1 + 4 = 5.
    groups = mix(mix(mix(groups, mesh), it.material), uint64_t(it.mirrored) | uint64_t(it.isStatic) << 1 |
                                                          uint64_t(it.opaque) << 2 | uint64_t(it.skin != nullptr) << 3);
    items_.push_back(it);
  }
  // Moving opaque meshes in runs of one mesh and material, for instancing;
  // the order is kept while the set of renderers stays the same.
  groups = mix(groups, uint64_t(items_.size()));
  // groupOrder_ holds indices into items_, not pointers, so it outlives the frame's items; an
  // equal key means the same kinds of item stand at the same indices.
  if (groups != groupKey_) {
    groupKey_ = groups;
    groupOrder_.clear();
    for (uint32_t i = 0; i < items_.size(); ++i)
      if (!items_[i].isStatic && items_[i].opaque && !items_[i].skin) groupOrder_.push_back(i);
    // std::less is used because plain < on unrelated pointers has no guaranteed order. Mirrored
    // placements sort apart since they can't share a draw with the others.
    std::stable_sort(groupOrder_.begin(), groupOrder_.end(), [&](uint32_t a, uint32_t b) {
      const Item& x = items_[a];
      const Item& y = items_[b];
      if (x.mesh != y.mesh) return std::less<>()(x.mesh, y.mesh);
      if (x.material != y.material) return std::less<>()(x.material, y.material);
      return x.mirrored < y.mirrored;
    });
  }
}

// Rebakes the static meshes when their set changes and otherwise keeps last frame's batches. It
// reads items_, so gatherItems() must have run.
void RenderSystem::ensureBatches() {
  uint64_t key = 0;
  int statics = 0;
  for (const Item& it : items_) {
    if (!it.isStatic) continue;
    // Placement isn't part of the key: a static mesh that moves stays drawn where it was baked
    // until something else changes the key. The layer sits in the low 8 bits, below the mesh
    // version.
    key = mix(mix(mix(mix(key, it.renderer), it.mesh), it.material), uint64_t(it.mesh->version()) << 8 | uint64_t(it.layer));
    ++statics;
  }
  if (key == batchKey_ && int(batchOf_.size()) == statics) return;
  batchKey_ = key;
  batches_.clear();
  batchOf_.clear();
  // One batch per material and layer, in the order first met.
  std::vector<std::vector<const Item*>> members;
  for (const Item& it : items_) {
    if (!it.isStatic) continue;
    size_t b = 0;
    while (b < batches_.size() && !(batches_[b].material.get() == it.material && batches_[b].layer == it.layer)) ++b;
    if (b == batches_.size()) {
      Batch nb;
      // Holding the shared pointer keeps the material alive for as long as the batch draws with
      // it.
      nb.material = it.renderer->sharedMaterial();
      nb.layer = it.layer;
      // Starts from the first member's box; an empty box at the origin would stretch the bounds
      // towards it.
      nb.lo = it.lo;
      nb.hi = it.hi;
      batches_.push_back(std::move(nb));
      members.emplace_back();
    }
    members[b].push_back(&it);
    // One entry per static item, in items_ order; buildPass() walks the two in step.
    batchOf_.push_back(uint32_t(b));
  }
  for (size_t b = 0; b < batches_.size(); ++b) {
    Batch& batch = batches_[b];
    std::vector<Vec3> verts, normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    for (const Item* it : members[b]) {
      const Mesh& m = *it->mesh;
      // Taken before this mesh's vertices are added: after a mesh of 24 vertices, the next one's
      // index 0 becomes 24.
      const auto base = static_cast<uint32_t>(verts.size());
      float nm[9];
      normalMatrix(it->model, nm);
      for (size_t i = 0; i < m.vertexCount(); ++i) {
        verts.push_back(it->model.multiplyPoint3x4(m.vertices()[i]));
        const Vec3 n = m.normals()[i];
        // The matrix is right just up to a positive factor, hence the normalising.
        normals.push_back(Vec3{nm[0] * n.x + nm[3] * n.y + nm[6] * n.z, nm[1] * n.x + nm[4] * n.y + nm[7] * n.z,
                               nm[2] * n.x + nm[5] * n.y + nm[8] * n.z}
                              .normalized());
        uvs.push_back(m.uvs()[i]);
      }
      const auto& src = m.indices();
      // Leftover indices that don't make a whole triangle are dropped.
      for (size_t i = 0; i + 2 < src.size(); i += 3) {
        // A mirrored placement turns the winding over; baked, it must be turned back.
        indices.push_back(base + src[i]);
        indices.push_back(base + src[it->mirrored ? i + 2 : i + 1]);
        indices.push_back(base + src[it->mirrored ? i + 1 : i + 2]);
      }
      batch.lo = min(batch.lo, it->lo);
      batch.hi = max(batch.hi, it->hi);
      ++batch.members;
    }
    batch.mesh = Mesh::create("StaticBatch");
    batch.mesh->set(std::move(verts), std::move(normals), std::move(uvs), std::move(indices));
  }
}

// Fills a pass for one camera: resets it, sorts items into visible opaque and transparent ones,
// collects effects, and turns the visible meshes into draws. The pass is reused between cameras,
// so each field and list must be set or emptied here or the previous camera's content would leak
// in.
void RenderSystem::buildPass(Camera& cam, CameraPass& p) {
  p.camera = &cam;
  p.pixelRect = cam.pixelRect();
  p.view = cam.worldToCameraMatrix();
  p.projection = cam.projectionMatrix();
  const Quat q = cam.transform().rotation();
  p.position = cam.transform().position();
  p.right = q * Vec3::right();
  p.up = q * Vec3::up();
  p.forward = q * Vec3::forward();
  p.sky = cam.clearFlags() == CameraClearFlags::Skybox ? RenderSettings::skybox().get() : nullptr;
  for (auto* list : {&p.opaque, &p.transparent, &p.shadows, &p.effects}) list->clear();
  p.opaqueDraws.clear();
  p.transparentDraws.clear();
  p.instances.clear();
  p.shadowSpots.clear();
  auto* blur = cam.getComponent<BlurEffect>();
  p.blur = blur && blur->enabled() ? blur : nullptr;

  const Frustum frustum(p.projection * p.view);
  visible_.assign(items_.size(), 0);
  batchSeen_.assign(batches_.size(), 0);
  size_t staticIndex = 0;
  opaqueItems_.clear();
  transparentItems_.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    // Must advance before any continue below; otherwise a skipped static item would shift the ones
    // after it onto the wrong batch.
    const size_t batch = it.isStatic ? batchOf_[staticIndex++] : 0;
    if (!layerSeen(it.layer, cam)) continue;
    // A blob shadow lies on the ground and is seen on its own: a ball high
    // above the view still shows where it will come down.
    if (it.renderer->blobShadow()) {
      const Vec3 at = it.model.multiplyPoint3x4({});
      const float h = it.renderer->blobShadowSize() * 0.5f, ground = RenderSettings::shadowPlaneHeight();
      // Tests a thin slab on the ground, 0.1 to either side: a shadow of size 1 under x = 3 covers
      // 2.5 to 3.5. This has to come before the mesh's own culling, which may skip the rest of the
      // loop.
      if (!optimize_ || frustum.touches({at.x - h, ground - 0.1f, at.z - h}, {at.x + h, ground + 0.1f, at.z + h})) {
        p.shadows.push_back(it.renderer);
        p.shadowSpots.push_back(at);
      }
    }
    if (optimize_ && !frustum.touches(it.lo, it.hi)) {
      // Counted per camera, so a mesh outside two cameras' views adds two.
      ++record_.stats.meshesCulled;
      continue;
    }
    visible_[i] = 1;
    // One visible member is enough to draw the whole batch.
    if (it.isStatic) batchSeen_[batch] = 1;
    (it.opaque ? opaqueItems_ : transparentItems_).push_back(uint32_t(i));
    if (it.opaque) p.opaque.push_back(it.renderer);
  }
  for (Renderer* r : renderers_) {
    if (!drawable(r) || !layerSeen(r->gameObject().layer(), cam)) continue;
    switch (r->kind()) {
      case RendererKind::Trail:
        // A trail needs two points to have a segment to draw.
        if (static_cast<TrailRenderer*>(r)->points().size() >= 2) p.effects.push_back(r);
        break;
      case RendererKind::Particles:
        if (static_cast<ParticleEmitter*>(r)->particleCount() > 0) p.effects.push_back(r);
        break;
      case RendererKind::Text:
        if (!static_cast<TextMesh*>(r)->text().empty()) p.effects.push_back(r);
        break;
      default: break;
    }
  }

  // Appends one instance. The normal matrix is made on first use and kept in the item, so a second
  // camera doesn't work it out again. Null gives the identity, for batches and skinned figures
  // whose vertices end up in world space without a model matrix.
  auto addInstance = [&](Item* it) {
    MeshInstance& in = p.instances.emplace_back();
    if (it) {
      if (!it->hasNormal) {
        normalMatrix(it->model, it->normal);
        it->hasNormal = true;
      }
      in.model = it->model;
      std::copy(std::begin(it->normal), std::end(it->normal), in.normal);
    } else {
      in.model = Mat4::identity();
      const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
      std::copy(std::begin(id), std::end(id), in.normal);
    }
  };
  for (size_t b = 0; b < batches_.size(); ++b) {
    if (!batchSeen_[b]) continue;
    // The first instance index is read before addInstance() grows the list. The draw isn't
    // mirrored, as baking has already turned such triangles back.
    p.opaqueDraws.push_back({batches_[b].mesh.get(), batches_[b].material.get(), uint32_t(p.instances.size()), 1, false});
    addInstance(nullptr);
  }
  // A skinned figure: one instance (its palette is in world space) shared by
  // one draw per sub-mesh.
  auto addSkinned = [&](Item& it, std::vector<MeshDraw>& draws) {
    const auto first = uint32_t(p.instances.size());
    addInstance(nullptr);
    const auto& palette = it.skin->palette();
    const auto& runs = it.mesh->subMeshes();
    // A mesh without sub-meshes gets a single draw with indexCount 0, meaning every index.
    const size_t n = runs.empty() ? 1 : runs.size();
    for (size_t s = 0; s < n; ++s) {
      // An empty run must be skipped, because indexCount 0 in a draw would draw the whole mesh.
      if (!runs.empty() && runs[s].indexCount == 0) continue;
      // The draw points into the renderer's own palette, so that must not change until the backend
      // has drawn the pass.
      MeshDraw d{it.mesh, it.skin->materialOf(s), first, 1, it.mirrored, palette.data(), uint32_t(palette.size())};
      if (!runs.empty()) d.firstIndex = runs[s].firstIndex, d.indexCount = runs[s].indexCount;
      draws.push_back(d);
    }
  };
  for (uint32_t idx : opaqueItems_)
    if (items_[idx].skin) addSkinned(items_[idx], p.opaqueDraws);
  for (uint32_t idx : groupOrder_) {
    // Hidden items add no instance, so they don't break a run: visible copies on either side of
    // one still share a draw.
    if (!visible_[idx]) continue;
    Item& it = items_[idx];
    MeshDraw* last = p.opaqueDraws.empty() ? nullptr : &p.opaqueDraws.back();
    // A draw can grow just while its instances end where the next one will go: first instance 4
    // with count 1 accepts instance 5 and becomes count 2.
    if (optimize_ && last && last->mesh == it.mesh && last->material == it.material && last->mirrored == it.mirrored &&
        last->firstInstance + last->instanceCount == p.instances.size())
      ++last->instanceCount;
    else
      p.opaqueDraws.push_back({it.mesh, it.material, uint32_t(p.instances.size()), 1, it.mirrored});
    addInstance(&it);
  }

  // Blended things far to near, by the distance of their origin along the view axis.
  auto depthOf = [&](Renderer* r) { return dot(r->transform().position() - p.position, p.forward); };
  auto farFirst = [&](Renderer* a, Renderer* b) { return depthOf(a) > depthOf(b); };
  insertionSort(transparentItems_.begin(), transparentItems_.end(),
                   [&](uint32_t a, uint32_t b) { return farFirst(items_[a].renderer, items_[b].renderer); });
  insertionSort(p.effects.begin(), p.effects.end(), farFirst);
  for (uint32_t idx : transparentItems_) {
    Item& it = items_[idx];
    p.transparent.push_back(it.renderer);
    if (it.skin) {
      addSkinned(it, p.transparentDraws);
      continue;
    }
    // Blended meshes are never merged, even when alike, so that the sorted order holds.
    p.transparentDraws.push_back({it.mesh, it.material, uint32_t(p.instances.size()), 1, it.mirrored});
    addInstance(&it);
  }
}

// Adds the pass to the frame's stats. It takes the visible batches from batchSeen_, so it has to
// follow this camera's buildPass().
void RenderSystem::countPass(const CameraPass& p) {
  RenderStats& s = record_.stats;
  auto count = [&](const MeshDraw& d) {
    ++s.drawCalls;
    // 36 indices make 12 triangles, and three instances of them 36.
    s.triangles += long(d.indexCount ? d.indexCount / 3 : d.mesh->triangleCount()) * d.instanceCount;
    if (d.instanceCount > 1) ++s.instancedDraws;
  };
  if (p.pixelRect.width < 1 || p.pixelRect.height < 1) return;
  if (p.sky) ++s.drawCalls, s.triangles += 1;
  for (const MeshDraw& d : p.opaqueDraws) count(d);
  for (const MeshDraw& d : p.transparentDraws) count(d);
  int batches = 0;
  for (size_t b = 0; b < batches_.size(); ++b)
    if (batchSeen_[b]) {
      ++batches;
      // Members outside the view count too, because the batch is drawn whole.
      s.meshesDrawn += batches_[b].members;
    }
  s.staticBatches += batches;
  // With two batches of 5 and 3 members and four other meshes there are 6 instances: 8 + 6 - 2 =
  // 12 meshes.
  s.meshesDrawn += int(p.instances.size()) - batches;  // a batch is one instance
  // The blob shadows together count as one draw, with two triangles each.
  if (!p.shadows.empty()) ++s.drawCalls, s.triangles += 2 * long(p.shadows.size());
  for (Renderer* r : p.effects) {
    ++s.drawCalls;
    switch (r->kind()) {
      // n points make n - 1 segments of two triangles each.
      case RendererKind::Trail: s.triangles += 2 * (long(static_cast<TrailRenderer*>(r)->points().size()) - 1); break;
      case RendererKind::Particles: s.triangles += 2 * long(static_cast<ParticleEmitter*>(r)->particleCount()); break;
      case RendererKind::Text: s.triangles += 2 * long(static_cast<TextMesh*>(r)->layout().size()); break;
      default: break;
    }
  }
  // Each blur draw counts as one triangle: 3 iterations add 7 draws and 7 triangles.
  if (p.blur) s.drawCalls += 1 + 2 * p.blur->iterations(), s.triangles += 1 + 2 * p.blur->iterations();
}

// Writes down the camera and what it shows as plain copies, so the record holds no scene pointers.
// Meshes are listed one by one even when they were drawn through a batch or an instanced draw.
void RenderSystem::recordPass(const CameraPass& p) {
  const std::string& camName = p.camera->gameObject().name();
  record_.cameras.push_back({camName, p.camera->depth(), p.pixelRect, p.camera->clearFlags(), p.blur != nullptr});
  auto add = [&](Renderer* r, RenderKind kind) {
    DrawRecord d;
    d.camera = camName;
    d.object = r->gameObject().name();
    d.kind = kind;
    if (const Material* m = r->sharedMaterial().get()) {
      d.material = m->name();
      d.color = m->color();
      if (m->mainTexture()) d.texture = m->mainTexture()->name();
    }
    return d;
  };
  if (p.sky) {
    DrawRecord d;
    d.camera = camName;
    d.kind = RenderKind::Sky;
    d.material = p.sky->name();
    d.color = p.sky->color();
    record_.draws.push_back(std::move(d));
  }
  // Opaque meshes appear in gathering order, not in the order of the grouped draws; transparent
  // ones appear far to near.
  for (const auto* list : {&opaqueItems_, &transparentItems_}) {
    for (uint32_t idx : *list) {
      const Item& it = items_[idx];
      ENG_ASSERT(it.mesh, "a mesh draw with no mesh");
      DrawRecord d = add(it.renderer, RenderKind::Mesh);
      d.mesh = it.mesh->name();
      d.position = it.model.multiplyPoint3x4({});
      record_.draws.push_back(std::move(d));
    }
  }
  for (size_t i = 0; i < p.shadows.size(); ++i) {
    DrawRecord d = add(p.shadows[i], RenderKind::Shadow);
    // Can't be null here, since buildPass() takes shadows just from items, which have a mesh.
    const Mesh* mesh = meshOf(p.shadows[i]);
    ENG_ASSERT(mesh, "a blob shadow of a renderer with no mesh");
    d.mesh = mesh->name();
    // shadowSpots is filled in step with shadows, so the same index fits both.
    d.position = p.shadowSpots[i];
    record_.draws.push_back(std::move(d));
  }
  for (Renderer* r : p.effects) {
    switch (r->kind()) {
      case RendererKind::Trail: {
        DrawRecord d = add(r, RenderKind::Trail);
        d.count = static_cast<int>(static_cast<TrailRenderer*>(r)->points().size());
        record_.draws.push_back(std::move(d));
        break;
      }
      case RendererKind::Particles: {
        DrawRecord d = add(r, RenderKind::Particles);
        d.count = static_cast<ParticleEmitter*>(r)->particleCount();
        record_.draws.push_back(std::move(d));
        break;
      }
      case RendererKind::Text: {
        auto* t = static_cast<TextMesh*>(r);
        DrawRecord d = add(r, RenderKind::Text);
        d.color = d.color * t->color();
        d.text = t->text();
        record_.draws.push_back(std::move(d));
        break;
      }
      default: break;
    }
  }
}

// Draws one frame. The record is emptied first, so pointers taken from the previous frame's draws
// are no longer valid.
void RenderSystem::onRender() {
  record_.clear();
  record_.frame = Time::frameCount();
  const float now = Time::time();
  // Nothing is created or destroyed while drawing; with nothing to prepare,
  // only the trails are visited.
  if (prepare_)
    Renderer::all(renderers_);
  else
    Renderer::effects(renderers_);
  PhysicsWorld* physics = PhysicsWorld::current();
  // Gives poses an empty list to refer to when there is no physics world.
  static const std::vector<PhysicsWorld::DrawnPose> kNone;
  const auto& poses = physics ? physics->drawnPoses() : kNone;
  // Trails follow the drawn pose, so a trail's head stays on its ball.
  for (Renderer* r : renderers_) {
    if (r->kind() != RendererKind::Trail) continue;
    Vec3 at = r->transform().position();
    if (!poses.empty())
      if (const Mat4* c = drawnCorrection(poses, r->transform())) at = c->multiplyPoint3x4(at);
    // Done before the early return below, so trails keep their points in a headless run too.
    static_cast<TrailRenderer*>(r)->sample(now, at);
  }
  if (!prepare_) {
    renderers_.clear();
    return;
  }
  gatherItems(poses);
  if (optimize_) ensureBatches();
  else batches_.clear(), batchOf_.clear(), batchKey_ = 0;

  backend_->beginFrame(Screen::width(), Screen::height());
  Camera::allCameras(cameras_);
  for (Camera* cam : cameras_) {
    buildPass(*cam, pass_);
    countPass(pass_);
    // Has to come before the next buildPass(), which overwrites both the pass and the item lists
    // it reads.
    if (recordDraws_) recordPass(pass_);
    backend_->drawCamera(pass_);
  }
  backend_->endFrame();
  // No pointer to a scene object is kept past the frame (the lists keep their storage).
  pass_.camera = nullptr;
  pass_.blur = nullptr;
  pass_.sky = nullptr;
  for (auto* list : {&pass_.opaque, &pass_.transparent, &pass_.shadows, &pass_.effects}) list->clear();
  for (auto* list : {&pass_.opaqueDraws, &pass_.transparentDraws}) list->clear();
  renderers_.clear();
  cameras_.clear();
  // Batches stay for the next frame: they own their mesh and material and don't point at
  // renderers.
  items_.clear();
}

}  // namespace eng
