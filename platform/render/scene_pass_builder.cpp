/*
 * Turns one camera's pass into flat lists that a back-end can draw without looking at components.
 * build() reads the light and sky settings, converts the opaque and blended mesh draws, then
 * writes the blob shadows and the effects as triangles into one shared vertex array. Each effect
 * draw is a range of that array, with the shadows at its start. The results hold raw pointers to
 * meshes and textures, so those must outlive the use of the lists.
 */
#include "platform/render/scene_pass_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/check.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"
#include "platform/resources/texture.h"

namespace eng {

namespace {

std::shared_ptr<Texture> makeSoftDisc() {
  constexpr int n = 64;
  std::vector<uint8_t> px(n * n * 4);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Samples at pixel centres, mapped to -1..1, so the disc is symmetric: column 0 gives about
      // -0.984 and column 63 about 0.984.
      const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float a = clamp01(1.0f - r);
      uint8_t* p = &px[(y * n + x) * 4];
      p[0] = p[1] = p[2] = 255;
      // A smoothstep falloff: alpha is 255 at full strength, 128 at a = 0.5, and reaches 0 at the
      // rim with no visible edge.
      p[3] = static_cast<uint8_t>(std::lround(255 * a * a * (3 - 2 * a)));
    }
  }
  return Texture::create("SoftDisc", n, n, std::move(px));
}

Color skyColor(const Material& sky, const char* name, Color fallback) {
  return sky.hasColor(name) ? sky.getColor(name) : fallback;
}

}  // namespace

ScenePassBuilder::ScenePassBuilder() : softDisc_(makeSoftDisc()) {}
ScenePassBuilder::~ScenePassBuilder() = default;

void ScenePassBuilder::build(const CameraPass& p) {
  viewProj_ = p.projection * p.view;
  toSun_ = -RenderSettings::sunDirection();
  sun_ = RenderSettings::sunColor();
  ambient_ = RenderSettings::ambientLight();

  hasSky_ = p.sky != nullptr;
  if (hasSky_) {
    const Material& sky = *p.sky;
    sky_.material = p.sky;
    Mat4 viewRot = p.view;
    viewRot.m[12] = viewRot.m[13] = viewRot.m[14] = 0;  // directions only
    // With the translation removed, the inverse turns a screen position into a view direction that
    // does not depend on where the camera stands.
    sky_.invViewProj = (p.projection * viewRot).inverse();
    sky_.cube = RenderSettings::isCubeSky(sky);
    sky_.tint = sky.color();
    sky_.top = skyColor(sky, "_SkyTop", {0.25f, 0.45f, 0.85f, 1});
    sky_.horizon = skyColor(sky, "_SkyHorizon", {0.75f, 0.85f, 0.95f, 1});
    sky_.bottom = skyColor(sky, "_SkyBottom", {0.35f, 0.35f, 0.3f, 1});
  }

  opaque_.clear();
  transparent_.clear();
  addMeshDraws(p.opaqueDraws, false, opaque_);
  addMeshDraws(p.transparentDraws, true, transparent_);

  // The shadows must be the first to write after this clear: addShadows takes the whole array size
  // as its vertex count, and the effects then start behind it.
  vertices_.clear();
  effects_.clear();
  addShadows(p);
  for (Renderer* r : p.effects) addEffect(*r, p);
}

