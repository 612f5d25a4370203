#pragma once
// How a control looks: backgrounds and text colour per state, font, size,
// alignment, wrapping and padding. Styles are plain mutable objects; callers
// keep them, share them and change them between calls (the GUI reads them
// at each call and keeps nothing).
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/text_anchor.h"  // TextAnchor lives in math; kept visible here

namespace eng {

class Font;
class Texture;

// Overflow: text may run past the rect; Clip: it is cut at the rect.
enum class TextClipping { Overflow, Clip };

// How drawTexture fits an image into its rect.
enum class ScaleMode {
  StretchToFill,  // fills the rect, aspect ignored
  ScaleAndCrop,   // fills the rect, aspect kept, the overflow cropped
  ScaleToFit,     // whole image inside the rect, aspect kept, centred
};

// Edges inside (padding) or around (border) a rect.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  Rect remove(const Rect& r) const { return {r.x + left, r.y + top, r.width - left - right, r.height - top - bottom}; }
  Rect add(const Rect& r) const { return {r.x - left, r.y - top, r.width + left + right, r.height + top + bottom}; }
};

// What a control shows: text, an image, or both (image first, then text).
struct GuiContent {
  std::string text;
  std::shared_ptr<Texture> image;

  GuiContent() = default;
  GuiContent(std::string t) : text(std::move(t)) {}  // NOLINT: a string is content
  GuiContent(const char* t) : text(t ? t : "") {}    // NOLINT
  GuiContent(std::string_view t) : text(t) {}        // NOLINT
  GuiContent(std::shared_ptr<Texture> img) : image(std::move(img)) {}  // NOLINT
  GuiContent(std::string t, std::shared_ptr<Texture> img) : text(std::move(t)), image(std::move(img)) {}
  static const GuiContent& none();
};

// One visual state of a style.
struct GuiStyleState {
  std::shared_ptr<Texture> background;  // stretched over the control; null draws no background
  Color textColor = Color::black();
};

// Which state a control is drawn in.
enum class StyleStateKind { Normal, Hover, Active, OnNormal, OnHover, OnActive };

class GuiStyle {
 public:
  std::string name;
  // A state other than normal is used only when it has a background; otherwise
  // the control draws with `normal` (background and text colour), so a style
  // that sets only normal looks the same pressed. The on* states are for
  // toggles that are on, and fall back to their plain counterparts the same way.
  GuiStyleState normal, hover, active, onNormal, onHover, onActive;
  RectOffset border;   // kept for skins; backgrounds are stretched whole
  RectOffset padding;  // content (text, image) sits inside rect minus padding
  std::shared_ptr<Font> font;  // null: the skin's font
  int fontSize = 0;            // 0: the skin's size
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  TextClipping clipping = TextClipping::Overflow;
  float fixedWidth = 0, fixedHeight = 0;  // scroll bars: their thickness (0 = 16 px)

  // The state a control in this situation draws with, after the fallbacks above.
  const GuiStyleState& stateFor(StyleStateKind kind) const;
  StyleStateKind resolve(StyleStateKind kind) const;

  // A style that draws nothing but its content, black text, upper left.
  static const GuiStyle& none();
};

}  // namespace eng
