/*
 * Compares the sign of the line's x with the striker's wide side and touches the renderer only
 * when the answer changes.
 */
#include "field/wide_guideline.h"

#include "field/batsman_script.h"
#include "platform/render/renderer.h"

float wideSide(BATSMAN_TYPE hand) { return hand == BATSMAN_TYPE::LH_BATSMAN ? -1.0f : 1.0f; }

void WideGuideline::update() {
  const BatsmanScript* bat = BatsmanScript::SharedInstance();
  const float side = transform().position().x < 0 ? -1.0f : 1.0f;
  // With no striker the line is hidden.
  const int on = bat && wideSide(bat->batsManType) == side ? 1 : 0;
  if (on == shown_) return;
  shown_ = on;
  if (eng::Renderer* r = getComponent<eng::Renderer>()) r->setEnabled(on == 1);
}