void ScenePassBuilder::addMeshDraws(const std::vector<MeshDraw>& in, bool blended, std::vector<SceneMeshDraw>& out) {
  for (const MeshDraw& d : in) {
    ENG_ASSERT(d.mesh, "a mesh draw with no mesh");
    SceneMeshDraw& s = out.emplace_back();
    const Material* m = d.material;
    s.mesh = d.mesh;
    s.texture = m ? m->mainTexture().get() : nullptr;
    s.firstIndex = d.firstIndex;
    // An index count of 0 stands for the whole mesh.
    s.indexCount = d.indexCount ? d.indexCount : static_cast<uint32_t>(d.mesh->indices().size());
    s.firstInstance = d.firstInstance;
    s.instanceCount = d.instanceCount;
    s.bones = d.bones;
    // Capped at the most bones a mesh may have, and 0 without a palette, whatever count the draw
    // carries.
    s.boneCount = d.bones ? std::min<uint32_t>(d.boneCount, Mesh::kMaxBones) : 0;
    s.cull = !(m && m->doubleSided());
    s.mirrored = d.mirrored;
    // Only the blended list can be additive; an opaque draw ignores its material's blend mode
    // here.
    s.additive = blended && m && m->blendMode() == BlendMode::Additive;
    s.lit = !(m && !m->lit());
    const Vec2 scale = m ? m->mainTextureScale() : Vec2{1, 1}, offset = m ? m->mainTextureOffset() : Vec2{0, 0};
    s.uvST[0] = scale.x, s.uvST[1] = scale.y, s.uvST[2] = offset.x, s.uvST[3] = offset.y;
    s.color = m ? m->color() : Color::white();
  }
}

