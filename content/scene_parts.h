#pragma once
// Small helpers the scene builders share: an empty object under a parent, a
// visible mesh object, a box or sphere zone with its tag.
#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace eng {
class Camera;
class GameObject;
class Material;
class Mesh;
}  // namespace eng

namespace content::parts {

// The layer of the front end's 3D carousels (the play modes, the store, the
// challenge ladder): only the carousel camera sees it, so a scene's other
// cameras never show them.
inline constexpr int kCarouselLayer = 10;

eng::GameObject* empty(const std::string& name, eng::GameObject* parent = nullptr, eng::Vec3 pos = {},
                       eng::Vec3 euler = {});
eng::GameObject* mesh(const std::string& name, eng::GameObject* parent, std::shared_ptr<eng::Mesh> mesh,
                      std::shared_ptr<eng::Material> material, eng::Vec3 pos = {});
// A trigger box (or a solid one) tagged `tag`, centred at pos. Trigger zones
// sit on eng::LayerMask::kIgnoreRaycast, the layer rays pass through, so a
// tap's ray meets the ground (and the keeper's own zones, moved to their
// layer) rather than a zone.
eng::GameObject* boxZone(const std::string& name, const std::string& tag, eng::Vec3 pos, eng::Vec3 size,
                         eng::GameObject* parent = nullptr, bool trigger = true);
eng::GameObject* sphereZone(const std::string& name, const std::string& tag, eng::Vec3 pos, float radius,
                            eng::GameObject* parent = nullptr);
// Euler angles that look from pos at target (positive pitch looks down).
eng::Vec3 lookAngles(eng::Vec3 pos, eng::Vec3 target);
// A camera object at pos looking at target; off unless `on`. It sees every
// layer but the carousels'.
eng::Camera* camera(const std::string& name, eng::Vec3 pos, eng::Vec3 target, float fov = 40, bool on = false,
                    eng::GameObject* parent = nullptr);
std::shared_ptr<eng::Material> flat(const std::string& name, eng::Color colour, bool lit = true);

}  // namespace content::parts
