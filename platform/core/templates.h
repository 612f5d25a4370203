#pragma once
// Object templates, registered by resource path and built by code. Instantiating
// "Prefabs/ImageDisplay" makes an object named "ImageDisplay(Clone)".
#include <functional>
#include <string>
#include <string_view>

#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace eng {

class GameObject;
class Transform;

class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;
  static void registerTemplate(std::string path, Builder builder);
  static bool has(std::string_view path);
  // nullptr (and an error logged) when the path is unknown, or when the copy
  // destroyed itself while being created.
  static GameObject* instantiate(std::string_view path, const Vec3& position = Vec3::zero(),
                                 const Quat& rotation = Quat::identity(), Transform* parent = nullptr);
  static void resetForTests();
};

// A template held by reference, as scene objects hold them.
struct TemplateRef {
  std::string path;
  explicit operator bool() const { return !path.empty() && Templates::has(path); }
  GameObject* instantiate(const Vec3& position = Vec3::zero(), const Quat& rotation = Quat::identity(),
                          Transform* parent = nullptr) const {
    return Templates::instantiate(path, position, rotation, parent);
  }
};

}  // namespace eng
