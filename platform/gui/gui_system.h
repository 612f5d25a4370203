#pragma once
// The GUI service: runs the passes of a frame for the frame loop (GuiDriver),
// holds the state the controls share (hot control, keyboard focus, matrix,
// colour, enabled, groups, the one-tap-one-pass bookkeeping) and records what
// the Repaint pass draws. Controls are called through the Gui facade (gui.h),
// which works on the current GuiSystem.
//
// Passes of a frame: for each input event of the frame (Input::frameEvents)
// a Layout pass and that event's pass, then one Layout and one Repaint pass.
// An idle frame has exactly 2.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/gui/draw_list.h"
#include "platform/gui/font_face.h"
#include "platform/gui/gui_event.h"
#include "platform/gui/gui_renderer.h"
#include "platform/gui/gui_skin.h"
#include "platform/gui/text_glyphs.h"
#include "platform/input/input.h"
#include "platform/math/matrix.h"

namespace eng {

// Names an interactive control across passes and frames: the behaviour whose
// callback drew it and its place among that callback's controls.
struct GuiControlId {
  const void* owner = nullptr;
  uint32_t index = 0;  // 0 = no control
  bool operator==(const GuiControlId&) const = default;
  explicit operator bool() const { return index != 0; }
};

class GuiSystem : public GuiDriver {
 public:
  // Becomes the current system (the one Gui:: calls reach) if there is none.
  GuiSystem();
  ~GuiSystem() override;
  GuiSystem(const GuiSystem&) = delete;
  GuiSystem& operator=(const GuiSystem&) = delete;

  static GuiSystem* current();
  void makeCurrent();

  // --- GuiDriver: called by the frame loop ---
  // Reads Input::frameEvents() and Input::touches().
  int beginFrame() override;
  // The same from given input (tests, tools).
  int beginFrame(const std::vector<InputEvent>& events, const std::vector<Touch>& touches);
  bool beginPass(int index) override;
  void beginCallback(Component& component, int& depth) override;
  void endCallback() override;
  void endPass() override;
  void endFrame() override;

  // What the last completed frame's Repaint pass drew.
  const DrawList& lastFrame() const { return last_; }
  // The GL (or any) back-end that draws each frame at endFrame; null = record only.
  void setRenderer(GuiRenderer* renderer) { renderer_ = renderer; }
  GuiRenderer* renderer() const { return renderer_; }

  int passCount() const { return passCount_; }
  int passIndex() const { return passIndex_; }
  // The pass's own type (never Used).
  GuiEventType passType() const { return passType_; }
  uint64_t passesRun() const { return passesRun_; }
  uint64_t framesRun() const { return framesRun_; }

  GuiControlId hotControl() const { return hot_; }
  GuiControlId keyboardControl() const { return keyboard_; }
  FontCache& fonts() { return fonts_; }

  // Text is broken into lines once per (string, font, size, wrap width) and
  // the lines kept across passes and frames; a layout not drawn in a frame is
  // dropped at its end. Off, every draw lays its text out again.
  bool textLayoutCache() const { return cacheText_; }
  void setTextLayoutCache(bool on);
  // Layouts made (not found in the cache) so far, and how many are kept.
  uint64_t textLayoutsMade() const { return layoutsMade_; }
  size_t textLayoutsCached() const;

  // The control-sequence check (builds with ENG_CHECKS): control ids are
  // positional, so a callback must make the same controls in an event pass as
  // in the Layout pass before it. Each callback where the counts differ adds
  // one here; the first is logged as a warning, once per GUI system.
  uint64_t controlSequenceMismatches() const { return sequenceMismatches_; }

 private:
  friend class Gui;

  struct Frame {  // a group, window or scroll view on the stack
    Vec2 offset;  // GUI space of its origin
    bool clipped = false;
    Rect clip;    // screen pixels
    int kind = 0;  // 0 group, 1 scroll view, 2 window
    bool inScrollView = false;  // this or an outer frame is a scroll view
  };
  // The lines of one string in one font, size and wrap width.
  struct CachedLayout {
    const FontFace* face = nullptr;
    float size = 0, maxWidth = 0;
    std::vector<TextLine> lines;
    uint64_t usedInFrame = 0;
    std::unique_ptr<TextGlyphs> glyphs;  // the back-end's, kept where moves of the layout leave it
  };
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  struct ScrollDrag {
    GuiControlId id;
    bool vertical = true;
    float startPointer = 0;
    float startValue = 0;
  };

