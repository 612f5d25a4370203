/*
 * Shows a result picture on a plane with turning glows, seen by a separate camera, and takes it
 * down after 1.4 seconds. StartEffect switches the parts on and starts two routines: one allows
 * the blur sheet to run after 0.05 s, the other hides everything and, after a run banner, sends
 * the match to SHOW_PITCH. In between, update turns the glows and steps the blur sheet for as long
 * as showEffect is set.
 */
#include "field/effect_handler.h"

#include <cmath>

#include "field/ingame_match.h"
#include "framework/image_type.h"
#include "framework/images.h"
#include "platform/animation/animation.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_sheet.h"
#include "shell/game_manager.h"

namespace {

constexpr const char* kDecisionClip = "EffectUmpireDecision";
constexpr float kFunClipSpeed = 4;
constexpr float kBlurDelay = 0.05f;
constexpr float kEffectSeconds = 1.4f;

eng::Renderer* rendererOf(const eng::Ref<eng::GameObject>& go) {
  return go ? go->getComponent<eng::Renderer>() : nullptr;
}

void show(const eng::Ref<eng::GameObject>& go, bool on) {
  if (eng::Renderer* r = rendererOf(go)) r->setEnabled(on);
}

void setTexture(const eng::Ref<eng::GameObject>& go, std::shared_ptr<eng::Texture> tex) {
  if (eng::Renderer* r = rendererOf(go)) r->material()->setMainTexture(std::move(tex));
}

eng::Animation* planeAnimation(const eng::Ref<eng::GameObject>& go) {
  return go ? go->getComponent<eng::Animation>() : nullptr;
}

}  // namespace

EffectHandler* EffectHandler::SharedInstance() {
  // The scene is searched while no instance is held; the result is then kept until that object is
  // destroyed.
  if (!_instance) _instance = eng::findObjectOfType<EffectHandler>();
  return _instance.get();
}

void EffectHandler::onDestroy() {
  if (_instance.get() == this) _instance.reset();
}

void EffectHandler::StartEffect(EFFECTS effect) {
  const GameManager* gm = GameManager::SharedInstance();
  showEffect = true;
  for (auto* go : {&glowRight, &glowLeft, &EffectType, &Yellow_Patch}) show(*go, true);
  if (effectCamera) effectCamera->setEnabled(true);
  curentEffet = effect;
  if (eng::Animation* anim = planeAnimation(EffectType)) {
    anim->play();
    if (gm && gm->isFunMode)
      if (eng::AnimationState* s = anim->state(kDecisionClip)) s->setSpeed(kFunClipSpeed);
  }
  const int e = static_cast<int>(effect);
  // The pictures follow the enum's order, so EFFECT_OUT (10) takes the texture ten places after
  // TEX_EFFECT_1_RUN. A value past EFFECT_WIDE has no picture and leaves the plane's texture as it
  // is.
  if (e >= 0 && e <= static_cast<int>(EFFECTS::EFFECT_WIDE))
    setTexture(EffectType,
               Images::getTexture(static_cast<IMAGE_TYPE>(static_cast<int>(IMAGE_TYPE::TEX_EFFECT_1_RUN) + e)));
  eng::Renderer* glow = rendererOf(glowRight);
  // The right glow's texture stands for all four: while it is empty they are all set, and later
  // starts skip the work.
  if (glow && !glow->material()->mainTexture()) {
    setTexture(glowRight, Images::getTexture(IMAGE_TYPE::TEX_ROUND_GLOW_PATCH));
    setTexture(glowLeft, Images::getTexture(IMAGE_TYPE::TEX_ROUND_GLOW_PATCH));
    setTexture(BlurEffect, Images::getTexture(IMAGE_TYPE::TEX_BLUR_SPRITE));
    setTexture(Yellow_Patch, Images::getTexture(IMAGE_TYPE::TEX_YELLOW_PATCH));
  }
  startRoutine(blurEffectWait(kBlurDelay));
  startRoutine(effectWaittime(kEffectSeconds));
}

eng::Routine EffectHandler::blurEffectWait(float sec) {
  startBlurEffect = true;
  co_await eng::WaitForSeconds{sec};
  show(BlurEffect, true);
}

void EffectHandler::update() {
  if (!showEffect) return;
  // At Speed 300 and a 0.02 s frame, turn is 6 degrees: the glows move 6 degrees in opposite
  // directions and the patch 12 backwards.
  const float turn = static_cast<float>(Speed) * eng::Time::deltaTime();
  if (glowRight) glowRight->transform().rotate({0, turn, 0});
  if (glowLeft) glowLeft->transform().rotate({0, -turn, 0});
  if (Yellow_Patch) Yellow_Patch->transform().rotate({0, -2 * turn, 0});
  if (startBlurEffect) SetSpriteAnimation(colCount, rowCount, rowNumber, colNumber, totalCells, fps, BlurEffect.get());
}

void EffectHandler::SetSpriteAnimation(int cols, int rows, int firstRow, int firstCol, int cells, int framesPerSecond,
                                       eng::GameObject* effectTransform) {
  if (cols <= 0 || rows <= 0 || cells <= 0) return;
  // The cell comes from the running game clock, not from the banner's start: at 2.5 s and 3 frames
  // per second, 7.5 is cut to 7, and 7 % 9 picks cell 7.
  const int i = static_cast<int>(std::trunc(static_cast<float>(framesPerSecond) * eng::Time::time())) % cells;
  // Reaching cell 6 or later ends the stepping: this cell is still drawn, but update makes no
  // further call until blurEffectWait sets the flag again.
  if (i > 5) startBlurEffect = false;
  const eng::SheetCell cell = eng::sheetCell(i, cols, rows, firstCol, firstRow);
  eng::Renderer* r = effectTransform ? effectTransform->getComponent<eng::Renderer>() : nullptr;
  if (!r) return;
  r->material()->setMainTextureOffset(cell.offset);
  r->material()->setMainTextureScale(cell.scale);
  r->setEnabled(true);
}

void EffectHandler::resetEffectVariables() {
  showEffect = false;
  for (auto* go : {&glowRight, &glowLeft, &EffectType, &Yellow_Patch, &BlurEffect}) show(*go, false);
  if (effectCamera) effectCamera->setEnabled(false);
  setTexture(EffectType, nullptr);
  if (eng::Animation* anim = planeAnimation(EffectType)) anim->play();
}

eng::Routine EffectHandler::effectWaittime(float sec) {
  co_await eng::WaitForSeconds{sec};
  resetEffectVariables();
  InGameMatch* ctl = InGameMatch::SharedInstance();
  // The three run banners have the values 0 to 2. Larger values, NONE (16) among them, leave the
  // match state alone.
  if (ctl && static_cast<int>(curentEffet) <= static_cast<int>(EFFECTS::EFFECT_3_RUNS))
    ctl->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  curentEffet = EFFECTS::NONE;
}
