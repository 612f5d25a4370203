#pragma once
// MySound: plays every sound of the game (clicks, crowd and menu music,
// match cues, commentary). Clips are named by SOUND_CLIP, loaded from
// "SOUNDS/<name>" on first use and cached; each plays on a sound source added
// on demand to the object the caller names, so an object plays one sound at
// a time. Three switches in the preferences (stored inverted: 0 = on) turn
// effects, music and commentary on and off.
//
// One MySound sits in each scene that plays sound; the static calls find it
// and do nothing without one.
#include <map>
#include <memory>
#include <vector>

#include "framework/sound_clip.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class MySound : public eng::Behaviour {
 public:
  bool soundON = true;
  bool musicON = true;  // stored; nothing tests it
  bool commentaryON = true;
  // Clip cache by SOUND_CLIP value; an empty entry is loaded again on next use.
  std::map<int, std::shared_ptr<eng::AudioClip>> SoundClip;

  static inline eng::Ref<MySound> _instance;
  // Sources commentary played on during a match. Handles, so sources of
  // earlier scenes read as gone; dead ones are dropped as the list is used.
  static std::vector<eng::Ref<eng::AudioSource>>& CommentryTransformList();

  void awake() override;

  // The live MySound (cached); nullptr when the scene has none.
  static MySound* SharedInstance();
  static std::shared_ptr<eng::AudioClip> getClip(SOUND_CLIP clipIndex);

  static void playSound(SOUND_CLIP clipIndex, eng::GameObject* soundObject, bool loop);
  static void playCommentary(SOUND_CLIP clipIndex, eng::GameObject* soundObject, bool loop);
  // Once on the match controller's source, over whatever it plays.
  static void playSoundOneShot(SOUND_CLIP clipIndex);
  static void StopSound(SOUND_CLIP clipIndex, eng::GameObject* soundObject);
  static void StopSoundAfter(SOUND_CLIP clipIndex, eng::GameObject* soundObject, float sec);
  void Remove(SOUND_CLIP clipIndex, float sec, eng::AudioSource* audioSrc);
  void startSound(SOUND_CLIP clipIndex, eng::GameObject* soundObject, float sec, bool loop);
  static void PlaySoundAfter(SOUND_CLIP clipIndex, eng::GameObject* soundObject, float sec, bool loop);
  void setAudioSourceVolume(eng::GameObject* audioSrc, float Volume, float sec);

  void setSoundMode(bool soundMode);
  void setCommentaryMode(bool commentaryMode);
  void setMusicMode(bool musicMode);
  static void setVolume(float Volume);
  void PauseSound();
  // Only while effects are on (preference "soundON" is 0).
  void ResumeSound();

 private:
  std::shared_ptr<eng::AudioClip> lookUp(SOUND_CLIP clipIndex);
  // The shared part of playSound and playCommentary; the source started, or nullptr.
  static eng::AudioSource* prepareAndPlay(MySound& self, SOUND_CLIP clipIndex, eng::GameObject& soundObject,
                                          bool loop, bool commentary);
  eng::Routine RemoveSoundFile(SOUND_CLIP clipIndex, float sec, eng::Ref<eng::AudioSource> audioSrc);
  eng::Routine DelayedPlay(SOUND_CLIP clipIndex, eng::Ref<eng::GameObject> soundObject, float sec, bool loop);
  eng::Routine DelayedVolume(eng::Ref<eng::GameObject> audioSrc, float Volume, float sec);
};
