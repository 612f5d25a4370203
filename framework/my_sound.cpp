/*
 * Turns a clip number into a cached asset and plays it on an audio source of the object the caller
 * names. The static calls first find the live MySound, check its switch, then go through
 * prepareAndPlay, which picks or adds the source and decides whether a running loop may continue.
 * Timed calls are routines on that MySound; they hold handles, because an object may be destroyed
 * during the wait. RemoveSoundFile undoes the work of lookUp: it frees a silent source's clip and
 * empties the cache entry. Muting works at the listener, except for sources set to ignore it.
 */
#include "framework/my_sound.h"

#include <algorithm>
#include <string>

#include "framework/game_hooks.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/prefs/prefs_store.h"
#include "platform/resources/audio_clip.h"
#include "platform/resources/resources.h"

using eng::AudioClip;
using eng::AudioListener;
using eng::AudioSource;
using eng::Prefs;

namespace {

// Drops the handles of sources whose objects are gone.
void pruneDead(std::vector<eng::Ref<AudioSource>>& list) {
  // remove_if moves the live handles to the front in their old order, and erase cuts off what is
  // left behind them.
  list.erase(std::remove_if(list.begin(), list.end(), [](const eng::Ref<AudioSource>& r) { return !r; }),
             list.end());
}

// Whether a source other than `except` is playing the clip now.
bool playedElsewhere(const std::shared_ptr<AudioClip>& clip, const AudioSource* except) {
  for (AudioSource* s : eng::findObjectsOfType<AudioSource>(true))
    if (s != except && s->clip() == clip && s->isPlaying()) return true;
  return false;
}

}  // namespace

std::vector<eng::Ref<AudioSource>>& MySound::CommentryTransformList() {
  static std::vector<eng::Ref<AudioSource>> list;
  return list;
}

// The stored values are inverted, so a stored 1 reads as off. Each MySound reads them for itself,
// which carries the player's choices from one scene to the next.
void MySound::awake() {
  soundON = Prefs::getInt("soundON") == 0;
  musicON = Prefs::getInt("musicON") == 0;
  commentaryON = Prefs::getInt("commentaryON") == 0;
}

// A handle whose object is gone tests as empty, so the search runs again after a scene change
// instead of returning a dead pointer.
MySound* MySound::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<MySound>();
  return _instance.get();
}

// A value outside the enum has an empty name and returns before the map is touched, so it adds no
// entry. A load that yields nothing leaves the entry empty, and the next call tries again.
std::shared_ptr<AudioClip> MySound::lookUp(SOUND_CLIP clipIndex) {
  const std::string name = toString(clipIndex);
  if (name.empty()) return nullptr;
  std::shared_ptr<AudioClip>& entry = SoundClip[static_cast<int>(clipIndex)];
  if (!entry) entry = eng::Resources::load<AudioClip>("SOUNDS/" + name);
  return entry;
}

std::shared_ptr<AudioClip> MySound::getClip(SOUND_CLIP clipIndex) {
  MySound* self = SharedInstance();
  return self ? self->lookUp(clipIndex) : nullptr;
}

