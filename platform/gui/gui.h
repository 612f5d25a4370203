#pragma once
// The immediate-mode GUI as called from onGUI callbacks. Every call works on
// the current GuiSystem; with none, controls do nothing and return their
// "no input" value.
//
// Coordinates are GUI space (pixels from the top-left, before the GUI matrix),
// relative to the innermost group, window or scroll view. Only the Repaint
// pass draws; input passes click. A click is reported on pointer-up over the
// control that took the pointer-down (the hot control).
//
// State reset before each behaviour's callback: matrix identity, colour white,
// enabled true. Depth and the skin are not reset (depth belongs to the
// behaviour; the skin stays until set again).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gui/gui_event.h"
#include "platform/gui/gui_skin.h"
#include "platform/gui/gui_style.h"
#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/rect.h"

namespace eng {

class Texture;
class GuiSystem;
struct GuiControlId;

class Gui {
 public:
  // --- Controls ---
  // Text converts to GuiContent ("Play", a std::string, a texture). Calls
  // without a style use the skin's style for the control.
  // True on the pass that completes a click (see the one-tap rule below).
  static bool button(const Rect& r, const GuiContent& content, const GuiStyle& style);
  static bool button(const Rect& r, const GuiContent& content);
  // Text alone, without making a GuiContent (no copy of the string).
  static bool button(const Rect& r, const std::string& text, const GuiStyle& style);
  static bool button(const Rect& r, const std::string& text);
  static bool button(const Rect& r, const char* text, const GuiStyle& style);
  static bool button(const Rect& r, const char* text);
  // True on every pass while it is held and the pointer is over it.
  static bool repeatButton(const Rect& r, const GuiContent& content, const GuiStyle& style);
  static bool repeatButton(const Rect& r, const GuiContent& content);
  // The new value: flipped by a click. Drawn in the style's on* states while true.
  static bool toggle(const Rect& r, bool value, const GuiContent& content, const GuiStyle& style);
  static bool toggle(const Rect& r, bool value, const GuiContent& content);
  // Text (multi-line with "\n"), or an image at its size, shrunk to fit.
  static void label(const Rect& r, const GuiContent& content, const GuiStyle& style);
  static void label(const Rect& r, const GuiContent& content);
  static void label(const Rect& r, const std::string& text, const GuiStyle& style);
  static void label(const Rect& r, const std::string& text);
  static void label(const Rect& r, const char* text, const GuiStyle& style);
  static void label(const Rect& r, const char* text);
  // Stretched over r (other modes fit or crop), tinted by the GUI colour. A
  // negative width or height mirrors the image. A null texture draws nothing.
  static void drawTexture(const Rect& r, const std::shared_ptr<Texture>& texture,
                          ScaleMode mode = ScaleMode::StretchToFill);
  static void box(const Rect& r, const GuiContent& content, const GuiStyle& style);
  static void box(const Rect& r, const GuiContent& content = GuiContent::none());
  static void box(const Rect& r, const std::string& text, const GuiStyle& style);
  static void box(const Rect& r, const std::string& text);
  static void box(const Rect& r, const char* text, const GuiStyle& style);
  static void box(const Rect& r, const char* text);

  // --- Containers ---
  // Children use coordinates relative to r and are clipped to it; groups nest.
  static void beginGroup(const Rect& r);
  static void beginGroup(const Rect& r, const GuiContent& content, const GuiStyle& style);
  static void endGroup();
  // Draws the window (background and title) and runs fn(id) inside it at once,
  // in window coordinates and clipped to it, so a window paints in call
  // order, not on top of later controls. A pointer-down over the window that no
  // control inside took is used up, so controls of deeper behaviours miss it.
  // Returns r (windows are not dragged).
  static Rect window(int id, const Rect& r, const std::function<void(int)>& fn, const GuiContent& title,
                     const GuiStyle& style);
  static Rect window(int id, const Rect& r, const std::function<void(int)>& fn, const GuiContent& title);
  // A view of content (in content coordinates) through viewRect. Returns the
  // scroll position clamped to the content; bars appear when content is larger
  // than the view (or always, if asked) and their thumbs can be dragged.
  static Vec2 beginScrollView(const Rect& viewRect, Vec2 scrollPosition, const Rect& contentRect,
                              bool alwaysShowHorizontal = false, bool alwaysShowVertical = false);
  static void endScrollView();

  // --- Text entry (minimal: focus on click, typed characters, backspace) ---
  // maxLength < 0: no limit (counted in characters).
  static std::string textField(const Rect& r, const std::string& text, int maxLength = -1);
  static std::string textField(const Rect& r, const std::string& text, int maxLength, const GuiStyle& style);
  static std::string passwordField(const Rect& r, const std::string& password, char32_t mask = U'*',
                                   int maxLength = -1);

