#pragma once
// A sound emitter on a scene object: one main clip (play, stop, pause, loop,
// time) plus any number of one-shots laid over it. The source keeps all play
// state itself; the current AudioSystem advances it and mirrors it onto a
// backend (a mixer channel per playing sound, or nothing when headless).
//
// Rules:
// - play() needs the component enabled on an active object; otherwise it is
//   refused. Disabling the component, deactivating or destroying the object
//   stops every sound of the source.
// - play() starts the clip from the beginning (or from a time set while
//   stopped); on a playing or paused source it restarts from 0.
// - isPlaying() is true from play() until stop() or the end of a non-looping
//   clip; false while paused by pause(); true while halted by the listener.
// - stop() ends the main clip and the one-shots and puts time back to 0.
//   pause() holds both until unPause().
// - Changing the clip stops the main clip.
// - Without an AudioSystem nothing advances (a played clip never ends).
#include <memory>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
 public:
  static constexpr float kMinPitch = 0.25f;
  static constexpr float kMaxPitch = 3.0f;

  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<AudioClip> clip);

  void play();
  void stop();
  void pause();
  void unPause();
  // Plays `clip` once over whatever this source plays, at volume() * volumeScale
  // (volumeScale >= 0); it does not touch the main clip or isPlaying().
  void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // One-shots still sounding.
  int oneShotCount() const { return static_cast<int>(shots_.size()); }

  bool loop() const { return loop_; }
  void setLoop(bool loop);
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  void setMute(bool mute);
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  // clamped to kMinPitch..kMaxPitch; 1 = as recorded
  // Play position of the main clip in seconds (0 when stopped).
  float time() const { return static_cast<float>(main_.position); }
  // Moves the play position (clamped into the clip); kept for the next play() when stopped.
  void setTime(float seconds);

  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void setIgnoreListenerPause(bool ignore);
  bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
  void setIgnoreListenerVolume(bool ignore);
  // Play the clip whenever the component becomes enabled on an active object
  // (creation included). Default false.
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }

  // What the speakers get for the main clip: 0 when muted, else volume()
  // times the listener volume (unless ignored).
  float effectiveVolume() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  enum class State { Stopped, Playing, Paused };
  // One sounding clip and its voice on the backend.
  struct Sound {
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // seconds into the clip
    float volumeScale = 1;
    int voice = 0;  // backend voice; 0 = none
    bool restart = false;  // the voice must start again from `position`
    bool failed = false;   // the backend could not play it; do not retry
    // What the voice was last given.
    bool appliedLoop = false;
    bool appliedHeld = false;
    float appliedPitch = 1;
    float appliedVolume = -1;
  };

  // Every live source, registered from construction to destruction.
  static std::vector<AudioSource*>& registry();
  bool canPlay() const;
  void stopAll();
  void changed();  // pushes the new state to the current system

  std::shared_ptr<AudioClip> clip_;
  Sound main_;
  std::vector<Sound> shots_;
  State state_ = State::Stopped;
  bool loop_ = false;
  bool mute_ = false;
  bool ignoreListenerPause_ = false;
  bool ignoreListenerVolume_ = false;
  bool playOnAwake_ = false;
  float volume_ = 1;
  float pitch_ = 1;
};

}  // namespace eng
