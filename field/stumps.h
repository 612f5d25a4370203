#pragma once
// Stumps: the striker's stumps and their break clips. Broken by a bowled ball
// and by the keeper's stumping; the match re-creates them at the next ball
// when isStumpHit is set.
#include <memory>
#include <string>
#include <vector>

#include "field/stumps_animation.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace eng {
class AnimationClip;
}

class Stumps : public eng::Behaviour {
 public:
  // Indexed by STUMPS_ANIMATION; set by the scene.
  std::vector<std::shared_ptr<eng::AnimationClip>> animationClips;
  bool isStumpHit = false;  // broken this delivery

  // The cached stumps while they live, else the first live Stumps (so the
  // re-created stumps are found); nullptr when there are none.
  static Stumps* SharedInstance();

  // Cross-fades to animationClips[anim] on this object's clip player and
  // marks the stumps broken. A missing clip or player is logged and passed over.
  void play(STUMPS_ANIMATION anim);

  // A fresh set from the template at templatePath, standing where the broken
  // set "Stumps_Batsman(Clone)" stands, which goes at once. Without a broken
  // set nothing is made and a warning says so (a set at the world origin
  // would stand nowhere near the crease). The new set, or nullptr.
  static eng::GameObject* ReplaceBrokenSet(const std::string& templatePath);

 private:
  static inline eng::Ref<Stumps> _instance;
};