  // State for controls (gui.cpp, gui_containers.cpp).
  GuiControlId nextId() { return {owner_, ++controlSeq_}; }
  GuiEventType eventType() const { return used_ ? GuiEventType::Used : passType_; }
  void useEvent() {
    if (passType_ != GuiEventType::Layout && passType_ != GuiEventType::Repaint) used_ = true;
  }
  bool repaint() const { return passType_ == GuiEventType::Repaint; }
  Vec2 offset() const { return frames_.empty() ? Vec2{} : frames_.back().offset; }
  Vec2 pointerLocal() const;  // pointer in the current group's coordinates
  bool pointerOver(const Rect& r) const;  // inside r and the current clip, GUI enabled or not
  bool pointOver(const Rect& r, Vec2 screen) const;  // the same for a point in screen pixels
  // Over a control while no control holds the pointer and the GUI is enabled.
  bool hovered(bool over) const { return over && !hot_ && enabled_; }
  bool takeClick(GuiControlId id);  // the one-tap-one-pass rule for a button's click
  // A pass before the release's own: the control holding the pointer, with
  // the frame's release over it, claims the released tap for its click.
  void claimRelease(GuiControlId id, const Rect& r);
  void setMatrix(const Mat4& m);
  void pushFrame(const Rect& r, Vec2 contentOffset, int kind);
  void popFrame();
  GuiSkin& skin();
  const std::shared_ptr<FontFace>& faceFor(const GuiStyle& style);
  float fontSizeFor(const GuiStyle& style);

  // Drawing (Repaint only); r in the current group's coordinates.
  DrawCommand& push(DrawKind kind, GuiControl control, const Rect& r);
  // Wholly outside the view of the scroll view it is drawn in (its text is not laid out).
  bool hiddenByScrollView(const Rect& r) const;
  // Appends the lines of text to the recording, from the cache when it can;
  // the cached layout's glyph quads, or null.
  TextGlyphs* breakLines(const FontFace* face, float size, std::string_view text, float maxWidth);
  void drawBackground(GuiControl control, const Rect& r, const GuiStyle& style, StyleStateKind state);
  void drawContent(GuiControl control, const Rect& r, std::string_view text, const std::shared_ptr<Texture>* image,
                   const GuiStyle& style, StyleStateKind state);
  void drawImage(GuiControl control, const Rect& r, const std::shared_ptr<Texture>& image, ScaleMode mode);
  void drawText(GuiControl control, const Rect& area, std::string_view text, const GuiStyle& style,
                StyleStateKind state);

  // Frame
  std::vector<InputEvent> events_;
  int passCount_ = 2;
  int passIndex_ = -1;
  GuiEventType passType_ = GuiEventType::Layout;
  const InputEvent* event_ = nullptr;  // of an event pass
  bool used_ = false;
  bool tapReleased_ = false;  // touch 0 ended this frame with one tap
  int tapAcceptedPass_ = -1;
  const void* tapOwner_ = nullptr;  // the modal callback that claimed the tap
  GuiControlId tapClaim_;  // the pressed control whose coming click claimed the tap
  int releasePass_ = -1;   // the pass of this frame's pointer-up, -1 when none
  Vec2 releaseAt_;         // where it lifts (screen pixels, top-left)
  bool modal_ = false;      // the current callback made itself modal
  bool blockRest_ = false;  // a modal callback ran earlier in this pass
  uint64_t passesRun_ = 0, framesRun_ = 0;
  bool focusTaken_ = false;  // a text field took the keyboard this pass

  // Pointer (screen pixels, top-left)
  Vec2 pointer_{-1e6f, -1e6f};
  bool pointerHeld_ = false;

  // The control-sequence check: controls made by each callback of the last
  // Layout pass, in callback order, and where the next event pass reads them.
  struct CallbackControls {
    const void* owner;
    uint32_t controls;
  };
  void checkControlSequence();
  std::vector<CallbackControls> layoutControls_;
  size_t layoutCursor_ = 0;
  uint64_t sequenceMismatches_ = 0;

  // Per callback
  Component* owner_ = nullptr;  // the callback running, if any
  uint32_t controlSeq_ = 0;
  int* depthSlot_ = nullptr;
  int fallbackDepth_ = 0;
  Mat4 matrix_ = Mat4::identity();
  GuiTransform xf_, inv_;
  bool invertible_ = true;
  Color color_ = Color::white();
  bool enabled_ = true;
  bool changed_ = false;
  std::vector<Frame> frames_;

  // Across frames
  GuiControlId hot_, keyboard_;
  ScrollDrag scrollDrag_;
  std::shared_ptr<GuiSkin> skin_, defaultSkin_;
  FontCache fonts_;
  DrawList recording_, last_;
  size_t recorded_ = 0;  // commands of recording_ filled this frame; the rest are an old frame's
  bool cacheText_ = true;
  size_t layoutCount_ = 0, layoutsUsed_ = 0;  // layouts kept, and of them drawn this frame
  std::unordered_map<std::string, std::vector<CachedLayout>, TextHash, std::equal_to<>> layouts_;
  uint64_t layoutsMade_ = 0;
  GuiRenderer* renderer_ = nullptr;
};

}  // namespace eng
