#include "field/stumps.h"

#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/log.h"

Stumps* Stumps::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<Stumps>();
  return _instance.get();
}

void Stumps::play(STUMPS_ANIMATION anim) {
  const auto index = static_cast<size_t>(anim);
  auto* player = getComponent<eng::Animation>();
  if (index >= animationClips.size() || !animationClips[index] || !player) {
    eng::log::warning(std::string("Stumps: no clip or player for ") + toString(anim));
    isStumpHit = true;
    return;
  }
  const auto& clip = animationClips[index];
  player->setClip(clip);
  player->crossFade(clip->name());
  isStumpHit = true;
}
