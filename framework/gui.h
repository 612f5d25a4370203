#pragma once
// gui: the widget toolkit every screen, popup and HUD of the game draws
// through. Rectangles are on the 960 x 640 design canvas (x right, y down,
// origin top-left) that setGUIScale stretches to the screen; pictures are
// named by IMAGE_TYPE. On top of the platform GUI it adds released-tap hit
// tests in canvas units, image buttons that play the click sound, and the
// back-key flag through which the back key presses a screen's own back button.
//
// One tap acts in one GUI pass: a hit test that answers true, or a button
// click, claims the frame's tap, and later passes of that frame no longer see
// it, so one tap fires one button once.
#include <functional>
#include <memory>
#include <string>

#include "framework/image_type.h"
#include "platform/gui/gui_skin.h"
#include "platform/gui/gui_style.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

namespace eng {
class GameObject;
class Texture;
}  // namespace eng

class gui {
 public:
  static constexpr float kCanvasWidth = 960;
  static constexpr float kCanvasHeight = 640;

  // The style of every image button; its backgrounds change before each draw.
  static eng::GuiStyle& style_Gui();
  // The label skin, loaded from "FontSkin/FontSkin" on the first label.
  static inline std::shared_ptr<eng::GuiSkin> skin_Gui;
  // Scratch rectangle in canvas units; every widget copies its rectangle here.
  static inline eng::Rect rect{0, 0, kCanvasWidth, kCanvasHeight};
  // Canvas-to-screen scale, fixed from the screen size at first use.
  static inline eng::Vec3 vect3{1, 1, 0.1f};
  // A back press waiting to be consumed, and the presses counted.
  static inline bool isBackKeyPressed = false;
  static inline int backKeycount = 0;
  // Last result of ScaleRect, in screen pixels.
  static inline eng::Rect scalerect{0, 0, kCanvasWidth, kCanvasHeight};
  // Last tested touch point, screen pixels with y from the top.
  static inline eng::Vec2 vect2{0, 0};

  // The one-time set-up (style, rects, scale); later calls do nothing.
  static void setup();
  // Back to the state before set-up, back flag and count cleared (tests only).
  static void resetForTests();

  // Canvas scaling.
  static void setGUIScale();
  static void setRect(float x, float y, float width, float height);
  static eng::Rect ScaleRect(float x, float y, float width, float height);

  // Released single tap (touch 0 ended with tap count 1) inside the rectangle.
  static bool getTouch(float x, float y, float width, float height);
  static bool Contains(float x, float y, float width, float height);
  static bool Contains(const eng::Rect& r);
  // Any touch, in any phase, with touch 0 inside the rectangle.
  static bool Contains_POS(float x, float y, float width, float height);

  // Image button with the accept rules of the back key; plays the click on
  // audioSource, or on the shell object when it is null.
  static bool Button(float x, float y, float width, float height, IMAGE_TYPE normalImage_Id,
                     IMAGE_TYPE activeImage_Id, bool isTouchEnable, eng::GameObject* audioSource,
                     const std::string& str_text);
  static bool Button(float x, float y, float width, float height, std::shared_ptr<eng::Texture> texturenormal,
                     std::shared_ptr<eng::Texture> textactive, const std::string& str_text);
  // Text buttons: not drawn while a back press is pending.
  static bool Button(float x, float y, float width, float height, const std::string& str_text);
  static bool Button(float x, float y, float width, float height, const std::string& str_text,
                     const eng::GuiStyle& style);
  static bool RepeatButton(float x, float y, float width, float height, IMAGE_TYPE normalImage_Id,
                           IMAGE_TYPE activeImage_Id, const std::string& str_text);
  static bool ToggleButton(float x, float y, float width, float height, IMAGE_TYPE offImage_Id,
                           IMAGE_TYPE onImage_Id, bool toggleFlag, eng::GameObject* audioSource);
  static bool ToggleButton(float x, float y, float width, float height, const std::string& On_text,
                           const std::string& OFF_text, bool toggleFlag, eng::GameObject* audioSource);

  static void Window(int id, float x, float y, float width, float height, const std::function<void(int)>& func,
                     const std::string& str_text, const eng::GuiStyle& style);

  // Stretched over the rectangle; a missing picture draws nothing.
  static void DrawTexture(float x, float y, float width, float height, IMAGE_TYPE Image_Id);
  static void DrawTexture(float x, float y, float width, float height, const std::shared_ptr<eng::Texture>& tex);

  static std::string TextField(float x, float y, float width, float height, const std::string& str_text);
  static std::string TextField(float x, float y, float width, float height, const std::string& str_text,
                               const eng::GuiStyle& style);
  static std::string PasswordField(float x, float y, float width, float height, const std::string& str_text,
                                   char mask);
  static std::string PasswordField(float x, float y, float width, float height, const std::string& str_text,
                                   char mask, const eng::GuiStyle& style);

  // Labels share the skin's label style and change it in place: the colour
  // is white and the alignment upper-left unless given, and the text-only
  // form keeps the font size the last label set.
  static void Label(float x, float y, float width, float height, const std::string& str_text);
  static void Label(float x, float y, float width, float height, const std::string& str_text, int FontSize);
  static void Label(float x, float y, float width, float height, const std::string& str_text, int FontSize,
                    eng::Color fontColor);
  static void Label(float x, float y, float width, float height, const std::string& str_text, int FontSize,
                    eng::Color fontColor, eng::TextAnchor alignment);

  // A clipping group; children use coordinates relative to its corner.
  static void BeginGroup(float x, float y, float width, float height, const std::string& str_text);
  static void EndGroup();

  static void SetQualityLevel() {}

 private:
  static inline bool setUp_ = false;
  // Touch 0 (or, in the editor, the pointer) in screen pixels with y from the top.
  static eng::Vec2 touchPoint();
  static bool insideScaled(eng::Vec2 point, float x, float y, float width, float height);
  static bool releasedTap();
  static void playClick(eng::GameObject* audioSource);
  static void drawLabel(const std::string& text, int fontSize, bool setSize, eng::Color color,
                        eng::TextAnchor alignment);
};
