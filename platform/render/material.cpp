/*
 * Stores a material's colours and textures as lists searched by name from the front. Reads of a
 * missing name return a default and add nothing, while setters create the entry, so a list holds a
 * name once.
 */
#include "platform/render/material.h"

#include "platform/resources/texture.h"

namespace eng {

std::shared_ptr<Material> Material::create(std::string name, Color color, std::shared_ptr<Texture> mainTexture) {
  std::shared_ptr<Material> m(new Material());
  m->setName(std::move(name));
  m->setColor(color);
  if (mainTexture) m->setMainTexture(std::move(mainTexture));
  return m;
}

std::shared_ptr<Material> Material::clone() const {
  // The copy has its own slots, but they point to the same Texture objects: replacing a texture on
  // it leaves the source alone, while changing a texture's pixels shows on both.
  std::shared_ptr<Material> m(new Material(*this));
  m->setName(name() + " (Instance)");
  return m;
}

Color Material::getColor(std::string_view name) const {
  for (const auto& c : colors_)
    if (c.name == name) return c.color;
  return Color::white();
}

void Material::setColor(std::string_view name, const Color& color) {
  for (auto& c : colors_)
    if (c.name == name) {
      c.color = color;
      return;
    }
  colors_.push_back({std::string(name), color});
}

bool Material::hasColor(std::string_view name) const {
  for (const auto& c : colors_)
    if (c.name == name) return true;
  return false;
}

const Material::TextureSlot* Material::findTexture(std::string_view name) const {
  for (const auto& t : textures_)
    if (t.name == name) return &t;
  return nullptr;
}

// Creates a missing slot with no texture, offset (0, 0) and scale (1, 1), so offset or scale may
// be set before the texture. Use the reference at once, as adding another slot can move the
// vector's elements.
Material::TextureSlot& Material::textureSlot(std::string_view name) {
  for (auto& t : textures_)
    if (t.name == name) return t;
  textures_.push_back({std::string(name), nullptr, {0, 0}, {1, 1}});
  return textures_.back();
}

const std::shared_ptr<Texture>& Material::getTexture(std::string_view name) const {
  // Gives the returned reference something lasting to point to when the name has no slot.
  static const std::shared_ptr<Texture> none;
  const TextureSlot* t = findTexture(name);
  return t ? t->texture : none;
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> t) { textureSlot(name).texture = std::move(t); }

Vec2 Material::getTextureOffset(std::string_view name) const {
  const TextureSlot* t = findTexture(name);
  return t ? t->offset : Vec2{0, 0};
}

void Material::setTextureOffset(std::string_view name, Vec2 offset) { textureSlot(name).offset = offset; }

Vec2 Material::getTextureScale(std::string_view name) const {
  const TextureSlot* t = findTexture(name);
  return t ? t->scale : Vec2{1, 1};
}

void Material::setTextureScale(std::string_view name, Vec2 scale) { textureSlot(name).scale = scale; }

}  // namespace eng
