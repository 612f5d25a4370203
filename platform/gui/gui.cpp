// The Gui facade: state, events, the tap rule and the simple controls.
// Containers and text fields are in gui_containers.cpp.
#include "platform/gui/gui.h"

#include <cmath>

#include "platform/gui/gui_system.h"
#include "platform/gui/text_layout.h"
#include "platform/math/mathf.h"
#include "platform/resources/texture.h"

namespace eng {

namespace {

// Each call looks up the current GuiSystem afresh and falls back to a neutral value when there is
// none. The same callback code runs once per pass, so a pressable control takes an id, lets
// press() act on that pass's event, and draws only when the pass is Repaint. A press spans several
// passes through the shared hot_ id, set on pointer-down and cleared on pointer-up. The tap fields
// of the system decide which pass, modal callback or button may act on a released tap. Transform
// calls build on the matrix already set, so their order matters.
GuiSystem* sys() { return GuiSystem::current(); }

}  // namespace

// --- Buttons ---

StyleStateKind Gui::stateOf(bool active, bool hovered, bool on) {
  // Active wins over hovered: with both true and on false the result is Active, not Hover.
  if (on) return active ? StyleStateKind::OnActive : hovered ? StyleStateKind::OnHover : StyleStateKind::OnNormal;
  return active ? StyleStateKind::Active : hovered ? StyleStateKind::Hover : StyleStateKind::Normal;
}

// Active needs the pointer still inside. Dragging off a held button draws it Normal, and dragging
// back makes it Active again, because hot_ is kept until pointer-up.
StyleStateKind Gui::Press::state(bool on) const { return stateOf(held && over, hovered, on); }

// Advances the press by one pass. The result describes the state after the event was handled,
// while the lasting part is kept only in hot_, so the same control must arrive with the same id on
// later passes.
Gui::Press Gui::press(GuiSystem& s, GuiControlId id, const Rect& r, unsigned flags) {
  Press p;
  p.over = s.pointerOver(r);
  switch (s.eventType()) {
    case GuiEventType::Layout:
      // The claim makes releasedTapAvailable() false until the click is settled. Repeat buttons
      // are left out because they produce no click that would need the tap.
      if (s.hot_ == id && !(flags & kPressRepeat)) s.claimRelease(id, r);
      break;
    case GuiEventType::PointerDown:
      if (p.over && s.enabled_) {
        s.hot_ = id;
        s.useEvent();
      }
      break;
    case GuiEventType::PointerDrag:
      // Only hot_ is tested, not the position, so a held control goes on taking drags after the
      // pointer has left it.
      if (s.hot_ == id) s.useEvent();
      break;
    case GuiEventType::PointerUp:
      if (s.hot_ != id) break;
      // Let go before the click conditions are tested, so a release outside, while disabled or
      // with a refused tap still ends the press.
      s.hot_ = {};
      s.useEvent();
      // takeClick comes last, so the tap is asked for only when the release would otherwise count
      // as a click.
      if (!(flags & kPressRepeat) && p.over && s.enabled_ && s.takeClick(id)) {
        s.changed_ = true;
        p.clicked = true;
      }
      break;
    default: break;
  }
  // Read after the switch: the pointer-down pass already reports held, and the pointer-up pass no
  // longer does.
  p.held = s.hot_ == id;
  p.hovered = s.hovered(p.over);
  // True on the pointer-down pass and on Layout and Repaint passes during the hold, but false on
  // the pointer-up pass, where hot_ has just been cleared.
  p.repeating = (flags & kPressRepeat) && p.held && p.over && s.enabled_;
  return p;
}

// Shared body of the button overloads. A null image means text alone, which lets those overloads
// avoid building a GuiContent.
bool Gui::buttonOf(const Rect& r, std::string_view text, const std::shared_ptr<Texture>* image,
                   const GuiStyle& style) {
  GuiSystem* s = sys();
  if (!s) return false;
  // The id is taken before the pass type is looked at, so input passes and Repaint use the same
  // number of ids.
  const Press p = press(*s, s->nextId(), r, kPressClick);
  if (s->eventType() == GuiEventType::Repaint) {
    s->drawBackground(GuiControl::Button, r, style, p.state());
    s->drawContent(GuiControl::Button, r, text, image, style, p.state());
  }
  return p.clicked;
}

bool Gui::button(const Rect& r, const GuiContent& content, const GuiStyle& style) {
  return buttonOf(r, content.text, &content.image, style);
}
bool Gui::button(const Rect& r, const GuiContent& content) {
  GuiSystem* s = sys();
  // The null test must stay first, since the skin is read through s.
  return s && buttonOf(r, content.text, &content.image, s->skin().button);
}
bool Gui::button(const Rect& r, const std::string& text, const GuiStyle& style) {
  return buttonOf(r, text, nullptr, style);
}
bool Gui::button(const Rect& r, const std::string& text) {
  GuiSystem* s = sys();
  return s && buttonOf(r, text, nullptr, s->skin().button);
}
bool Gui::button(const Rect& r, const char* text, const GuiStyle& style) {
  // A null pointer becomes an empty string, because a string_view cannot be built from a null char
  // pointer.
  return buttonOf(r, text ? text : "", nullptr, style);
}
bool Gui::button(const Rect& r, const char* text) {
  GuiSystem* s = sys();
  return s && buttonOf(r, text ? text : "", nullptr, s->skin().button);
}

bool Gui::repeatButton(const Rect& r, const GuiContent& content, const GuiStyle& style) {
  GuiSystem* s = sys();
  if (!s) return false;
  const Press p = press(*s, s->nextId(), r, kPressRepeat);
  if (s->eventType() == GuiEventType::Repaint) {
    s->drawBackground(GuiControl::RepeatButton, r, style, p.state());
    s->drawContent(GuiControl::RepeatButton, r, content.text, &content.image, style, p.state());
  }
  return p.repeating;
}

bool Gui::repeatButton(const Rect& r, const GuiContent& content) {
  GuiSystem* s = sys();
  return s && repeatButton(r, content, s->skin().button);
}

bool Gui::toggle(const Rect& r, bool value, const GuiContent& content, const GuiStyle& style) {
  GuiSystem* s = sys();
  if (!s) return value;
  const Press p = press(*s, s->nextId(), r, kPressClick);
  // The click arrives on a pointer-up pass and drawing happens on Repaint, so the new look shows
  // only if the caller stores the result and passes it back in. press() has already set changed_.
  if (p.clicked) value = !value;
  if (s->eventType() == GuiEventType::Repaint) {
    s->drawBackground(GuiControl::Toggle, r, style, p.state(value));
    s->drawContent(GuiControl::Toggle, r, content.text, &content.image, style, p.state(value));
  }
  return value;
}

bool Gui::toggle(const Rect& r, bool value, const GuiContent& content) {
  GuiSystem* s = sys();
  return s ? toggle(r, value, content, s->skin().toggle) : value;
}

// --- Passive controls ---

void Gui::labelOf(const Rect& r, std::string_view text, const std::shared_ptr<Texture>* image,
                  const GuiStyle& style) {
  GuiSystem* s = sys();
  if (!s || !s->repaint()) return;
  s->drawBackground(GuiControl::Label, r, style, StyleStateKind::Normal);
  s->drawContent(GuiControl::Label, r, text, image, style, StyleStateKind::Normal);
}

void Gui::label(const Rect& r, const GuiContent& content, const GuiStyle& style) {
  labelOf(r, content.text, &content.image, style);
}
void Gui::label(const Rect& r, const GuiContent& content) {
  // Repaint is tested here as well as in labelOf, so input passes skip the skin lookup.
  if (GuiSystem* s = sys(); s && s->repaint()) labelOf(r, content.text, &content.image, s->skin().label);
}
void Gui::label(const Rect& r, const std::string& text, const GuiStyle& style) { labelOf(r, text, nullptr, style); }
void Gui::label(const Rect& r, const std::string& text) {
  if (GuiSystem* s = sys(); s && s->repaint()) labelOf(r, text, nullptr, s->skin().label);
}
void Gui::label(const Rect& r, const char* text, const GuiStyle& style) {
  labelOf(r, text ? text : "", nullptr, style);
}
void Gui::label(const Rect& r, const char* text) {
  if (GuiSystem* s = sys(); s && s->repaint()) labelOf(r, text ? text : "", nullptr, s->skin().label);
}

void Gui::drawTexture(const Rect& r, const std::shared_ptr<Texture>& texture, ScaleMode mode) {
  GuiSystem* s = sys();
  if (!s || !s->repaint() || !texture) return;
  s->drawImage(GuiControl::DrawTexture, r, texture, mode);
}

void Gui::boxOf(const Rect& r, std::string_view text, const std::shared_ptr<Texture>* image, const GuiStyle& style) {
  GuiSystem* s = sys();
  if (!s || !s->repaint()) return;
  s->drawBackground(GuiControl::Box, r, style, StyleStateKind::Normal);
  s->drawContent(GuiControl::Box, r, text, image, style, StyleStateKind::Normal);
}

void Gui::box(const Rect& r, const GuiContent& content, const GuiStyle& style) {
  boxOf(r, content.text, &content.image, style);
}
void Gui::box(const Rect& r, const GuiContent& content) {
  if (GuiSystem* s = sys(); s && s->repaint()) boxOf(r, content.text, &content.image, s->skin().box);
}
void Gui::box(const Rect& r, const std::string& text, const GuiStyle& style) { boxOf(r, text, nullptr, style); }
void Gui::box(const Rect& r, const std::string& text) {
  if (GuiSystem* s = sys(); s && s->repaint()) boxOf(r, text, nullptr, s->skin().box);
}
void Gui::box(const Rect& r, const char* text, const GuiStyle& style) { boxOf(r, text ? text : "", nullptr, style); }
void Gui::box(const Rect& r, const char* text) {
  if (GuiSystem* s = sys(); s && s->repaint()) boxOf(r, text ? text : "", nullptr, s->skin().box);
}

// --- State ---

Mat4 Gui::matrix() {
  GuiSystem* s = sys();
  return s ? s->matrix_ : Mat4::identity();
}

void Gui::setMatrix(const Mat4& m) {
  if (GuiSystem* s = sys()) s->setMatrix(m);
}

void Gui::rotateAroundPivot(float angleDegrees, Vec2 pivot) {
  GuiSystem* s = sys();
  if (!s) return;
  // The pivot is local to the current group, while the matrix works on coordinates with the group
  // offset already added.
  const Vec2 p = pivot + s->offset();
  const float rad = angleDegrees * kDeg2Rad;
  // Example: 90 degrees about (10, 0) gives cs 0, sn 1 and a translation of (10, -10). The point
  // (20, 0) then lands on (10, 10), below the pivot, which is clockwise with y pointing down.
  const float cs = std::cos(rad), sn = std::sin(rad);
  // T(p) * R * T(-p), applied after the present matrix.
  const GuiTransform rot{cs, -sn, sn, cs, p.x - (cs * p.x - sn * p.y), p.y - (sn * p.x + cs * p.y)};
  s->setMatrix((rot * s->xf_).toMatrix());
}

void Gui::scaleAroundPivot(Vec2 scale, Vec2 pivot) {
  GuiSystem* s = sys();
  if (!s) return;
  const Vec2 p = pivot + s->offset();
  // The translation keeps the pivot fixed. With scale 2 and a pivot at x = 10 it is 10 - 20 = -10,
  // so 10 stays at 10 and 15 moves to 20.
  const GuiTransform sc{scale.x, 0, 0, scale.y, p.x - scale.x * p.x, p.y - scale.y * p.y};
  s->setMatrix((sc * s->xf_).toMatrix());
}

Color Gui::color() {
  GuiSystem* s = sys();
  return s ? s->color_ : Color::white();
}
void Gui::setColor(const Color& c) {
  if (GuiSystem* s = sys()) s->color_ = c;
}
bool Gui::enabled() {
  GuiSystem* s = sys();
  return s ? s->enabled_ : true;
}
void Gui::setEnabled(bool enabled) {
  if (GuiSystem* s = sys()) s->enabled_ = enabled;
}
int Gui::depth() {
  GuiSystem* s = sys();
  return s ? *s->depthSlot_ : 0;
}
void Gui::setDepth(int depth) {
  // Written through the pointer, so the value lands in the slot the system points at now and
  // outlasts this call.
  if (GuiSystem* s = sys()) *s->depthSlot_ = depth;
}
bool Gui::changed() {
  GuiSystem* s = sys();
  return s && s->changed_;
}
void Gui::setChanged(bool changed) {
  if (GuiSystem* s = sys()) s->changed_ = changed;
}

// A reference has to refer to something even without a system. The static skin is shared by all
// such calls, and edits to it do not reach a system's own skin.
GuiSkin& Gui::skin() {
  static GuiSkin fallback;  // only reached with no GuiSystem at all
  GuiSystem* s = sys();
  return s ? s->skin() : fallback;
}
void Gui::setSkin(std::shared_ptr<GuiSkin> skin) {
  if (GuiSystem* s = sys()) s->skin_ = skin ? std::move(skin) : s->defaultSkin_;
}
std::shared_ptr<GuiSkin> Gui::defaultSkin() {
  GuiSystem* s = sys();
  return s ? s->defaultSkin_ : nullptr;
}

// Without a system the result is zero, padding included.
Vec2 Gui::calcSize(const GuiContent& content, const GuiStyle& style) {
  GuiSystem* s = sys();
  if (!s) return {};
  std::vector<TextLine> lines;
  auto face = s->faceFor(style);
  const float size = s->fontSizeFor(style);
  Vec2 out;
  if (!content.text.empty()) {
    const TextLayoutResult res = layoutText(face.get(), size, content.text, {0, 0, 0, 0}, TextAnchor::UpperLeft,
                                            false, lines);
    out = {res.bounds.width, res.bounds.height};
  }
  if (content.image) {
    // The image sits beside the text: widths add up and the larger height wins. Text of 40 by 16
    // with a 24 by 24 image gives 64 by 24 before padding.
    out.x += static_cast<float>(content.image->width());
    out.y = std::fmax(out.y, static_cast<float>(content.image->height()));
  }
  return {out.x + style.padding.horizontal(), out.y + style.padding.vertical()};
}

// --- Events ---

GuiEvent Gui::currentEvent() {
  GuiEvent e;
  GuiSystem* s = sys();
  if (!s) return e;
  e.type = s->eventType();
  e.screenPosition = s->pointer_;
  e.position = s->pointerLocal();
  // event_ can be null; button, key and character then keep their GuiEvent defaults.
  if (s->event_) {
    e.button = s->event_->button;
    e.key = s->event_->key;
    e.character = s->event_->character;
  }
  return e;
}

Vec2 Gui::eventPosition() {
  GuiSystem* s = sys();
  return s ? s->pointerLocal() : Vec2{};
}

void Gui::useEvent() {
  if (GuiSystem* s = sys()) s->useEvent();
}

bool Gui::releasedTapAvailable() {
  GuiSystem* s = sys();
  // Overrides the pass test below, which would still report a tap accepted in this same pass as
  // free.
  if (s && s->blockRest_) return false;
  // A negative tapAcceptedPass_ means nobody has accepted the tap yet. Once pass 2 accepts it,
  // further calls in pass 2 still get true and pass 3 gets false.
  return s && s->tapReleased_ && !s->tapClaim_ &&
         (s->tapAcceptedPass_ < 0 || s->tapAcceptedPass_ == s->passIndex_);
}

void Gui::setModal() {
  GuiSystem* s = sys();
  if (!s || !s->owner_) return;
  s->modal_ = true;
  // An earlier acceptance is left alone, so a modal cannot take over a tap that another pass
  // already has. The owner is recorded too, which acceptReleasedTap does not do.
  if (s->tapReleased_ && s->tapAcceptedPass_ < 0) {
    s->tapAcceptedPass_ = s->passIndex_;
    s->tapOwner_ = s->owner_;
  }
}

void Gui::acceptReleasedTap() {
  GuiSystem* s = sys();
  // The first acceptance stands; calling this again in a later pass changes nothing.
  if (s && s->tapReleased_ && s->tapAcceptedPass_ < 0) s->tapAcceptedPass_ = s->passIndex_;
}

}  // namespace eng