// Returns nullptr when nothing new was started: no source, no clip, or a loop that was left
// running.
AudioSource* MySound::prepareAndPlay(MySound& self, SOUND_CLIP clipIndex, eng::GameObject& soundObject, bool loop,
                                     bool commentary) {
  AudioSource* source = soundObject.getComponent<AudioSource>();
  if (!source) source = soundObject.addComponent<AudioSource>();
  if (!source) return nullptr;
  // Read before the new flag is written: only a source already playing a
  // looping clip is left alone by a looping request.
  const bool wasLooping = source->loop();
  source->setEnabled(true);

  std::shared_ptr<AudioClip> clip = self.lookUp(clipIndex);
  // A missing clip leaves the source's loop flag as it was, so a running
  // one-shot never turns into an endless loop (nor a loop into a one-shot).
  if (!clip) return nullptr;
  source->setLoop(loop);

  const bool keepRunningLoop = loop && wasLooping;
  // After this stop, only a kept loop can still be playing, and the next test leaves it alone. A
  // source looping CROWD_MEDIUM that gets a looping request for MAIN_MENU keeps playing
  // CROWD_MEDIUM; a request with loop false stops it and plays the new clip once.
  if (!keepRunningLoop) source->stop();
  if (source->isPlaying()) return nullptr;

  source->setClip(clip);
  if (commentary) {
    if (GameHooks::get().matchSoundObject()) {
      source->setIgnoreListenerPause(true);
      source->setIgnoreListenerVolume(true);
      // These sources ignore the listener's volume, so setCommentaryMode has to reach each one
      // through this list. The search keeps a source from being listed twice when it plays several
      // comments.
      auto& list = CommentryTransformList();
      pruneDead(list);
      if (std::find(list.begin(), list.end(), eng::Ref<AudioSource>(source)) == list.end())
        list.emplace_back(source);
    }
  } else if (clipIndex == SOUND_CLIP::BUTTON_CLICK) {
    // Clicks sound while the game is paused or muted at the listener.
    source->setIgnoreListenerPause(true);
    source->setIgnoreListenerVolume(true);
  }
  source->play();
  return source;
}

void MySound::playSound(SOUND_CLIP clipIndex, eng::GameObject* soundObject, bool loop) {
  MySound* self = SharedInstance();
  if (!soundObject || !self || !self->soundON) return;
  prepareAndPlay(*self, clipIndex, *soundObject, loop, false);
}

void MySound::playCommentary(SOUND_CLIP clipIndex, eng::GameObject* soundObject, bool loop) {
  MySound* self = SharedInstance();
  if (!soundObject || !self || !self->commentaryON) return;
  prepareAndPlay(*self, clipIndex, *soundObject, loop, true);
}

// Leaves the clip and loop flag of the match source untouched, so a loop running there goes on
// underneath.
void MySound::playSoundOneShot(SOUND_CLIP clipIndex) {
  MySound* self = SharedInstance();
  if (!self || !self->soundON) return;
  std::shared_ptr<AudioClip> clip = self->lookUp(clipIndex);
  eng::GameObject* match = GameHooks::get().matchSoundObject();
  if (!clip || !match) return;
  AudioSource* source = match->getComponent<AudioSource>();
  if (!source) source = match->addComponent<AudioSource>();
  if (source) source->playOneShot(clip);
}

// The source stops at once, even without a live MySound; only the release of the clip needs one.
// That release is a routine with zero delay, and it passes over a source that is playing again by
// then.
void MySound::StopSound(SOUND_CLIP clipIndex, eng::GameObject* soundObject) {
  if (!soundObject) return;
  AudioSource* source = soundObject->getComponent<AudioSource>();
  if (!source) return;
  source->stop();
  if (MySound* self = SharedInstance()) self->startRoutine(self->RemoveSoundFile(clipIndex, 0, source));
}

void MySound::StopSoundAfter(SOUND_CLIP clipIndex, eng::GameObject* soundObject, float sec) {
  if (!soundObject) return;
  AudioSource* source = soundObject->getComponent<AudioSource>();
  if (!source) return;
  if (MySound* self = SharedInstance()) self->startRoutine(self->RemoveSoundFile(clipIndex, sec, source));
}

void MySound::Remove(SOUND_CLIP clipIndex, float sec, AudioSource* audioSrc) {
  startRoutine(RemoveSoundFile(clipIndex, sec, audioSrc));
}