void ScenePassBuilder::addShadows(const CameraPass& p) {
  shadows_ = {};
  shadows_.texture = softDisc_.get();
  if (p.shadows.empty()) return;
  // Raised slightly so the blobs do not flicker against a ground surface lying at the same height.
  const float ground = RenderSettings::shadowPlaneHeight() + 0.01f;
  for (size_t i = 0; i < p.shadows.size(); ++i) {
    const Vec3 pos = p.shadowSpots[i];
    const float size = p.shadows[i]->blobShadowSize();
    const float height = pos.y - ground;
    if (height < -size) continue;  // well below the ground: no shadow
    // Fainter the higher the object floats.
    const float a = 0.55f * clamp(1.0f - height / (size * 6.0f), 0.15f, 1.0f);
    const float h = size * 0.5f;
    const SceneVertex q[4] = {{pos.x - h, ground, pos.z - h, 0, 0, 0, 0, 0, a},
                              {pos.x - h, ground, pos.z + h, 0, 1, 0, 0, 0, a},
                              {pos.x + h, ground, pos.z + h, 1, 1, 0, 0, 0, a},
                              {pos.x + h, ground, pos.z - h, 1, 0, 0, 0, 0, a}};
    // Two triangles sharing the diagonal from q[0] to q[2], since the vertices are drawn without
    // an index list.
    vertices_.insert(vertices_.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
  }
  shadows_.vertexCount = static_cast<uint32_t>(vertices_.size());
}

void ScenePassBuilder::addEffect(Renderer& r, const CameraPass& p) {
  const Material* m = r.sharedMaterial().get();
  const Color tint = m ? m->color() : Color::white();
  SceneVertexDraw draw;
  // Remembered before anything is pushed; the count at the end is how far the array has grown
  // since.
  draw.firstVertex = static_cast<uint32_t>(vertices_.size());
  draw.additive = m && m->blendMode() == BlendMode::Additive;
  auto push = [&](const Vec3& v, float u, float t, const Color& c) {
    vertices_.push_back({v.x, v.y, v.z, u, t, c.r, c.g, c.b, c.a});
  };
  auto quad = [&](const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Rect uv, const Color& ca, const Color& cb) {
    // a b c d clockwise; colour ca on a and b, cb on c and d.
    push(a, uv.x, uv.yMax(), ca), push(b, uv.x, uv.y, ca), push(c, uv.xMax(), uv.y, cb);
    push(a, uv.x, uv.yMax(), ca), push(c, uv.xMax(), uv.y, cb), push(d, uv.xMax(), uv.yMax(), cb);
  };

  switch (r.kind()) {
    case RendererKind::Trail: {
      auto& t = static_cast<TrailRenderer&>(r);
      const auto& pts = t.points();
      const size_t n = pts.size();
      // Newest point (at the object) has the start width and colour.
      left_.resize(n);
      right_.resize(n);
      colors_.resize(n);
      for (size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its previous to its next neighbour. The two ends use
        // themselves in place of the missing one.
        const Vec3 prev = pts[i > 0 ? i - 1 : i].position, next = pts[i + 1 < n ? i + 1 : i].position;
        // Perpendicular to both the path and the line of sight, so the ribbon turns its flat side
        // to the camera.
        const Vec3 side = cross(next - prev, p.position - pts[i].position).normalized();
        const float k = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;  // 0 tail .. 1 head
        const float w = lerp(t.endWidth(), t.startWidth(), k) * 0.5f;
        left_[i] = pts[i].position - side * w;
        right_[i] = pts[i].position + side * w;
        colors_[i] = lerp(t.endColor(), t.startColor(), k) * tint;
      }
      // Written as i + 1 < n because n is unsigned: with no points, n - 1 would wrap. One point
      // makes no segment, so the division by n - 1 is never by zero.
      for (size_t i = 0; i + 1 < n; ++i) {
        // u runs from 1 at the tail to 0 at the head: three points get 1, 0.5 and 0.
        const float u0 = 1.0f - static_cast<float>(i) / static_cast<float>(n - 1);
        const float u1 = 1.0f - static_cast<float>(i + 1) / static_cast<float>(n - 1);
        push(left_[i], u0, 1, colors_[i]), push(left_[i + 1], u1, 1, colors_[i + 1]),
            push(right_[i + 1], u1, 0, colors_[i + 1]);
        push(left_[i], u0, 1, colors_[i]), push(right_[i + 1], u1, 0, colors_[i + 1]),
            push(right_[i], u0, 0, colors_[i]);
      }
      draw.texture = m ? m->mainTexture().get() : nullptr;
      draw.repeat = true;
      break;
    }
    case RendererKind::Particles: {
      auto& e = static_cast<ParticleEmitter&>(r);
      for (const auto& pt : e.particles()) {
        const float h = pt.size * 0.5f;
        const float a = pt.rotation * kDeg2Rad;
        // The camera's right and up axes, turned by the particle's rotation and scaled to half its
        // size, so each quad faces the view.
        const Vec3 rx = (p.right * std::cos(a) + p.up * std::sin(a)) * h;
        const Vec3 ry = (p.up * std::cos(a) - p.right * std::sin(a)) * h;
        const Color c = pt.color * tint;
        quad(pt.position - rx - ry, pt.position - rx + ry, pt.position + rx + ry, pt.position + rx - ry, {0, 0, 1, 1}, c, c);
      }
      draw.texture = m && m->mainTexture() ? m->mainTexture().get() : softDisc_.get();
      break;
    }
    case RendererKind::Text: {
      auto& tm = static_cast<TextMesh&>(r);
      const auto& atlas = tm.atlas();
      // Nothing has been pushed yet, so leaving here adds no stray vertices to the next draw.
      if (!atlas) return;
      const Mat4 model = r.transform().localToWorldMatrix();
      const Color c = tm.color() * tint;
      for (const auto& g : tm.layout()) {
        auto at = [&](float x, float y) { return model.multiplyPoint3x4({x, y, 0}); };
        quad(at(g.min.x, g.min.y), at(g.min.x, g.max.y), at(g.max.x, g.max.y), at(g.max.x, g.min.y), g.uv, c, c);
      }
      // Glyphs are sampled from the atlas; the material adds only its colour and blend mode.
      draw.texture = atlas->texture().get();
      break;
    }
    default: return;
  }
  draw.vertexCount = static_cast<uint32_t>(vertices_.size()) - draw.firstVertex;
  // A trail with fewer than two points, an emitter with no particles or an empty text adds no
  // draw.
  if (draw.vertexCount) effects_.push_back(draw);
}

}  // namespace eng
