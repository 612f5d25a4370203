#pragma once
// Text placed in the world, in the object's xy plane (readable from a camera
// looking along the object's +z). One em is characterSize * fontSize / 10
// world units (fontSize 0 means 13). The anchor says which point of the text
// block sits at the object's origin; lines are aligned by the anchor's column.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/rect.h"
#include "platform/math/text_anchor.h"
#include "platform/math/color.h"
#include "platform/render/renderer.h"

namespace eng {

class Font;
class GlyphAtlas;

class TextMesh : public Renderer {
 public:
  // One glyph's quad in the object's local space, with its atlas uv (v from the top).
  struct GlyphQuad {
    Vec2 min, max;
    Rect uv;
  };

  RendererKind kind() const override { return RendererKind::Text; }

  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  const std::shared_ptr<Font>& font() const { return font_; }
  void setFont(std::shared_ptr<Font> f) { font_ = std::move(f); }
  int fontSize() const { return fontSize_; }
  void setFontSize(int s) { fontSize_ = s < 0 ? 0 : s; }
  float characterSize() const { return characterSize_; }
  void setCharacterSize(float s) { characterSize_ = s; }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s) { lineSpacing_ = s; }
  Color color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  TextAnchor anchor() const { return anchor_; }
  void setAnchor(TextAnchor a) { anchor_ = a; }

  // World units per em.
  float emSize() const { return characterSize_ * static_cast<float>(fontSize_ > 0 ? fontSize_ : 13) * 0.1f; }
  // The atlas of font() (the system font when unset); null when no font is readable.
  std::shared_ptr<GlyphAtlas> atlas() const;
  // The quads of the laid-out text (no quads for spaces); empty without a font.
  std::vector<GlyphQuad> layout() const;

 private:
  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 0;
  float characterSize_ = 1.0f;
  float lineSpacing_ = 1.0f;
  Color color_ = Color::white();
  TextAnchor anchor_ = TextAnchor::UpperLeft;
  mutable std::shared_ptr<GlyphAtlas> atlas_;
  mutable const Font* atlasFont_ = nullptr;
};

}  // namespace eng
