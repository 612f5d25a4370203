#pragma once
// Scene-wide lighting and sky. The sky material is either a gradient (colours
// "_SkyTop", "_SkyHorizon", "_SkyBottom") or, when it has all six textures of
// RenderSettings::kSkyFaces, a cube of those textures.
#include <array>
#include <memory>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace eng {

class Material;

class RenderSettings {
 public:
  static const std::shared_ptr<Material>& skybox();
  static void setSkybox(std::shared_ptr<Material> m);
  static Color ambientLight();
  static void setAmbientLight(const Color& c);
  // The direction the sunlight travels (from the sun into the scene).
  static Vec3 sunDirection();
  static void setSunDirection(const Vec3& d);
  static Color sunColor();
  static void setSunColor(const Color& c);
  // Height of the ground plane that blob shadows lie on.
  static float shadowPlaneHeight();
  static void setShadowPlaneHeight(float y);

  // A gradient sky material ready for setSkybox.
  static std::shared_ptr<Material> makeGradientSky(const Color& top, const Color& horizon, const Color& bottom);
  // The sky cube's texture names, in the cube's face order +x -x +y -y +z -z.
  static constexpr std::array<const char*, 6> kSkyFaces = {"_RightTex", "_LeftTex", "_UpTex",
                                                           "_DownTex",  "_FrontTex", "_BackTex"};
  // True when the material has all six cube faces.
  static bool isCubeSky(const Material& m);

  static void reset();
};

}  // namespace eng
