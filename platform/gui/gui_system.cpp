/*
 * Runs an immediate-mode GUI, in which the callbacks are repeated for each pass of a frame. The
 * order is beginFrame(), then for each pass beginPass(), every callback between beginCallback()
 * and endCallback(), and endPass(); endFrame() closes the frame, publishes the recorded commands
 * as last_ and hands them to the renderer. Positions go through the innermost frame's offset and
 * then the matrix to reach pixels, and hit tests take the reverse way. Pointer position, focus and
 * cached text layouts outlive a frame, while matrix, colour and the frame stack start afresh for
 * each callback.
 */
#include "platform/gui/gui_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/check.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/resources/texture.h"

namespace eng {

namespace {
// Not owned. The first system constructed takes the slot, makeCurrent() replaces it, and a
// destructor clears it only if it still points to that system.
GuiSystem* gCurrent = nullptr;

// A frame's passes: a Layout pass, then for each input event its own pass
// and a Layout pass after it, then the Repaint.
int passCountFor(size_t events) { return static_cast<int>(events) * 2 + 2; }
// With two events there are six passes: 0 Layout, 1 first event, 2 Layout, 3 second event, 4
// Layout, 5 Repaint. So event 1 has pass 3, and 3 / 2 leads back to event 1.
int passOfEvent(size_t event) { return static_cast<int>(event) * 2 + 1; }
size_t eventOfPass(int pass) { return static_cast<size_t>(pass / 2); }  // an odd pass's

// Turns a rect with negative sizes into the same area with positive ones: x = 10 with width -4
// becomes x = 6 with width 4.
Rect normalized(const Rect& r) {
  Rect n = r;
  if (n.width < 0) {
    n.x += n.width;
    n.width = -n.width;
  }
  if (n.height < 0) {
    n.y += n.height;
    n.height = -n.height;
  }
  return n;
}

Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rects that do not meet give a size of zero rather than a negative one, which normalized()
  // would turn back into a visible area.
  return Rect::minMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
}  // namespace

const char* guiEventTypeName(GuiEventType type) {
  switch (type) {
    case GuiEventType::Layout: return "Layout";
    case GuiEventType::PointerDown: return "PointerDown";
    case GuiEventType::PointerUp: return "PointerUp";
    case GuiEventType::PointerDrag: return "PointerDrag";
    case GuiEventType::KeyDown: return "KeyDown";
    case GuiEventType::Repaint: return "Repaint";
    case GuiEventType::Used: return "Used";
  }
  return "?";
}

GuiSystem::GuiSystem() {
  GuiSkin::registerLoader();
  defaultSkin_ = GuiSkin::createDefault();
  skin_ = defaultSkin_;
  depthSlot_ = &fallbackDepth_;
  if (!gCurrent) gCurrent = this;
}

GuiSystem::~GuiSystem() {
  if (gCurrent == this) gCurrent = nullptr;
}

GuiSystem* GuiSystem::current() { return gCurrent; }
void GuiSystem::makeCurrent() { gCurrent = this; }

int GuiSystem::beginFrame() { return beginFrame(Input::frameEvents(), Input::touches()); }

int GuiSystem::beginFrame(const std::vector<InputEvent>& events, const std::vector<Touch>& touches) {
  // The events are copied because event_ points into this vector during a pass. The assignment may
  // move the storage, so event_ is cleared as well.
  events_ = events;
  passCount_ = passCountFor(events_.size());
  passIndex_ = -1;
  event_ = nullptr;
  // Only the first touch counts, and only when it ended as a single tap; a longer press leaves
  // this false and takeClick() then does not ration the click.
  tapReleased_ = !touches.empty() && touches[0].phase == TouchPhase::Ended && touches[0].tapCount == 1;
  tapAcceptedPass_ = -1;
  tapOwner_ = nullptr;
  tapClaim_ = {};
  releasePass_ = -1;
  // Finds the first release of the frame in advance, so that claimRelease() can test its position
  // in passes that run before it.
  for (size_t i = 0; i < events_.size(); ++i)
    if (events_[i].type == InputEventType::PointerUp) {
      releasePass_ = passOfEvent(i);
      releaseAt_ = events_[i].position;
      break;
    }
  // The commands stay in place for push() to reuse; only the count goes back to zero. The lines
  // are really cleared, since commands refer to them by index.
  recorded_ = 0;
  recording_.lines.clear();
  return passCount_;
}

// Sets up pass index of the current frame and returns true for every pass except Repaint. An index
// out of range is logged and treated as a Layout pass.
bool GuiSystem::beginPass(int index) {
  passIndex_ = index;
  used_ = false;
  modal_ = false;
  blockRest_ = false;
  focusTaken_ = false;
  event_ = nullptr;
  if (index < 0 || index >= passCount_) {
    log::warning("GUI: pass " + std::to_string(index) + " is out of this frame's " + std::to_string(passCount_));
    passType_ = GuiEventType::Layout;
  } else if (index % 2 == 1 && eventOfPass(index) < events_.size()) {
    event_ = &events_[eventOfPass(index)];
    switch (event_->type) {
      case InputEventType::PointerDown:
        passType_ = GuiEventType::PointerDown;
        pointerHeld_ = true;
        break;
      case InputEventType::PointerUp:
        passType_ = GuiEventType::PointerUp;
        pointerHeld_ = false;
        break;
      case InputEventType::PointerDrag: passType_ = GuiEventType::PointerDrag; break;
      case InputEventType::KeyDown: passType_ = GuiEventType::KeyDown; break;
    }
    // The position is kept through the Layout, KeyDown and Repaint passes that follow, so hover
    // tests there use the last place the pointer was seen.
    if (passType_ != GuiEventType::KeyDown) pointer_ = event_->position;
  } else {
    // The Repaint's index is odd too: with two events it is 5, whose event number 2 is past the
    // end, so it falls through to here.
    passType_ = index == passCount_ - 1 ? GuiEventType::Repaint : GuiEventType::Layout;
  }
  owner_ = nullptr;
  controlSeq_ = 0;
  if constexpr (kChecksOn) {
    // Each Layout pass starts a new list of control counts, and the pass after it is compared with
    // that list from the start.
    if (passType_ == GuiEventType::Layout) layoutControls_.clear();
    layoutCursor_ = 0;
  }
  // Layout passes run top-most first too, so a modal overlay claims a released tap first.
  return passType_ != GuiEventType::Repaint;
}

void GuiSystem::beginCallback(Component& component, int& depth) {
  owner_ = &component;
  // Below a modal callback nothing takes input for the rest of the pass.
  if (blockRest_ && passType_ != GuiEventType::Repaint) used_ = true;
  controlSeq_ = 0;
  // The address is kept and the depth is read at every push(), so a change made in the middle of a
  // callback affects the controls after it. The variable must live until endCallback().
  depthSlot_ = &depth;
  // Matrix, tint, enabled flag and open groups are reset here so that nothing one callback sets
  // carries over to the next.
  setMatrix(Mat4::identity());
  color_ = Color::white();
  enabled_ = true;
  frames_.clear();
}

void GuiSystem::endCallback() {
  if (!frames_.empty()) {
    log::warning("GUI: a callback left " + std::to_string(frames_.size()) +
                 " group(s), window(s) or scroll view(s) open; closing them");
    frames_.clear();
  }
  // Must run before owner_ is cleared, since the counts are matched by owner.
  if constexpr (kChecksOn) checkControlSequence();
  depthSlot_ = &fallbackDepth_;
  owner_ = nullptr;
  // Takes effect from the next callback on, so the modal callback itself still gets the input.
  if (modal_ && passType_ != GuiEventType::Repaint) blockRest_ = true;
  modal_ = false;
}

// Compares how many controls a callback made with its count in the Layout pass before. If Layout
// saw A, B and C and this pass runs only A and C, the cursor steps over B and C is still compared
// with C. A callback that Layout did not see is not reported.
void GuiSystem::checkControlSequence() {
  if (passType_ == GuiEventType::Layout) {
    layoutControls_.push_back({owner_, controlSeq_});
    return;
  }
  // The same callback in the Layout pass before this one (callbacks skipped
  // in between, by a modal overlay or a deactivated object, are passed over).
  for (size_t i = layoutCursor_; i < layoutControls_.size(); ++i) {
    if (layoutControls_[i].owner != owner_) continue;
    layoutCursor_ = i + 1;
    const uint32_t before = layoutControls_[i].controls;
    if (before == controlSeq_) return;
    if (sequenceMismatches_++ == 0) {
      log::warning("GUI: '" + (owner_ ? owner_->gameObject().name() : std::string("?")) + "' made " +
                   std::to_string(before) + " control(s) in the Layout pass and " + std::to_string(controlSeq_) +
                   " in the " + guiEventTypeName(passType_) +
                   " pass after it; the ids of the later controls shift (logged once)");
    }
    return;
  }
}

void GuiSystem::endPass() {
  // Whatever held the pointer lets go when it lifts, drawn this pass or not.
  if (passType_ == GuiEventType::PointerUp) {
    hot_ = {};
    scrollDrag_ = {};
  }
  // A press anywhere but a text field takes the keyboard away.
  if (passType_ == GuiEventType::PointerDown && !focusTaken_) keyboard_ = {};
  ++passesRun_;
}

void GuiSystem::endFrame() {
  // Drops commands left from a longer earlier frame, so last_ holds exactly what this frame
  // recorded.
  recording_.commands.resize(recorded_);
  std::swap(recording_, last_);
  // The old frame's commands are filled again in place next frame, strings and all.
  recorded_ = 0;
  recording_.lines.clear();
  // Layouts this frame did not draw go (their text, font, size or width changed).
  if (layoutsUsed_ != layoutCount_) {
    // Reached only when fewer layouts were used than are cached, for example 38 of 40, so a steady
    // frame skips the sweep. Layouts used this frame survive it, which keeps the glyph pointers in
    // last_ valid.
    for (auto it = layouts_.begin(); it != layouts_.end();) {
      std::erase_if(it->second, [&](const CachedLayout& l) { return l.usedInFrame != framesRun_; });
      it = it->second.empty() ? layouts_.erase(it) : std::next(it);
    }
    layoutCount_ = textLayoutsCached();
  }
  layoutsUsed_ = 0;
  // Must follow the sweep, which tells this frame's layouts by the old number.
  ++framesRun_;
  if (renderer_) renderer_->render(last_);
}

void GuiSystem::setTextLayoutCache(bool on) {
  cacheText_ = on;
  if (!on) {
    // The last frame's texts lose their glyph quads with the layouts.
    for (DrawCommand& c : last_.commands) c.glyphs = nullptr;
    layouts_.clear();
    layoutCount_ = layoutsUsed_ = 0;
  }
}

size_t GuiSystem::textLayoutsCached() const {
  size_t n = 0;
  for (const auto& [text, list] : layouts_) n += list.size();
  return n;
}

// Appends the broken lines of text to recording_.lines and returns the glyph store that goes with
// them, or null when the cache is off. The cache entry owns the store. Entries are found by text
// first, then by face address, size and width.
TextGlyphs* GuiSystem::breakLines(const FontFace* face, float size, std::string_view text, float maxWidth) {
  std::vector<TextLine>& out = recording_.lines;
  if (!cacheText_) {
    ++layoutsMade_;
    breakTextLines(face, size, text, maxWidth, out);
    return nullptr;
  }
  auto it = layouts_.find(text);
  if (it == layouts_.end()) it = layouts_.emplace(std::string(text), std::vector<CachedLayout>{}).first;
  for (CachedLayout& l : it->second) {
    if (l.face == face && l.size == size && l.maxWidth == maxWidth) {
      // A layout counts once a frame however often it is drawn; otherwise layoutsUsed_ could reach
      // layoutCount_ while stale entries remain.
      if (l.usedInFrame != framesRun_) ++layoutsUsed_;
      l.usedInFrame = framesRun_;
      out.insert(out.end(), l.lines.begin(), l.lines.end());
      return l.glyphs.get();
    }
  }
  ++layoutsMade_;
  ++layoutCount_;
  ++layoutsUsed_;
  CachedLayout& l = it->second.emplace_back();
  l.face = face;
  l.size = size;
  l.maxWidth = maxWidth;
  l.usedInFrame = framesRun_;
  // Allocated on its own so that pointers already given to commands stay good when the vector of
  // layouts grows and moves its elements.
  l.glyphs = std::make_unique<TextGlyphs>();
  breakTextLines(face, size, text, maxWidth, l.lines);
  out.insert(out.end(), l.lines.begin(), l.lines.end());
  return l.glyphs.get();
}

// True only when the rect's pixel bounds lie wholly outside the innermost clip of a scroll view. A
// rect that just touches the edge still counts as visible.
bool GuiSystem::hiddenByScrollView(const Rect& r) const {
  if (frames_.empty() || !frames_.back().inScrollView) return false;
  const Vec2 o = offset();
  const Rect screen = xf_.bounds(normalized({r.x + o.x, r.y + o.y, r.width, r.height}));
  const Rect& clip = frames_.back().clip;
  return screen.xMax() < clip.x || screen.x > clip.xMax() || screen.yMax() < clip.y || screen.y > clip.yMax();
}

// --- State helpers ---

void GuiSystem::setMatrix(const Mat4& m) {
  matrix_ = m;
  xf_ = GuiTransform::fromMatrix(m);
  invertible_ = xf_.inverse(inv_);
}

// Undoes push() in reverse order. With a scale of 2 and an offset of (10, 0), pixel (60, 40)
// becomes (30, 20) and then (20, 20).
Vec2 GuiSystem::pointerLocal() const { return inv_.apply(pointer_) - offset(); }

bool GuiSystem::pointerOver(const Rect& r) const { return pointOver(r, pointer_); }

bool GuiSystem::pointOver(const Rect& r, Vec2 screen) const {
  // A matrix that cannot be inverted, such as one with a zero scale, has no local point to test,
  // so nothing is hit.
  if (!invertible_) return false;
  // The clip is in pixels and is tested against the raw point, while the rect below is tested in
  // local space.
  if (!frames_.empty() && frames_.back().clipped && !frames_.back().clip.contains(screen)) return false;
  return normalized(r).contains(inv_.apply(screen) - offset());
}

// Decides whether a control may act on a release. A claimed tap belongs to the claiming control
// alone. Otherwise a tap accepted in an earlier pass is refused, except to the callback in
// tapOwner_, and the first request for an unaccepted tap marks the current pass as the one that
// took it.
bool GuiSystem::takeClick(GuiControlId id) {
  if (tapClaim_) return id == tapClaim_;
  if (tapAcceptedPass_ >= 0 && tapAcceptedPass_ < passIndex_ && (!tapOwner_ || owner_ != tapOwner_)) return false;
  if (tapReleased_ && tapAcceptedPass_ < 0) tapAcceptedPass_ = passIndex_;
  return true;
}

// Reserves the coming tap for a control whose rect lies under the release point. The first enabled
// control to ask wins, and later calls return early because tapAcceptedPass_ is set.
void GuiSystem::claimRelease(GuiControlId id, const Rect& r) {
  // The frame's first pass is a Layout pass, where a released-tap test would
  // otherwise take the tap before the click, wherever it stands in the order.
  if (!tapReleased_ || tapAcceptedPass_ >= 0 || releasePass_ <= passIndex_ || !enabled_) return;
  if (!pointOver(r, releaseAt_)) return;
  tapAcceptedPass_ = releasePass_;
  tapClaim_ = id;
}

void GuiSystem::pushFrame(const Rect& r, Vec2 contentOffset, int kind) {
  Frame f;
  const Vec2 base = offset();
  // Offsets add up through nested frames: a parent at (100, 50), a rect at (10, 20) and a content
  // offset of (0, -30) give (110, 40).
  f.offset = base + Vec2{r.x, r.y} + contentOffset;
  // The clip is the upright pixel box around the transformed rect, so under a rotation it covers
  // more than the rect itself.
  const Rect screen = xf_.bounds(normalized({r.x + base.x, r.y + base.y, r.width, r.height}));
  const bool parentClipped = !frames_.empty() && frames_.back().clipped;
  f.clipped = true;
  f.clip = parentClipped ? intersect(frames_.back().clip, screen) : screen;
  f.kind = kind;
  // Kind 1 marks a scroll view, and groups nested in one inherit the flag so that their hidden
  // text is skipped as well.
  f.inScrollView = kind == 1 || (!frames_.empty() && frames_.back().inScrollView);
  frames_.push_back(f);
}

void GuiSystem::popFrame() {
  ENG_ASSERT(!frames_.empty(), "an end of a GUI group or scroll view with no begin");
  if (frames_.empty()) {
    log::warning("GUI: endGroup/endScrollView without a matching begin");
    return;
  }
  frames_.pop_back();
}

GuiSkin& GuiSystem::skin() { return skin_ ? *skin_ : *defaultSkin_; }

// The style's font comes first, then the skin's; if both are null, the null is passed on to
// fonts_.
const std::shared_ptr<FontFace>& GuiSystem::faceFor(const GuiStyle& style) {
  return fonts_.face(style.font ? style.font : skin().font);
}

// The style's size wins if positive, then the skin's, and 16 stands in when neither is.
float GuiSystem::fontSizeFor(const GuiStyle& style) {
  if (style.fontSize > 0) return static_cast<float>(style.fontSize);
  return static_cast<float>(skin().fontSize > 0 ? skin().fontSize : 16);
}

// --- Drawing ---

DrawCommand& GuiSystem::push(DrawKind kind, GuiControl control, const Rect& r) {
  // Storage grows only when a frame records more than the commands already held. Finish with the
  // returned reference before the next push, which may move them.
  if (recorded_ == recording_.commands.size()) recording_.commands.emplace_back();
  DrawCommand& c = recording_.commands[recorded_++];
  // A command of an old frame is made fresh in place: its strings keep their
  // storage, and its image and font stay for the caller to set (a steady
  // frame sets the same ones, with no reference counting).
  c.resetKeepingResources();
  c.kind = kind;
  c.control = control;
  const Vec2 o = offset();
  c.local = normalized({r.x + o.x, r.y + o.y, r.width, r.height});
  c.transform = xf_;
  c.rect = xf_.bounds(c.local);
  c.rotation = xf_.rotationDegrees();
  c.color = color_;
  // A disabled control keeps its colour at half the alpha, so 0.8 becomes 0.4.
  if (!enabled_) c.color.a *= 0.5f;
  c.enabled = enabled_;
  c.depth = *depthSlot_;
  if (!frames_.empty() && frames_.back().clipped) {
    c.clipped = true;
    c.clip = frames_.back().clip;
  }
  // c.local has lost the sign of the size, so the mirroring goes into uv: a negative width starts
  // at 1 and runs back by 1.
  if (r.width < 0) c.uv = {1, c.uv.y, -1, c.uv.height};
  if (r.height < 0) c.uv = {c.uv.x, 1, c.uv.width, -1};
  return c;
}

void GuiSystem::drawBackground(GuiControl control, const Rect& r, const GuiStyle& style, StyleStateKind state) {
  const StyleStateKind resolved = style.resolve(state);
  const auto& bg = style.stateFor(resolved).background;
  // Without a background there is no command at all, not an empty one.
  if (!bg) return;
  DrawCommand& c = push(DrawKind::Background, control, r);
  c.state = resolved;
  c.setImage(bg);
  c.texture = bg->name();
}

void GuiSystem::drawImage(GuiControl control, const Rect& r, const std::shared_ptr<Texture>& image, ScaleMode mode) {
  if (!image) return;
  Rect area = r;
  Rect uv{0, 0, 1, 1};
  const float tw = static_cast<float>(image->width()), th = static_cast<float>(image->height());
  if (mode != ScaleMode::StretchToFill && tw > 0 && th > 0 && r.width != 0 && r.height != 0) {
    // The rect's size may be negative to ask for mirroring, so its aspect is taken without the
    // sign.
    const float rectAspect = std::fabs(r.width / r.height), texAspect = tw / th;
    if (mode == ScaleMode::ScaleToFit) {
      Rect n = normalized(r);
      if (texAspect > rectAspect) {
        // A 200x100 image in a 100x100 rect has aspect 2 against 1, so its height becomes 100 / 2
        // = 50 and it sits 25 below the top.
        const float h = n.width / texAspect;
        area = {n.x, n.y + (n.height - h) * 0.5f, n.width, h};
      } else {
        const float w = n.height * texAspect;
        area = {n.x + (n.width - w) * 0.5f, n.y, w, n.height};
      }
      // Puts the sign back that normalized() removed, so that push() still sees the request to
      // mirror.
      if (r.width < 0) area = {area.xMax(), area.y, -area.width, area.height};
      if (r.height < 0) area = {area.x, area.yMax(), area.width, -area.height};
    } else {  // ScaleAndCrop: keep the rect, show the centre part of the image
      if (texAspect > rectAspect) {
        // The same 200x100 image cropped to a square shows half its width: w = 0.5 and uv starts
        // at 0.25, leaving a quarter off each side.
        const float w = rectAspect / texAspect;
        uv = {(1 - w) * 0.5f, 0, w, 1};
      } else {
        const float h = texAspect / rectAspect;
        uv = {0, (1 - h) * 0.5f, 1, h};
      }
    }
  }
  DrawCommand& c = push(DrawKind::Texture, control, area);
  // Mirroring from push() applies on top of the crop.
  if (c.uv.width < 0) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
  // A crop of y 0.25 and height 0.5 becomes y 0.75 and height -0.5: the same part, read from the
  // other end.
  if (c.uv.height < 0) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
  c.uv = uv;
  c.setImage(image);
  c.texture = image->name();
}

void GuiSystem::drawText(GuiControl control, const Rect& area, std::string_view text, const GuiStyle& style,
                         StyleStateKind state) {
  if (text.empty()) return;
  const std::shared_ptr<FontFace>& face = faceFor(style);
  const float size = fontSizeFor(style);
  const Vec2 o = offset();
  const Rect areaGui = normalized({area.x + o.x, area.y + o.y, area.width, area.height});
  // Taken before breakLines() appends, so this text's lines are those from first to the end of the
  // list.
  const auto first = static_cast<uint32_t>(recording_.lines.size());
  // A text scrolled wholly out of its view is recorded but not laid out: none of it shows.
  const bool hidden = hiddenByScrollView(area);
  // A width of 0 asks for no wrapping and is part of the cache key, so unwrapped text keeps its
  // layout when its rect is resized.
  TextGlyphs* glyphs = hidden ? nullptr : breakLines(face.get(), size, text, style.wordWrap ? areaGui.width : 0.0f);
  TextLayoutResult layout = placeTextLines(face.get(), size, areaGui, style.alignment, recording_.lines, first);
  // No lines were made, so the whole area stands in for the text's bounds.
  if (hidden) layout.bounds = areaGui;
  DrawCommand& c = push(DrawKind::Text, control, area);
  c.state = style.resolve(state);
  c.text.assign(text);
  c.setFont(face);
  c.fontSize = static_cast<int>(size);
  c.alignment = style.alignment;
  c.wordWrap = style.wordWrap;
  c.firstLine = first;
  c.lineCount = static_cast<uint32_t>(recording_.lines.size()) - first;
  c.glyphs = glyphs;
  c.textBounds = xf_.bounds(layout.bounds);
  // push() has already put the GUI tint and the disabled fade into c.color; multiplying keeps both
  // on top of the style's text colour.
  c.color = style.stateFor(c.state).textColor * c.color;
  if (style.clipping == TextClipping::Clip) {
    // The style's clip can only narrow the one inherited from a group or scroll view.
    c.clip = c.clipped ? intersect(c.clip, c.rect) : c.rect;
    c.clipped = true;
  }
}

void GuiSystem::drawContent(GuiControl control, const Rect& r, std::string_view text,
                            const std::shared_ptr<Texture>* image, const GuiStyle& style, StyleStateKind state) {
  const Rect area = style.padding.remove(normalized(r));
  if (image && *image) {
    // An image shows at its own size, shrunk (aspect kept) to fit, placed by the anchor.
    const auto& img = *image;
    float w = static_cast<float>(img->width()), h = static_cast<float>(img->height());
    if (w > 0 && h > 0) {
      // Never enlarges: a 64x32 image in a 40x40 area gets min(1, 0.625, 1.25) = 0.625 and shows
      // at 40x20. Padding larger than the rect makes k negative, which the lines below clamp to an
      // empty size.
      const float k = std::min({1.0f, area.width / w, area.height / h});
      w *= std::max(k, 0.0f);
      h *= std::max(k, 0.0f);
      // Relies on TextAnchor listing its values row by row, three to a row. Column 0, 1 or 2 then
      // puts none, half or all of the spare width on the left, and the row does the same for the
      // height.
      const int col = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
      const float x = area.x + (area.width - w) * 0.5f * static_cast<float>(col);
      const float y = area.y + (area.height - h) * 0.5f * static_cast<float>(row);
      drawImage(control, {x, y, w, h}, img, ScaleMode::StretchToFill);
    }
  }
  // The text gets the full padded area, not what the image left free, and is recorded after the
  // image.
  drawText(control, area, text, style, state);
}

}  // namespace eng
