#include "platform/render/renderer.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<Ref<Renderer>>& registry() {
  static std::vector<Ref<Renderer>> list;
  return list;
}
}  // namespace

Renderer::Renderer() { registry().emplace_back(this); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  material_ = std::move(m);
  ownMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
  if (!ownMaterial_) {
    material_ = material_ ? material_->clone() : Material::create("Default-Material (Instance)");
    ownMaterial_ = true;
  }
  return material_;
}

std::vector<Renderer*> Renderer::all() {
  std::vector<Renderer*> out;
  all(out);
  return out;
}

void Renderer::all(std::vector<Renderer*>& out) {
  auto& list = registry();
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Renderer>& r) { return !r; }), list.end());
  out.clear();
  for (auto& r : list) out.push_back(r.get());
}

}  // namespace eng
