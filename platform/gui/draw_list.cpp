/*
 * Does the 2D matrix arithmetic behind the GUI's draw commands and searches a frame's list for
 * them. GuiTransform takes points from GUI space to screen pixels; its bounds() handles the
 * axis-aligned case in the header and comes here for the rest. A DrawList holds its commands by
 * value and the find methods return pointers into that vector, so adding commands or clearing the
 * list can leave them dangling.
 */
#include "platform/gui/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace eng {

GuiTransform GuiTransform::fromMatrix(const Mat4& m) {
  return {m(0, 0), m(0, 1), m(1, 0), m(1, 1), m(0, 3), m(1, 3)};
}

Mat4 GuiTransform::toMatrix() const {
  Mat4 m = Mat4::identity();
  m(0, 0) = a;
  m(0, 1) = b;
  m(1, 0) = c;
  m(1, 1) = d;
  m(0, 3) = tx;
  m(1, 3) = ty;
  return m;
}

// Inverts the 2x2 part through its determinant, then carries the offset back through the result.
// Scale 2 with tx = 10 gives det 4, a = 0.5 and tx = -5, so x = 3 goes to 16 and back to 3. out
// must be another object, as it is written while this one is still being read.
bool GuiTransform::inverse(GuiTransform& out) const {
  const float det = a * d - b * c;
  // det is the square of a uniform scale, so scales below about 1e-6 count as singular.
  if (std::fabs(det) < 1e-12f || !std::isfinite(det)) {
    out = GuiTransform{};
    return false;
  }
  const float inv = 1.0f / det;
  out.a = d * inv;
  out.b = -b * inv;
  out.c = -c * inv;
  out.d = a * inv;
  out.tx = -(out.a * tx + out.b * ty);
  out.ty = -(out.c * tx + out.d * ty);
  return true;
}

// With this = scale 2 and o = move by 5, tx becomes 2 * 5 = 10: the move comes first and is
// scaled.
GuiTransform GuiTransform::operator*(const GuiTransform& o) const {
  return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
          a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

Rect GuiTransform::rotatedBounds(const Rect& r) const {
  const Vec2 p[4] = {apply({r.x, r.y}), apply({r.xMax(), r.y}), apply({r.xMax(), r.yMax()}),
                     apply({r.x, r.yMax()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::fmin(x0, q.x);
    x1 = std::fmax(x1, q.x);
    y0 = std::fmin(y0, q.y);
    y1 = std::fmax(y1, q.y);
  }
  return Rect::minMaxRect(x0, y0, x1, y1);
}

// (a, c) is where the x axis lands, so a = 0, c = 1 gives 90. The early return spares unrotated
// transforms the atan2.
float GuiTransform::rotationDegrees() const {
  if (c == 0 && a >= 0) return 0;
  return std::atan2(c, a) * kRad2Deg;
}

// Scaling 2 by 8 gives sqrt(16) = 4; the absolute value keeps a mirrored transform from taking the
// root of a negative number.
float GuiTransform::scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

void DrawCommand::resetKeepingResources() {
  // Field by field (a fresh object assigned whole clears every byte first,
  // which costs more than this); in step with the fields' defaults above.
  kind = DrawKind::Texture;
  control = GuiControl::DrawTexture;
  state = StyleStateKind::Normal;
  rect = Rect{};
  rotation = 0;
  local = Rect{};
  transform = GuiTransform{};
  uv = Rect{0, 0, 1, 1};
  texture.clear();
  text.clear();
  fontSize = 0;
  alignment = TextAnchor::UpperLeft;
  wordWrap = false;
  firstLine = lineCount = 0;
  // Must not survive reuse: the cached layout it points into may be gone when the command is
  // filled again.
  glyphs = nullptr;
  textBounds = Rect{};
  color = Color::white();
  depth = 0;
  enabled = true;
  clipped = false;
  clip = Rect{};
}

const char* guiControlName(GuiControl control) {
  switch (control) {
    case GuiControl::DrawTexture: return "DrawTexture";
    case GuiControl::Label: return "Label";
    case GuiControl::Button: return "Button";
    case GuiControl::RepeatButton: return "RepeatButton";
    case GuiControl::Toggle: return "Toggle";
    case GuiControl::Box: return "Box";
    case GuiControl::Group: return "Group";
    case GuiControl::Window: return "Window";
    case GuiControl::ScrollView: return "ScrollView";
    case GuiControl::Scrollbar: return "Scrollbar";
    case GuiControl::ScrollThumb: return "ScrollThumb";
    case GuiControl::TextField: return "TextField";
  }
  return "?";
}

const char* drawKindName(DrawKind kind) {
  switch (kind) {
    case DrawKind::Background: return "Background";
    case DrawKind::Texture: return "Texture";
    case DrawKind::Text: return "Text";
  }
  return "?";
}

const DrawCommand* DrawList::findText(std::string_view text) const {
  for (const DrawCommand& c : commands)
    if (c.kind == DrawKind::Text && c.text == text) return &c;
  return nullptr;
}

const DrawCommand* DrawList::findTexture(std::string_view name) const {
  for (const DrawCommand& c : commands)
    if (c.kind != DrawKind::Text && c.texture == name) return &c;
  return nullptr;
}

std::vector<const DrawCommand*> DrawList::ofControl(GuiControl control) const {
  std::vector<const DrawCommand*> out;
  for (const DrawCommand& c : commands)
    if (c.control == control) out.push_back(&c);
  return out;
}

// Goes by address and not by content, so a copy of a command held elsewhere gives -1.
int DrawList::indexOf(const DrawCommand* c) const {
  if (!c || commands.empty() || c < commands.data() || c >= commands.data() + commands.size()) return -1;
  return static_cast<int>(c - commands.data());
}

}  // namespace eng
