#pragma once
// The clip player on a scene object: holds clip states by name, plays,
// cross-fades and queues them, and poses the object's transforms from the
// playing clips (a weighted blend while cross-fading). Clips advance with game
// time in the AnimationSystem, so nothing moves while the time scale is 0;
// sample() poses the object now from the states' current times.
// Clip events call the handler bound to their function name and raise onEvent.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace eng {

namespace animation_detail {
// An event a frame's advance passes.
struct DueEvent {
  float along;  // how far into the advance it falls
  const AnimationEvent* event;
};
}  // namespace animation_detail

enum class QueueMode {
  CompleteOthers,  // start once nothing else is playing
  PlayNow,         // start at once
};

class Animation : public Component {
 public:
  Animation();
  ~Animation() override;

  // The default clip, played by play() and on start when playAutomatically.
  // Setting it adds a state named after the clip if there is none.
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<AnimationClip> clip);
  bool playAutomatically() const { return playAutomatically_; }
  void setPlayAutomatically(bool on) { playAutomatically_ = on; }

  // A state `name` for the clip; an existing state of that name gets the new clip.
  void addClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
  void addClip(std::shared_ptr<AnimationClip> clip);
  void removeClip(const std::string& name);
  int getClipCount() const { return static_cast<int>(states_.size()); }
  // Holds a clip state of that name.
  bool hasClip(const std::string& name) const { return state(name) != nullptr; }
  AnimationState* state(const std::string& name);
  const AnimationState* state(const std::string& name) const;
  // Like state(), but a missing name gives a detached state (and a warning), so writes go nowhere.
  AnimationState& operator[](const std::string& name);
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

  // Plays the state from where it is (from the start unless it is playing)
  // at full weight and stops every other. False when there is no such clip.
  bool play();
  bool play(const std::string& name);
  // Fades `name` in and every other playing state out over fadeLength seconds.
  void crossFade(const std::string& name, float fadeLength = 0.3f);
  void crossFadeQueued(const std::string& name, float fadeLength = 0.3f,
                       QueueMode mode = QueueMode::CompleteOthers);
  void playQueued(const std::string& name, QueueMode mode = QueueMode::CompleteOthers) {
    crossFadeQueued(name, 0, mode);
  }
  // Stops and rewinds every state (or one); drops queued plays.
  void stop();
  void stop(const std::string& name);
  void rewind();
  void rewind(const std::string& name);
  bool isPlaying() const;
  bool isPlaying(const std::string& name) const;
  // Applies the pose of the current state times at once.
  void sample();

  // Clip events: the handler bound to the event's function name is called,
  // then onEvent with that name.
  void setEventHandler(const std::string& functionName, std::function<void(const AnimationEvent&)> fn);
  void setEventHandler(const std::string& functionName, std::function<void()> fn);
  void clearEventHandler(const std::string& functionName);
  Event<const std::string&> onEvent;

  // Advances the playing states by dt (scaled seconds), fires events passed
  // and applies the pose. The AnimationSystem calls this each frame.
  void advance(float dt);

  void start() override;

 private:
  struct Queued {
    std::string name;
    float fade;
    QueueMode mode;
  };
  AnimationState* startState(const std::string& name, float fade);
  void stopState(AnimationState& s);
  void startQueued();
  void applyPose();
  void resolve(AnimationState& s);
  std::shared_ptr<AnimationClip> clip_;
  bool playAutomatically_ = true;
  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<Queued> queue_;
  std::map<std::string, std::function<void(const AnimationEvent&)>> handlers_;
  AnimationState detached_{"", nullptr};
  // Scratch kept between frames so a frame allocates nothing.
  struct Blend;
  std::vector<Blend> blends_;
  std::vector<animation_detail::DueEvent> due_;
  std::vector<AnimationState*> finished_;
};

}  // namespace eng
