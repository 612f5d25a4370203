/*
 * Keeps the scene's lighting and sky in one program-wide state that the static getters and setters
 * share, and makes and recognises sky materials. A gradient sky takes effect once it is passed to
 * setSkybox().
 */
#include "platform/render/render_settings.h"

#include "platform/render/material.h"

namespace eng {

namespace {
struct State {
  std::shared_ptr<Material> skybox;
  Color ambient{0.35f, 0.35f, 0.4f, 1};
  Vec3 sunDirection = Vec3{0.3f, -1.0f, 0.5f}.normalized();
  Color sunColor{0.9f, 0.88f, 0.8f, 1};
  float shadowPlane = 0;
};
// Built with its defaults on first use, so it is ready even for calls made during static
// initialisation.
State& state() {
  static State s;
  return s;
}
}  // namespace

// The reference is to the live slot, so a later setSkybox() or reset() changes what it shows.
const std::shared_ptr<Material>& RenderSettings::skybox() { return state().skybox; }
void RenderSettings::setSkybox(std::shared_ptr<Material> m) { state().skybox = std::move(m); }
Color RenderSettings::ambientLight() { return state().ambient; }
void RenderSettings::setAmbientLight(const Color& c) { state().ambient = c; }
Vec3 RenderSettings::sunDirection() { return state().sunDirection; }
void RenderSettings::setSunDirection(const Vec3& d) {
  // A zero vector has no direction, so it is ignored and the old one stays; others are stored at
  // unit length.
  if (d.sqrMagnitude() > 0) state().sunDirection = d.normalized();
}
Color RenderSettings::sunColor() { return state().sunColor; }
void RenderSettings::setSunColor(const Color& c) { state().sunColor = c; }
float RenderSettings::shadowPlaneHeight() { return state().shadowPlane; }
void RenderSettings::setShadowPlaneHeight(float y) { state().shadowPlane = y; }

std::shared_ptr<Material> RenderSettings::makeGradientSky(const Color& top, const Color& horizon, const Color& bottom) {
  auto m = Material::create("GradientSky");
  m->setColor("_SkyTop", top);
  m->setColor("_SkyHorizon", horizon);
  m->setColor("_SkyBottom", bottom);
  m->setLit(false);
  return m;
}

bool RenderSettings::isCubeSky(const Material& m) {
  for (const char* f : kSkyFaces)
    if (!m.getTexture(f)) return false;
  return true;
}

// Also lets go of the skybox, leaving no sky.
void RenderSettings::reset() { state() = State{}; }

}  // namespace eng
