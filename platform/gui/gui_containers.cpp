// Groups, windows, scroll views and text fields of the Gui facade.
#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/gui/font_face.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_system.h"

namespace eng {

namespace {

// Containers work by pushing a frame (clip rectangle, offset and kind: 0 group, 1 scroll view, 2
// window) that the controls inside are placed in, and popping it at the end. Begin and end calls
// must therefore pair up on input passes as well as on Repaint. Backgrounds and scrollbars are
// handled before the push, in the parent's coordinates. Scrollbar drags live in hot_ and
// scrollDrag_ between passes, and text focus in keyboard_. Scroll positions and text are handed
// back to the caller, who must pass them in again next time.
constexpr float kDefaultBarThickness = 16;
// Keeps the thumb large enough to grab: a 200 pixel track showing 200 of 10000 would otherwise get
// a 4 pixel thumb.
constexpr float kMinThumb = 12;

// NaN and infinity become 0. A negative maxValue, from content smaller than the view, counts as 0,
// because std::clamp needs its low bound not to exceed its high one.
float clampScroll(float v, float maxValue) {
  if (!std::isfinite(v)) return 0;
  return std::clamp(v, 0.0f, std::max(0.0f, maxValue));
}

}  // namespace

// --- Groups ---

void Gui::beginGroup(const Rect& r) { beginGroup(r, GuiContent::none(), GuiStyle::none()); }

void Gui::beginGroup(const Rect& r, const GuiContent& content, const GuiStyle& style) {
  GuiSystem* s = GuiSystem::current();
  if (!s) return;
  if (s->repaint()) {
    s->drawBackground(GuiControl::Group, r, style, StyleStateKind::Normal);
    s->drawContent(GuiControl::Group, r, content.text, &content.image, style, StyleStateKind::Normal);
  }
  // Pushed on all passes, not just Repaint, so hit tests use the same offset and clip as drawing.
  s->pushFrame(r, {}, 0);
}

void Gui::endGroup() {
  GuiSystem* s = GuiSystem::current();
  if (!s) return;
  // A mismatch is only logged. The innermost frame is popped regardless of its kind, which keeps
  // the number of begins and ends balanced.
  if (!s->frames_.empty() && s->frames_.back().kind != 0) log::warning("GUI: endGroup closes a scroll view or window");
  s->popFrame();
}

// --- Windows ---

Rect Gui::window(int id, const Rect& r, const std::function<void(int)>& fn, const GuiContent& title,
                 const GuiStyle& style) {
  GuiSystem* s = GuiSystem::current();
  // Without a system fn is not run at all.
  if (!s) return r;
  if (s->repaint()) {
    s->drawBackground(GuiControl::Window, r, style, StyleStateKind::Normal);
    s->drawContent(GuiControl::Window, r, title.text, &title.image, style, StyleStateKind::Normal);
  }
  s->pushFrame(r, {}, 2);
  // Counted after the push, so it includes the window's own frame. If open is 3 and fn leaves two
  // groups behind, the stack is cut from 5 back to 3 and popFrame then removes the window.
  const size_t open = s->frames_.size();
  if (fn) fn(id);
  if (s->frames_.size() > open) {
    log::warning("GUI: window " + std::to_string(id) + " left groups open; closing them");
    s->frames_.resize(open);
  }
  s->popFrame();
  // Tested after fn, so controls inside get the press first; one that took it has turned the event
  // into Used. It also has to follow popFrame, because r is in the parent's coordinates.
  if (s->eventType() == GuiEventType::PointerDown && s->enabled_ && s->pointerOver(r)) s->useEvent();
  return r;
}

Rect Gui::window(int id, const Rect& r, const std::function<void(int)>& fn, const GuiContent& title) {
  GuiSystem* s = GuiSystem::current();
  return s ? window(id, r, fn, title, s->skin().window) : r;
}

// --- Scroll views ---

Vec2 Gui::beginScrollView(const Rect& view, Vec2 pos, const Rect& content, bool alwaysH, bool alwaysV) {
  GuiSystem* s = GuiSystem::current();
  if (!s) return pos;
  GuiSkin& skin = s->skin();
  const float barW = skin.verticalScrollbar.fixedWidth > 0 ? skin.verticalScrollbar.fixedWidth : kDefaultBarThickness;
  const float barH =
      skin.horizontalScrollbar.fixedHeight > 0 ? skin.horizontalScrollbar.fixedHeight : kDefaultBarThickness;
  bool needH = alwaysH || content.width > view.width;
  bool needV = alwaysV || content.height > view.height;
  // A bar takes room from the other direction, which may then need its bar too.
  if (needV && !needH && content.width > view.width - barW) needH = true;
  // With 16 pixel bars, a 100 by 100 view and 95 by 150 content, the vertical bar leaves 84 pixels
  // of width, so the horizontal bar is needed too. One test per direction is enough, since each
  // adds a bar only when the other is already there.
  if (needH && !needV && content.height > view.height - barH) needV = true;
  // The area left for content once the bars are taken off, held at zero for a view thinner than
  // its bar.
  const Rect clip{view.x, view.y, std::max(0.0f, view.width - (needV ? barW : 0)),
                  std::max(0.0f, view.height - (needH ? barH : 0))};
  // Measured against the clip and not the view, so the end of the content can be scrolled clear of
  // the bars. These may be negative; clampScroll copes with that.
  const float maxX = content.width - clip.width, maxY = content.height - clip.height;
  // Saved before clamping, so pulling an out-of-range position back also sets changed_.
  const Vec2 before = pos;
  pos.x = clampScroll(pos.x, maxX);
  pos.y = clampScroll(pos.y, maxY);

  // Both ids are taken even when a bar is hidden, so the number used does not depend on the
  // content size.
  const GuiControlId vid = s->nextId(), hid = s->nextId();
  if (s->repaint()) s->drawBackground(GuiControl::ScrollView, view, skin.scrollView, StyleStateKind::Normal);
  if (needV) {
    pos.y = scrollbar(*s, vid, true, {clip.xMax(), view.y, barW, clip.height}, pos.y, clip.height, content.height,
                      maxY, skin.verticalScrollbar, skin.verticalScrollbarThumb);
  }
  if (needH) {
    pos.x = scrollbar(*s, hid, false, {view.x, clip.yMax(), clip.width, barH}, pos.x, clip.width, content.width,
                      maxX, skin.horizontalScrollbar, skin.horizontalScrollbarThumb);
  }
  if (pos.x != before.x || pos.y != before.y) s->changed_ = true;
  // Puts content point (content.x + pos.x, content.y + pos.y) at the clip's top-left corner. With
  // content.y 10 and pos.y 30, a control at y = 40 is placed at 0.
  s->pushFrame(clip, {-pos.x - content.x, -pos.y - content.y}, 1);
  return pos;
}

void Gui::endScrollView() {
  GuiSystem* s = GuiSystem::current();
  if (!s) return;
  if (!s->frames_.empty() && s->frames_.back().kind != 1) log::warning("GUI: endScrollView closes a group or window");
  s->popFrame();
}

float Gui::scrollbar(GuiSystem& s, GuiControlId id, bool vertical, const Rect& track, float value, float visible,
                    float total, float maxValue, const GuiStyle& trackStyle, const GuiStyle& thumbStyle) {
  const float trackLen = vertical ? track.height : track.width;
  float thumbLen = total > 0 ? trackLen * std::min(1.0f, visible / total) : trackLen;
  // The outer min wins on a track shorter than kMinThumb: the thumb fills it and travel becomes 0.
  thumbLen = std::min(trackLen, std::max(thumbLen, kMinThumb));
  const float travel = trackLen - thumbLen;
  auto thumbRect = [&](float v) {
    // Example: a 100 pixel track showing 100 of 400 has a 25 pixel thumb, 75 of travel and a
    // maxValue of 300, so value 150 puts the thumb at 37.5.
    const float at = maxValue > 0 && travel > 0 ? v / maxValue * travel : 0;
    return vertical ? Rect{track.x, track.y + at, track.width, thumbLen}
                    : Rect{track.x + at, track.y, thumbLen, track.height};
  };
  const Vec2 p = s.pointerLocal();
  const float along = vertical ? p.y : p.x;
  switch (s.eventType()) {
    case GuiEventType::PointerDown:
      if (s.enabled_ && s.pointerOver(track)) {
        const Rect thumb = thumbRect(value);
        if (!s.pointerOver(thumb)) {
          // A press on the track pages towards it, then drags from there.
          const float thumbStart = vertical ? thumb.y : thumb.x;
          value = clampScroll(value + (along < thumbStart ? -visible : visible), maxValue);
        }
        s.hot_ = id;
        // Stores the value after any paging, so the drag carries on from where the page jump
        // ended.
        s.scrollDrag_ = {id, vertical, along, value};
        s.useEvent();
      }
      break;
    case GuiEventType::PointerDrag:
      if (s.hot_ == id && s.scrollDrag_.id == id) {
        // Content moved per pixel of thumb travel: 300 / 75 = 4, so a 10 pixel drag scrolls by 40.
        // With no travel it is 0 and the value stays at its start.
        const float perPixel = travel > 0 ? std::max(0.0f, maxValue) / travel : 0;
        // Computed from the start of the drag and not from the last step, so overshooting an end
        // and coming back keeps the thumb in line with the pointer.
        value = clampScroll(s.scrollDrag_.startValue + (along - s.scrollDrag_.startPointer) * perPixel, maxValue);
        s.useEvent();
      }
      break;
    case GuiEventType::PointerUp:
      if (s.hot_ == id) {
        s.hot_ = {};
        s.scrollDrag_ = {};
        s.useEvent();
      }
      break;
    case GuiEventType::Repaint: {
      s.drawBackground(GuiControl::Scrollbar, track, trackStyle, StyleStateKind::Normal);
      // Unlike a button, the thumb stays Active while held even when the pointer has moved off it.
      const StyleStateKind state = s.hot_ == id ? StyleStateKind::Active : StyleStateKind::Normal;
      s.drawBackground(GuiControl::ScrollThumb, thumbRect(value), thumbStyle, state);
      break;
    }
    default: break;
  }
  return value;
}

// --- Text fields ---

std::string Gui::editText(const Rect& r, const std::string& text, int maxLength, const GuiStyle& style,
                          char32_t mask) {
  GuiSystem* s = GuiSystem::current();
  if (!s) return text;
  const GuiControlId id = s->nextId();
  const bool over = s->pointerOver(r);
  std::string value = text;
  switch (s->eventType()) {
    case GuiEventType::PointerDown:
      if (over && s->enabled_) {
        s->keyboard_ = id;
        s->focusTaken_ = true;
        s->useEvent();
      }
      break;
    case GuiEventType::KeyDown:
      if (s->keyboard_ == id && s->enabled_ && s->event_) {
        const char32_t ch = s->event_->character;
        // Control codes and DEL are not text. A backspace that also carries a control character
        // falls through to the key test below.
        if (ch >= 0x20 && ch != 0x7F) {
          size_t count = 0;
          // Counts code points, not bytes, so a two-byte letter is one character. The loop relies
          // on decodeUtf8 to move i forward.
          for (size_t i = 0; i < value.size();) {
            decodeUtf8(value.data(), value.size(), i);
            ++count;
          }
          // A full field refuses more typing, but text passed in that is already too long is not
          // cut.
          if (maxLength < 0 || count < static_cast<size_t>(maxLength)) {
            appendUtf8(value, ch);
            s->changed_ = true;
          }
          // Used even when the field is full, so the typed key does not go on to other code.
          s->useEvent();
        } else if (s->event_->key == Key::Backspace) {
          if (!value.empty()) {
            // Steps back over UTF-8 continuation bytes to remove one whole code point. For bytes
            // 61 C3 A9, cut goes from 2 to 1 and only 61 is left.
            size_t cut = value.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
            value.erase(cut);
            s->changed_ = true;
          }
          s->useEvent();
        }
      }
      break;
    case GuiEventType::Repaint: {
      // Focus is tested first, so a focused field looks the same whether or not the pointer is
      // over it.
      const StyleStateKind state = s->keyboard_ == id ? StyleStateKind::OnNormal : stateOf(false, s->hovered(over), false);
      s->drawBackground(GuiControl::TextField, r, style, state);
      if (mask) {
        // One mask character per code point, in a copy used only for drawing; the returned text
        // stays unmasked.
        std::string shown;
        for (size_t i = 0; i < value.size();) {
          decodeUtf8(value.data(), value.size(), i);
          appendUtf8(shown, mask);
        }
        s->drawContent(GuiControl::TextField, r, shown, nullptr, style, state);
      } else {
        s->drawContent(GuiControl::TextField, r, value, nullptr, style, state);
      }
      break;
    }
    default: break;
  }
  return value;
}

std::string Gui::textField(const Rect& r, const std::string& text, int maxLength) {
  GuiSystem* s = GuiSystem::current();
  return s ? editText(r, text, maxLength, s->skin().textField, 0) : text;
}

std::string Gui::textField(const Rect& r, const std::string& text, int maxLength, const GuiStyle& style) {
  return editText(r, text, maxLength, style, 0);
}

std::string Gui::passwordField(const Rect& r, const std::string& password, char32_t mask, int maxLength) {
  GuiSystem* s = GuiSystem::current();
  if (!s) return password;
  // A zero mask would make editText draw the plain text, so it is replaced by an asterisk.
  return editText(r, password, maxLength, s->skin().textField, mask ? mask : U'*');
}

}  // namespace eng
