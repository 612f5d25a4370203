/*
 * Keeps builder functions by path and runs one on a fresh root object that is already parented and
 * placed, inside a beginConstruction() and endConstruction() pair.
 */
#include "platform/core/templates.h"

#include <map>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace eng {

namespace {
std::map<std::string, Templates::Builder, std::less<>>& registry() {
  static std::map<std::string, Templates::Builder, std::less<>> r;
  return r;
}
}  // namespace

void Templates::registerTemplate(std::string path, Builder builder) { registry()[std::move(path)] = std::move(builder); }
bool Templates::has(std::string_view path) { return registry().find(path) != registry().end(); }
void Templates::resetForTests() { registry().clear(); }

GameObject* Templates::instantiate(std::string_view path, const Vec3& position, const Quat& rotation,
                                   Transform* parent) {
  auto it = registry().find(path);
  if (it == registry().end()) {
    log::error("No template at '" + std::string(path) + "'");
    return nullptr;
  }
  // A path without a slash is its own leaf.
  const size_t slash = path.rfind('/');
  const std::string leaf(slash == std::string_view::npos ? path : path.substr(slash + 1));
  auto& world = ObjectWorld::get();
  world.beginConstruction();
  GameObject* root = GameObject::create(leaf + "(Clone)");
  // Reads as null if the root is destroyed before the return, where the raw pointer would dangle.
  Ref<GameObject> keep(root);
  if (parent) root->transform().setParent(parent, false);
  // Position and rotation are in world space and are converted through the parent, so parenting
  // has to come first.
  root->transform().setPosition(position);
  root->transform().setRotation(rotation);
  it->second(*root);
  root->setName(leaf + "(Clone)");  // whatever the builder called it
  world.endConstruction();
  return keep.get();
}

}  // namespace eng
