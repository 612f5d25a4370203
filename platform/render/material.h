#pragma once
// How a surface is drawn: a colour, named textures with offset and scale
// ("_MainTex" is the main one), blending and lighting. Materials are assets:
// code registers them with Resources::registerBuiltin<Material>(path, factory)
// and everyone who loads the path shares the same object, so a texture set on
// it shows on every renderer that uses it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/resources/asset.h"

namespace eng {

class Texture;

enum class BlendMode {
  Opaque,      // depth-written, drawn first
  AlphaBlend,  // drawn after the opaque ones, far to near
  Additive,    // like AlphaBlend but adds light (glows, sparks)
};

class Material : public Asset {
 public:
  static constexpr std::string_view kMainTex = "_MainTex";
  static constexpr std::string_view kColor = "_Color";

  static std::shared_ptr<Material> create(std::string name, Color color = Color::white(),
                                          std::shared_ptr<Texture> mainTexture = nullptr);
  // A separate copy named "<name> (Instance)".
  std::shared_ptr<Material> clone() const;

  Color color() const { return getColor(kColor); }
  void setColor(const Color& c) { setColor(kColor, c); }
  // Named colours (sky materials use "_SkyTop", "_SkyHorizon", "_SkyBottom").
  // A colour never set reads white.
  Color getColor(std::string_view name) const;
  void setColor(std::string_view name, const Color& c);
  bool hasColor(std::string_view name) const;

  // The main texture; null is allowed and means untextured.
  const std::shared_ptr<Texture>& mainTexture() const { return getTexture(kMainTex); }
  void setMainTexture(std::shared_ptr<Texture> t) { setTexture(kMainTex, std::move(t)); }
  // Named textures; a name never set reads null.
  const std::shared_ptr<Texture>& getTexture(std::string_view name) const;
  void setTexture(std::string_view name, std::shared_ptr<Texture> t);

  // uv' = uv * scale + offset. Offset defaults to (0, 0), scale to (1, 1).
  Vec2 mainTextureOffset() const { return getTextureOffset(kMainTex); }
  void setMainTextureOffset(Vec2 v) { setTextureOffset(kMainTex, v); }
  Vec2 mainTextureScale() const { return getTextureScale(kMainTex); }
  void setMainTextureScale(Vec2 v) { setTextureScale(kMainTex, v); }
  Vec2 getTextureOffset(std::string_view name) const;
  void setTextureOffset(std::string_view name, Vec2 offset);
  Vec2 getTextureScale(std::string_view name) const;
  void setTextureScale(std::string_view name, Vec2 scale);

  BlendMode blendMode() const { return blend_; }
  void setBlendMode(BlendMode b) { blend_ = b; }
  // Lit by the sun and ambient light; unlit shows colour x texture as is.
  bool lit() const { return lit_; }
  void setLit(bool on) { lit_ = on; }
  // Both sides drawn (flat cards, text, banners).
  bool doubleSided() const { return doubleSided_; }
  void setDoubleSided(bool on) { doubleSided_ = on; }

 private:
  Material() = default;
  struct TextureSlot {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
  };
  struct ColorSlot {
    std::string name;
    Color color;
  };
  const TextureSlot* findTexture(std::string_view name) const;
  TextureSlot& textureSlot(std::string_view name);

  std::vector<TextureSlot> textures_;
  std::vector<ColorSlot> colors_;
  BlendMode blend_ = BlendMode::Opaque;
  bool lit_ = true;
  bool doubleSided_ = false;
};

}  // namespace eng
