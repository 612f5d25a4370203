/*
 * Stateless helpers that turn a figure about the vertical axis, switch its renderers, and start or
 * read its animation clips, passing quietly over a null object or animation.
 */
#include "field/fielder_steps.h"

#include "platform/animation/animation.h"
#include "platform/core/object.h"
#include "platform/math/quaternion.h"
#include "platform/render/renderer.h"

namespace fielder_steps {

void faceYaw(eng::Transform& t, const eng::Vec3& target) {
  const eng::Vec3 d = target - t.position();
  // The length is squared, so the cut-off is a millionth of a unit.
  if (d.x * d.x + d.z * d.z < 1e-12f) return;  // straight above or below: keep the heading
  t.setRotation(eng::Quat::lookRotation({d.x, 0, d.z}));
}

void showRenderers(eng::GameObject* object, bool on) {
  if (!object) return;
  for (eng::Renderer* r : object->getComponentsInChildren<eng::Renderer>(true)) r->setEnabled(on);
}

eng::AnimationState* clipState(eng::Animation* anim, const std::string& name) {
  return anim ? anim->state(name) : nullptr;
}

float clipTime(eng::Animation* anim, const std::string& name) {
  eng::AnimationState* s = clipState(anim, name);
  // A missing clip reads the same as one just starting.
  return s ? s->normalizedTime() : 0;
}

bool clipPlaying(eng::Animation* anim, const std::string& name) { return anim && anim->isPlaying(name); }

void playClip(eng::Animation* anim, const std::string& name, float speed) {
  if (!anim) return;
  anim->stop();
  // Without a state only the speed is skipped; the fade is still requested.
  if (eng::AnimationState* s = anim->state(name)) s->setSpeed(speed);
  anim->crossFade(name);
}

}  // namespace fielder_steps