  // --- State ---
  static Mat4 matrix();
  static void setMatrix(const Mat4& m);
  // Rotates what follows by angle degrees (clockwise on screen) about pivot,
  // a point in the current group's coordinates after the present matrix.
  static void rotateAroundPivot(float angleDegrees, Vec2 pivot);
  static void scaleAroundPivot(Vec2 scale, Vec2 pivot);
  static Color color();
  static void setColor(const Color& c);
  // Disabled controls still draw (alpha halved) but take no input.
  static bool enabled();
  static void setEnabled(bool enabled);
  // The calling behaviour's GUI depth (lower is on top: input first, painted last).
  static int depth();
  static void setDepth(int depth);
  // Set when a control changed its value (toggle, text, scroll) since it was cleared.
  static bool changed();
  static void setChanged(bool changed);

  // The skin used by controls called without a style. Mutable: changes to its
  // styles carry over to later calls. setSkin(nullptr) restores the built-in one.
  static GuiSkin& skin();
  static void setSkin(std::shared_ptr<GuiSkin> skin);
  static std::shared_ptr<GuiSkin> defaultSkin();

  // Size text takes in a style (one line unless it holds "\n").
  static Vec2 calcSize(const GuiContent& content, const GuiStyle& style);

  // --- Passes and events ---
  // This pass's event; Used once a control has taken it.
  static GuiEvent currentEvent();
  static GuiEventType eventType() { return currentEvent().type; }
  // The pointer in the current group's GUI coordinates.
  static Vec2 eventPosition();
  static void useEvent();

  // --- One tap acts in one pass ---
  // True when touch 0 ended this frame with tap count 1 and no pass of this
  // frame has accepted the tap yet, or the accepting pass is this one; never
  // when a pressed button claimed it for its click.
  static bool releasedTapAvailable();
  // Claims the tap for this pass; later passes of the frame then see no tap,
  // and a button's click from the same tap in a later pass is refused.
  static void acceptReleasedTap();
  // Makes the current callback modal for this pass (a full-screen overlay):
  // it claims a released tap, and every callback after it in this pass sees the
  // event as used and no released tap. Its own controls still take the tap.
  static void setModal();

 private:
  static bool buttonOf(const Rect& r, std::string_view text, const std::shared_ptr<Texture>* image,
                       const GuiStyle& style);
  static void labelOf(const Rect& r, std::string_view text, const std::shared_ptr<Texture>* image,
                      const GuiStyle& style);
  static void boxOf(const Rect& r, std::string_view text, const std::shared_ptr<Texture>* image,
                    const GuiStyle& style);
  // The press core, used by every control that can be pressed (button,
  // repeat button, toggle). "Held" = the control is the hot control (it took
  // the pointer-down); "over" = the pointer is inside it (and its clip).
  //   pass         what it does to the press
  //   Layout       held, with the frame's pointer-up over it (and no tap
  //                taken yet): claims the frame's released tap for the click
  //                to come, so no released-tap test of the frame takes it,
  //                wherever it stands (a held repeat button reads true)
  //   PointerDown  over and enabled: held, event used (a repeat button reads true)
  //   PointerDrag  held: event used
  //   PointerUp    held: let go, event used; clicked if over, enabled and the
  //                tap is not claimed by an earlier pass or by another
  //                control's claim (no click with kPressRepeat)
  //   Repaint      the state to draw: Active if held and over, Hover if over,
  //                enabled and nothing held, else Normal (On* for a toggle that is on)
  //   Used         nothing
  // A tap claimed by an earlier pass (acceptReleasedTap, setModal) refuses the
  // click but still lets go of the press.
  enum PressFlags : unsigned { kPressClick = 0, kPressRepeat = 1u << 0 };
  struct Press {
    bool over = false;
    bool held = false;     // after this pass's event
    bool clicked = false;  // this pass completed a click
    bool hovered = false;  // over, enabled, no control held
    bool repeating = false;  // kPressRepeat: held, over and enabled on this pass
    StyleStateKind state(bool on = false) const;
  };
  static Press press(GuiSystem& s, GuiControlId id, const Rect& r, unsigned flags);
  // A drawn control's state from its parts (the one state-colour rule).
  static StyleStateKind stateOf(bool active, bool hovered, bool on);
  static float scrollbar(GuiSystem& s, GuiControlId id, bool vertical, const Rect& track, float value,
                         float visible, float total, float maxValue, const GuiStyle& trackStyle,
                         const GuiStyle& thumbStyle);
  static std::string editText(const Rect& r, const std::string& text, int maxLength, const GuiStyle& style,
                              char32_t mask);
};

}  // namespace eng
