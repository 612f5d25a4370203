#pragma once
// The set of styles the controls use when the caller passes none, plus the
// default font. A built-in skin is made in code; others load as resources
// from a small JSON file, every key optional:
//   {"font": "Font/NAME" | "/abs/path.ttf", "fontSize": 16,
//    "label": {"fontSize": 24, "textColor": [r, g, b, a], "alignment": "MiddleCenter",
//              "wordWrap": true, "clipping": "Clip" | "Overflow",
//              "padding": [l, r, t, b], "border": [l, r, t, b], "fixedWidth": 0, "fixedHeight": 0,
//              "font": "Font/NAME",
//              "normal": {"background": "TEXTURES/NAME", "textColor": [r, g, b]},
//              "hover": {...}, "active": {...}, "onNormal": {...}, "onHover": {...}, "onActive": {...}},
//    "button": {...}, "box", "window", "toggle", "textField", "scrollView",
//    "verticalScrollbar", "verticalScrollbarThumb", "horizontalScrollbar", "horizontalScrollbarThumb"}
// Colours are floats 0..1 (alpha defaults to 1); a style's "textColor" sets every state's.
// Bad values are logged and skipped; text that is not a JSON object loads as null.
#include <memory>
#include <string>
#include <string_view>

#include "platform/gui/gui_style.h"
#include "platform/resources/asset.h"

namespace eng {

class Font;

class GuiSkin : public Asset {
 public:
  GuiSkin() = default;

  std::shared_ptr<Font> font;  // null: the system font
  int fontSize = 16;           // for styles with fontSize 0

  GuiStyle label, button, box, window, toggle, textField;
  GuiStyle scrollView;
  GuiStyle verticalScrollbar, verticalScrollbarThumb;
  GuiStyle horizontalScrollbar, horizontalScrollbarThumb;

  // The built-in look: grey buttons and boxes from generated textures, white text.
  static std::shared_ptr<GuiSkin> createDefault();

  // A skin from JSON; styles it leaves out keep the built-in look. The "font"
  // value is a resource path ("Font/NAME") or an absolute file path. Null (and
  // a logged error) when the text is not valid JSON of that shape.
  static std::shared_ptr<GuiSkin> fromJson(std::string_view json, std::string name);

  // Lets Resources::load<GuiSkin>(path) read PATH.json. Safe to call again.
  static void registerLoader();
};

}  // namespace eng