// A source still playing when the wait ends keeps its clip. The source is taken as a handle
// because it may be destroyed during the wait.
eng::Routine MySound::RemoveSoundFile(SOUND_CLIP clipIndex, float sec, eng::Ref<AudioSource> audioSrc) {
  co_await eng::WaitForSeconds{sec};
  if (AudioSource* source = audioSrc.get(); source && !source->isPlaying()) {
    // This copy keeps the clip alive after the source lets go of it, so it can still be compared
    // and unloaded below.
    std::shared_ptr<AudioClip> held = source->clip();
    source->stop();
    source->setClip(nullptr);
    // The crowd loop plays on several actors at once: the asset goes only
    // when no other source still plays it.
    if (held && !playedElsewhere(held, source)) eng::Resources::unload(held);
  }
  // The cache entry is emptied whether or not the source was still playing, so the next lookUp
  // loads the clip again.
  SoundClip[static_cast<int>(clipIndex)] = nullptr;
}

void MySound::startSound(SOUND_CLIP clipIndex, eng::GameObject* soundObject, float sec, bool loop) {
  startRoutine(DelayedPlay(clipIndex, soundObject, sec, loop));
}

// Needs an object that already has an audio source; unlike playSound, it does not add one.
void MySound::PlaySoundAfter(SOUND_CLIP clipIndex, eng::GameObject* soundObject, float sec, bool loop) {
  if (!soundObject || !soundObject->getComponent<AudioSource>()) return;
  if (MySound* self = SharedInstance()) self->startSound(clipIndex, soundObject, sec, loop);
}

// The effects switch is tested in playSound after the wait, so turning effects off meanwhile
// cancels the sound. An object destroyed by then arrives as null and is ignored.
eng::Routine MySound::DelayedPlay(SOUND_CLIP clipIndex, eng::Ref<eng::GameObject> soundObject, float sec, bool loop) {
  co_await eng::WaitForSeconds{sec};
  playSound(clipIndex, soundObject.get(), loop);
}

// Silences the source now and sets the wanted volume after `sec` seconds. The source is looked up
// again at that point, since it may have been removed.
void MySound::setAudioSourceVolume(eng::GameObject* audioSrc, float Volume, float sec) {
  if (!audioSrc) return;
  if (AudioSource* source = audioSrc->getComponent<AudioSource>()) source->setVolume(0);
  startRoutine(DelayedVolume(audioSrc, Volume, sec));
}

eng::Routine MySound::DelayedVolume(eng::Ref<eng::GameObject> audioSrc, float Volume, float sec) {
  co_await eng::WaitForSeconds{sec};
  if (eng::GameObject* object = audioSrc.get())
    if (AudioSource* source = object->getComponent<AudioSource>()) source->setVolume(Volume);
}

// Besides storing the switch, this mutes the whole listener, so other sounds go quiet too. Clicks
// and match commentary are set to ignore the listener's volume and are not affected by it.
void MySound::setSoundMode(bool soundMode) {
  soundON = soundMode;
  Prefs::setInt("soundON", soundMode ? 0 : 1);
  AudioListener::setVolume(soundMode ? 1.0f : 0.0f);
}

// Sets the volume source by source, because the listed sources ignore the listener. Dead handles
// must be dropped first, as the loop uses each one without a test.
void MySound::setCommentaryMode(bool commentaryMode) {
  commentaryON = commentaryMode;
  Prefs::setInt("commentaryON", commentaryMode ? 0 : 1);
  auto& list = CommentryTransformList();
  pruneDead(list);
  for (auto& source : list) source->setVolume(commentaryMode ? 1.0f : 0.0f);
}

void MySound::setMusicMode(bool musicMode) {
  musicON = musicMode;
  Prefs::setInt("musicON", musicMode ? 0 : 1);
}

void MySound::setVolume(float Volume) { AudioListener::setVolume(Volume); }

// Sources set to ignore the listener's pause and volume, such as those of button clicks, can still
// be heard.
void MySound::PauseSound() {
  AudioListener::setPaused(true);
  AudioListener::setVolume(0);
}

// Tests the stored preference rather than soundON. With effects off it returns early and leaves
// the listener's pause and volume as they are.
void MySound::ResumeSound() {
  if (Prefs::getInt("soundON") != 0) return;
  AudioListener::setPaused(false);
  AudioListener::setVolume(1);
}
