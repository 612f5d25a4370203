// The SDL2_mixer backend on SDL's dummy driver (a device that plays into nothing).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "test_clips.h"

namespace eng {
namespace {

using testing::tone;

class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::get().resetForTests();
    AudioListener::resetForTests();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    Engine::get().resetForTests();
    ::unsetenv("SDL_AUDIODRIVER");
    AudioListener::resetForTests();
  }
  static AudioSource* source(std::shared_ptr<AudioClip> clip, const char* name) {
    auto* s = GameObject::create(name)->addComponent<AudioSource>();
    s->setClip(std::move(clip));
    return s;
  }
};

TEST_F(MixerAudioTest, OpensTheDummyDeviceAndPlays) {
  auto audio = AudioSystem::createMixer();
  ASSERT_FALSE(audio->isNull());
  EXPECT_STREQ(audio->backendName(), "mixer");
  Engine::get().addSubsystem(audio.get());

  // Mono and stereo at rates other than the device's, so both get converted.
  AudioSource* music = source(tone("MUSIC", 0.5, 22050, 2), "Music");
  music->setLoop(true);
  music->play();
  AudioSource* click = source(tone("CLICK", 0.1, 8000, 1), "Click");
  click->play();
  click->playOneShot(click->clip(), 0.5f);
  EXPECT_EQ(audio->voiceCount(), 3);
  EXPECT_EQ(audio->cachedClipCount(), 2);  // the one-shot reuses CLICK's conversion

  // More voices than the first batch of mixer channels: more are allocated.
  AudioSource* crowd = source(tone("CROWD", 0.3), "Crowd");
  crowd->play();
  for (int i = 0; i < 40; ++i) crowd->playOneShot(crowd->clip());
  EXPECT_EQ(audio->voiceCount(), 44);

  // Everything the system mirrors onto channels, none of it may crash.
  music->setPitch(1.5f);
  music->setTime(0.2f);  // a loop from part-way
  music->setVolume(0.3f);
  AudioListener::setVolume(0.5f);
  AudioListener::setPaused(true);
  AudioSource* late = source(tone("LATE", 0.2), "Late");
  late->play();  // created held: starts on unpause
  Engine::get().runFor(0.1);
  AudioListener::setPaused(false);
  music->pause();
  Engine::get().runFor(0.1);
  music->unPause();
  Engine::get().runFor(0.5);

  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(click->isPlaying());
  EXPECT_FALSE(late->isPlaying());
  crowd->stop();
  music->stop();

  // A clip's conversion goes once nothing holds the clip.
  const int cached = audio->cachedClipCount();
  music->setClip(nullptr);
  Engine::get().runFor(1.0 / 60);
  EXPECT_EQ(audio->cachedClipCount(), cached - 2);  // MUSIC at pitch 1 and at 1.5
}

TEST_F(MixerAudioTest, OnlyOneMixerAtATime) {
  auto first = AudioSystem::createMixer();
  ASSERT_FALSE(first->isNull());
  AudioSource* s = source(tone("A", 0.2), "A");
  {
    LogCapture log;
    auto second = AudioSystem::createMixer();
    EXPECT_TRUE(second->isNull());
    EXPECT_TRUE(log.contains("already open"));
    s->play();
    EXPECT_EQ(second->voiceCount(), 1);
    EXPECT_EQ(first->voiceCount(), 0);
  }
  // The first takes over again, its device still open.
  EXPECT_EQ(AudioSystem::current(), first.get());
  EXPECT_EQ(first->voiceCount(), 1);
  first.reset();
  first = AudioSystem::createMixer();
  EXPECT_FALSE(first->isNull());
  EXPECT_EQ(first->voiceCount(), 1);
}

TEST_F(MixerAudioTest, FallsBackToNullWhenNoDeviceOpens) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  auto audio = AudioSystem::createMixer();
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->isNull());
  EXPECT_TRUE(log.contains("running without sound"));
  Engine::get().addSubsystem(audio.get());
  AudioSource* s = source(tone("BEEP", 0.2), "Beep");
  s->play();
  Engine::get().runFor(0.1);
  EXPECT_TRUE(s->isPlaying());
  Engine::get().runFor(0.15);
  EXPECT_FALSE(s->isPlaying());
}

}  // namespace
}  // namespace eng
