#include "field/effect_handler.h"

#include "platform/animation/animation.h"
#include "platform/render/camera.h"

EffectHandler* EffectHandler::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<EffectHandler>();
  return _instance.get();
}
void EffectHandler::StartEffect(EFFECTS effect) { curentEffet = effect; }
void EffectHandler::resetEffectVariables() {}
void EffectHandler::SetSpriteAnimation(int, int, int, int, int, int, eng::GameObject*) {}
eng::Routine EffectHandler::blurEffectWait(float) { co_return; }
eng::Routine EffectHandler::effectWaittime(float) { co_return; }
void EffectHandler::update() {}
void EffectHandler::onDestroy() {}
