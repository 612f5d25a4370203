#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_settings.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"
#include "platform/resources/texture.h"

namespace eng {

namespace {

class NullBackend : public RenderBackend {
 public:
  bool drawsPixels() const override { return false; }
};

const Mesh* meshOf(Renderer* r) {
  if (r->kind() == RendererKind::Mesh) return static_cast<MeshRenderer*>(r)->mesh().get();
  if (r->kind() == RendererKind::SkinnedMesh) return static_cast<SkinnedMeshRenderer*>(r)->sharedMesh().get();
  return nullptr;
}

bool seenBy(Renderer* r, const Camera& cam) {
  if (!r->isActiveAndEnabled() || r->gameObject().isDestroying()) return false;
  const int layer = r->gameObject().layer();
  return layer >= 0 && layer < 32 && (cam.cullingMask() >> layer) & 1u;
}

}  // namespace

std::unique_ptr<RenderSystem> RenderSystem::createNull() {
  return std::make_unique<RenderSystem>(std::make_unique<NullBackend>());
}

std::unique_ptr<RenderSystem> RenderSystem::createGl() {
  auto backend = makeGlBackend();
  if (!backend) return nullptr;
  return std::make_unique<RenderSystem>(std::move(backend));
}

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::onAfterUpdate(float deltaTime) {
  for (Renderer* r : Renderer::all())
    if (r->kind() == RendererKind::Particles && r->gameObject().activeInHierarchy())
      static_cast<ParticleEmitter*>(r)->simulate(deltaTime);
}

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
  p.opaque.clear();
  p.transparent.clear();
  p.shadows.clear();
  p.effects.clear();
  auto* blur = cam.getComponent<BlurEffect>();
  p.blur = blur && blur->enabled() ? blur : nullptr;

  for (Renderer* r : renderers_) {
    if (!seenBy(r, cam)) continue;
    switch (r->kind()) {
      case RendererKind::Mesh:
      case RendererKind::SkinnedMesh: {
        const Mesh* mesh = meshOf(r);
        if (!mesh || mesh->triangleCount() == 0) break;
        const Material* m = r->sharedMaterial().get();
        (m && m->blendMode() != BlendMode::Opaque ? p.transparent : p.opaque).push_back(r);
        if (r->blobShadow()) p.shadows.push_back(r);
        break;
      }
      case RendererKind::Trail:
        if (static_cast<TrailRenderer*>(r)->points().size() >= 2) p.effects.push_back(r);
        break;
      case RendererKind::Particles:
        if (static_cast<ParticleEmitter*>(r)->particleCount() > 0) p.effects.push_back(r);
        break;
      case RendererKind::Text:
        if (!static_cast<TextMesh*>(r)->text().empty()) p.effects.push_back(r);
        break;
    }
  }
  // Blended things far to near, by the distance of their origin along the view axis.
  auto farFirst = [&](Renderer* a, Renderer* b) {
    return dot(a->transform().position() - p.position, p.forward) > dot(b->transform().position() - p.position, p.forward);
  };
  std::stable_sort(p.transparent.begin(), p.transparent.end(), farFirst);
  std::stable_sort(p.effects.begin(), p.effects.end(), farFirst);
}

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
  for (const auto* list : {&p.opaque, &p.transparent}) {
    for (Renderer* r : *list) {
      DrawRecord d = add(r, RenderKind::Mesh);
      d.mesh = meshOf(r)->name();
      record_.draws.push_back(std::move(d));
    }
  }
  for (Renderer* r : p.shadows) {
    DrawRecord d = add(r, RenderKind::Shadow);
    d.mesh = meshOf(r)->name();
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

void RenderSystem::onRender() {
  record_.clear();
  record_.frame = Time::frameCount();
  const float now = Time::time();
  renderers_ = Renderer::all();  // nothing is created or destroyed while drawing
  for (Renderer* r : renderers_)
    if (r->kind() == RendererKind::Trail) static_cast<TrailRenderer*>(r)->sample(now);

  backend_->beginFrame(Screen::width(), Screen::height());
  for (Camera* cam : Camera::allCameras()) {
    buildPass(*cam, pass_);
    recordPass(pass_);
    backend_->drawCamera(pass_);
  }
  backend_->endFrame();
  // No pointer to a scene object is kept past the frame (the lists keep their storage).
  pass_.camera = nullptr;
  pass_.blur = nullptr;
  pass_.sky = nullptr;
  for (auto* list : {&pass_.opaque, &pass_.transparent, &pass_.shadows, &pass_.effects}) list->clear();
  renderers_.clear();
}

}  // namespace eng
