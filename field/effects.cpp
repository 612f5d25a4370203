#include "field/effects.h"

Effects* Effects::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<Effects>();
  return _instance.get();
}
void Effects::DisplayEffect(EFFECTS effect) { currentEffect = effect; }
void Effects::DisplayEffectAfter(EFFECTS, float) {}
void Effects::EffectsGUI() {}
eng::Routine Effects::effectWaittime(float) { co_return; }
eng::Routine Effects::EffectWait(EFFECTS, float) { co_return; }
void Effects::duckAnimation() {}
void Effects::diplayEffect() {}
void Effects::onDestroy() {}
