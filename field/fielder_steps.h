#pragma once
// Small steps the fielders and the keeper share: facing about the vertical
// axis, ground points, showing an object's renderers and reading the clip
// state a figure is playing.
#include <string>

#include "platform/math/vector.h"

namespace eng {
class Animation;
class AnimationState;
class GameObject;
class Transform;
}  // namespace eng

namespace fielder_steps {

// The point with its height set to 0.
inline eng::Vec3 ground(eng::Vec3 p) {
  p.y = 0;
  return p;
}
// Turns `t` to face `target`, keeping only the yaw (pitch and roll 0).
void faceYaw(eng::Transform& t, const eng::Vec3& target);
// Switches every renderer on `object` and under it on or off; nothing for a missing object.
void showRenderers(eng::GameObject* object, bool on);
// The clip state `name` of `anim`, or nullptr.
eng::AnimationState* clipState(eng::Animation* anim, const std::string& name);
// Normalised time of that clip; 0 when it is missing.
float clipTime(eng::Animation* anim, const std::string& name);
// The clip `name` is playing on `anim`.
bool clipPlaying(eng::Animation* anim, const std::string& name);
// Stops the animation, gives the clip `name` the speed and cross-fades to it.
void playClip(eng::Animation* anim, const std::string& name, float speed);

}  // namespace fielder_steps
