#pragma once
// What one frame of GUI drew, as plain data: the Repaint pass appends one
// command per background, image and text, in painting order (first drawn is
// underneath). Headless runs keep it for tests; the GL backend draws it.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gui/gui_style.h"
#include "platform/gui/text_layout.h"
#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/rect.h"

namespace eng {

class FontFace;
class Texture;
struct TextGlyphs;

// The 2D part of the GUI matrix: screen = (a*x + b*y + tx, c*x + d*y + ty).
struct GuiTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static GuiTransform fromMatrix(const Mat4& m);
  Mat4 toMatrix() const;
  Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  // False (and identity in out) when the transform is singular.
  bool inverse(GuiTransform& out) const;
  GuiTransform operator*(const GuiTransform& o) const;  // o first, then this
  // Axis-aligned bounds of the transformed rect.
  Rect bounds(const Rect& r) const {
    if (!isAxisAligned()) return rotatedBounds(r);
    const float x0 = a * r.x + tx, x1 = a * (r.x + r.width) + tx;
    const float y0 = d * r.y + ty, y1 = d * (r.y + r.height) + ty;
    return {x0 < x1 ? x0 : x1, y0 < y1 ? y0 : y1, x0 < x1 ? x1 - x0 : x0 - x1, y0 < y1 ? y1 - y0 : y0 - y1};
  }
  Rect rotatedBounds(const Rect& r) const;
  // Rotation of the x axis in degrees (positive turns clockwise on screen, y down).
  float rotationDegrees() const;
  // Mean scale factor (square root of the determinant's magnitude).
  float scale() const;
  bool isAxisAligned() const { return b == 0 && c == 0; }
};

enum class DrawKind {
  Background,  // a style's background texture stretched over a control
  Texture,     // drawTexture, or a content image
  Text,
};

// The control a command belongs to.
enum class GuiControl {
  DrawTexture, Label, Button, RepeatButton, Toggle, Box, Group, Window,
  ScrollView, Scrollbar, ScrollThumb, TextField,
};
const char* guiControlName(GuiControl control);
const char* drawKindName(DrawKind kind);

struct DrawCommand {
  DrawKind kind = DrawKind::Texture;
  GuiControl control = GuiControl::DrawTexture;
  StyleStateKind state = StyleStateKind::Normal;  // the style state drawn (backgrounds)

  Rect rect;            // screen pixels (top-left origin), axis-aligned bounds after the matrix
  float rotation = 0;   // degrees of the GUI matrix's rotation (0 when none)
  Rect local;           // GUI space before the matrix, group offsets applied; never negative sizes
  GuiTransform transform;  // GUI space -> screen pixels
  Rect uv{0, 0, 1, 1};  // texture coordinates, v from the top; flipped for negative rect sizes

  std::shared_ptr<const Texture> image;  // Background / Texture
  std::string texture;                   // its name

  std::string text;                      // Text
  std::shared_ptr<const FontFace> font;  // null: measured with estimates, drawn with the system font
  int fontSize = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  uint32_t firstLine = 0, lineCount = 0;  // into DrawList::lines (positions in GUI space)
  // The glyph quads kept with the text's cached layout, for the back-end to
  // fill and reuse; null when the text was laid out afresh. Valid while the
  // layout is cached: at least until the end of the next frame.
  TextGlyphs* glyphs = nullptr;
  Rect textBounds;                        // screen pixels, bounds of the laid-out lines

  Color color = Color::white();  // tint: GUI colour (times text colour for text; alpha halved when disabled)
  int depth = 0;                 // GUI depth of the behaviour that drew it
  bool enabled = true;
  bool clipped = false;          // inside a group, window or scroll view
  Rect clip;                     // screen pixels, when clipped

  // Every field back to its default but the strings' storage (emptied) and
  // the image and font (left for setImage or setFont).
  void resetKeepingResources();
  // The image (and no font), or the font (and no image), touching a
  // reference count only when it changes.
  template <class T>
  void setImage(const std::shared_ptr<T>& img) {
    if (image != img) image = img;
    if (font) font.reset();
  }
  template <class T>
  void setFont(const std::shared_ptr<T>& face) {
    if (font != face) font = face;
    if (image) image.reset();
  }
};

class DrawList {
 public:
  std::vector<DrawCommand> commands;
  std::vector<TextLine> lines;

  void clear() {
    commands.clear();
    lines.clear();
  }
  bool empty() const { return commands.empty(); }
  size_t size() const { return commands.size(); }
  std::span<const TextLine> linesOf(const DrawCommand& c) const {
    return std::span<const TextLine>(lines).subspan(c.firstLine, c.lineCount);
  }

  // Lookups for tests: first command (in paint order) matching, or null.
  const DrawCommand* findText(std::string_view text) const;
  const DrawCommand* findTexture(std::string_view textureName) const;
  std::vector<const DrawCommand*> ofControl(GuiControl control) const;
  // Index in paint order, or -1.
  int indexOf(const DrawCommand* c) const;
};

}  // namespace eng
