/*
 * Decides which of a style's six states a control draws with and supplies the shared empty content
 * and style. resolve() holds the fallback rules, and stateFor() maps its answer to the state
 * itself, so passing an already resolved kind gives the same result.
 */
#include "platform/gui/gui_style.h"

#include "platform/resources/texture.h"

namespace eng {

const GuiContent& GuiContent::none() {
  static const GuiContent empty;
  return empty;
}

StyleStateKind GuiStyle::resolve(StyleStateKind kind) const {
  switch (kind) {
    case StyleStateKind::Normal: return kind;
    case StyleStateKind::Hover: return hover.background ? kind : StyleStateKind::Normal;
    case StyleStateKind::Active: return active.background ? kind : StyleStateKind::Normal;
    case StyleStateKind::OnNormal: return onNormal.background ? kind : StyleStateKind::Normal;
    // An on state without a background of its own tries OnNormal and then Normal; it does not pass
    // through the plain Hover or Active.
    case StyleStateKind::OnHover:
      return onHover.background ? kind : resolve(StyleStateKind::OnNormal);
    case StyleStateKind::OnActive:
      return onActive.background ? kind : resolve(StyleStateKind::OnNormal);
  }
  return StyleStateKind::Normal;
}

const GuiStyleState& GuiStyle::stateFor(StyleStateKind kind) const {
  switch (resolve(kind)) {
    case StyleStateKind::Normal: return normal;
    case StyleStateKind::Hover: return hover;
    case StyleStateKind::Active: return active;
    case StyleStateKind::OnNormal: return onNormal;
    case StyleStateKind::OnHover: return onHover;
    case StyleStateKind::OnActive: return onActive;
  }
  return normal;
}

const GuiStyle& GuiStyle::none() {
  static const GuiStyle empty = [] {
    GuiStyle s;
    s.name = "none";
    return s;
  }();
  return empty;
}

}  // namespace eng
