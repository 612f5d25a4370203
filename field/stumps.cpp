/*
 * Finds the live stumps, breaks them with a clip and puts a fresh set where a broken one stood.
 * The cached reference is tested on each SharedInstance call, and a dead one leads to a new scene
 * search.
 */
#include "field/stumps.h"

#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "field/match_scene_tags.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"

Stumps* Stumps::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<Stumps>();
  return _instance.get();
}

void Stumps::play(STUMPS_ANIMATION anim) {
  const auto index = static_cast<size_t>(anim);
  auto* player = getComponent<eng::Animation>();
  if (index >= animationClips.size() || !animationClips[index] || !player) {
    eng::log::warning(std::string("Stumps: no clip or player for ") + toString(anim));
    // The flag is raised even without a clip, so the match still re-creates the stumps at the next
    // ball.
    isStumpHit = true;
    return;
  }
  const auto& clip = animationClips[index];
  player->setClip(clip);
  player->crossFade(clip->name());
  isStumpHit = true;
}

eng::GameObject* Stumps::ReplaceBrokenSet(const std::string& templatePath) {
  eng::GameObject* broken = eng::GameObject::find(MatchSceneTags::Stumps_Batsman_Clone);
  if (!broken) {
    eng::log::warning("Stumps: no \"" + std::string(MatchSceneTags::Stumps_Batsman_Clone) +
                      "\" to replace; no fresh set is made");
    return nullptr;
  }
  // Both values are copied first, because the destroy acts at once and broken can't be read after
  // it.
  const eng::Vec3 at = broken->transform().position();
  const eng::Quat turn = broken->transform().rotation();
  eng::destroyImmediate(broken);
  return eng::Templates::instantiate(templatePath, at, turn);
}
