/*
 * Plays clips through an audio system without a device and checks what each source reports:
 * whether it plays, where it stands, and how many voices the system holds. A test makes a source,
 * gives it a clip, acts on it and then runs engine frames; positions move only in those frames, so
 * the expected times are plain sums of the stretches run. The main clip and the one-shots of a
 * source are followed separately, since several operations touch one and not the other. Engine,
 * listener and resource cache are shared state, which the fixture resets around each test.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/resources/resources.h"
#include "test_clips.h"

namespace eng {
namespace {

using testing::tone;

// A null audio system registered with the engine; frames of 1/60 s.
class AudioSourceTest : public ::testing::Test {
 protected:
  // The system is registered after the engine's reset and before any source exists, so each source
  // finds it when it starts to play.
  void SetUp() override {
    Engine::get().resetForTests();
    AudioListener::resetForTests();
    system_ = AudioSystem::createNull();
    Engine::get().addSubsystem(system_.get());
  }
  void TearDown() override {
    Engine::get().resetForTests();
    // Released after the engine's reset, so the sources go while their system still exists.
    system_.reset();
    AudioListener::resetForTests();
    Resources::resetForTests();
  }

  // Each call makes an object of its own, so one test can compare several sources. The source
  // comes back silent.
  AudioSource* source(std::shared_ptr<AudioClip> clip, const std::string& name = "Speaker") {
    auto* s = GameObject::create(name)->addComponent<AudioSource>();
    s->setClip(std::move(clip));
    return s;
  }
  static void run(double seconds) { Engine::get().runFor(seconds); }
  int voices() const { return system_->voiceCount(); }

  std::unique_ptr<AudioSystem> system_;
  // The two lengths matter: a one-shot of 0.2 s ends well inside the 0.5 s main clip, so a test
  // can run past the first and not the second.
  std::shared_ptr<AudioClip> half_ = tone("HALF", 0.5);
  std::shared_ptr<AudioClip> short_ = tone("SHORT", 0.2);
};

TEST_F(AudioSourceTest, NullBackendIsChosenAndCurrent) {
  EXPECT_TRUE(system_->isNull());
  EXPECT_STREQ(system_->backendName(), "null");
  EXPECT_EQ(AudioSystem::current(), system_.get());
}

TEST_F(AudioSourceTest, DefaultsAreQuiet) {
  AudioSource* s = source(half_);
  EXPECT_FALSE(s->playOnAwake());
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FALSE(s->loop());
  EXPECT_FLOAT_EQ(s->volume(), 1.0f);
  EXPECT_EQ(voices(), 0);
  // Some frames pass as well, to catch a source that would start itself late.
  run(0.1);
  EXPECT_FALSE(s->isPlaying());
}

// The play clock: length, pitch and loop decide when a clip ends and where it is.
TEST_F(AudioSourceTest, ClipsEndAfterTheirLengthOverPitchUnlessLooping) {
  struct Case {
    double length;
    float pitch;
    bool loop;
    double run;
    bool playing;
    float time;
  } cases[] = {
      {0.5, 1, false, 0.4, true, 0.4f},   // still going
      {0.5, 1, false, 0.55, false, 0},    // ended: stops and rewinds
      {0.5, 1, true, 1.2, true, 0.2f},    // loops round twice
      {1.0, 2, false, 0.4, true, 0.8f},   // double speed
      {1.0, 2, false, 0.55, false, 0},    // ... ends after half its length
      {1.0, 0.5f, false, 1.5, true, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.length) + " pitch " + std::to_string(c.pitch) + " loop " +
                 std::to_string(c.loop) + " run " + std::to_string(c.run));
    // Ends the previous case's source, or its voice would be counted below. The system is not
    // added again: it has to stay registered through the reset.
    Engine::get().resetForTests();
    AudioSource* s = source(tone("T", c.length));
    s->setPitch(c.pitch);
    s->setLoop(c.loop);
    s->play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(voices(), 1);
    run(c.run);
    EXPECT_EQ(s->isPlaying(), c.playing);
    EXPECT_NEAR(s->time(), c.time, 1e-3);
    // A clip that has run out has to give its voice back, not merely report that it stopped.
    EXPECT_EQ(voices(), c.playing ? 1 : 0);
  }
}

TEST_F(AudioSourceTest, PlayPositionsCountInRealTimeWhileTheGameIsFrozen) {
  AudioSource* s = source(half_);
  s->play();
  // Sound does not follow game time: 0.3 s of frames still move the clip by 0.3, and the next 0.3
  // take it past its end.
  Time::setTimeScale(0);
  run(0.3);
  EXPECT_NEAR(s->time(), 0.3, 1e-3);
  run(0.3);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, StopRewindsAndPlayRestartsFromTheBeginning) {
  AudioSource* s = source(half_);
  s->play();
  run(0.2);
  s->stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  EXPECT_EQ(voices(), 0);

  s->play();
  run(0.3);
  s->play();  // playing: back to 0
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  EXPECT_EQ(voices(), 1);
  // Only a real restart survives this: going on from 0.3 would have reached 0.75, beyond the end.
  run(0.45);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnpaused) {
  AudioSource* s = source(half_);
  s->play();
  s->playOneShot(short_);
  run(0.1);
  s->pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  // Longer than both clips, so if either clock still ran, its sound would have ended.
  run(1.0);
  EXPECT_NEAR(s->time(), 0.1, 1e-3);
  // Pausing holds the one-shot as well, at 0.1 of its 0.2 s.
  EXPECT_EQ(s->oneShotCount(), 1);
  s->unPause();
  EXPECT_TRUE(s->isPlaying());
  run(0.3);
  EXPECT_NEAR(s->time(), 0.4, 1e-3);
  EXPECT_EQ(s->oneShotCount(), 0);  // 0.1 + 0.3 > 0.2
}

TEST_F(AudioSourceTest, SetTimeMovesThePositionAndIsKeptForTheNextPlay) {
  AudioSource* s = source(half_);
  // A position set on a silent source is where the next play() begins, so 0.1 s later it stands at
  // 0.4.
  s->setTime(0.3f);
  EXPECT_FALSE(s->isPlaying());
  s->play();
  run(0.1);
  EXPECT_NEAR(s->time(), 0.4, 1e-3);
  s->setTime(0.1f);
  run(0.1);
  EXPECT_NEAR(s->time(), 0.2, 1e-3);
  s->setTime(9.0f);  // past the end: clamped into the clip
  // The clamp stops short of the end: the source still counts as playing, and a single frame then
  // finishes it.
  EXPECT_LT(s->time(), 0.5f);
  EXPECT_TRUE(s->isPlaying());
  run(1.0 / 60);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlayWithoutTouchingTheMainClip) {
  AudioSource* s = source(half_);
  s->setLoop(true);
  s->play();
  run(0.1);
  s->playOneShot(short_);
  s->playOneShot(short_, 0.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->clip(), half_);
  EXPECT_EQ(s->oneShotCount(), 2);
  // One voice for the main clip and one for each of the two one-shots, although they share a clip.
  EXPECT_EQ(voices(), 3);
  run(0.25);
  EXPECT_EQ(s->oneShotCount(), 0);
  EXPECT_EQ(voices(), 1);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.35, 1e-3);  // the main clip was never restarted

  // On an idle source a one-shot plays alone and isPlaying stays false.
  AudioSource* idle = source(half_, "Idle");
  idle->playOneShot(short_);
  EXPECT_FALSE(idle->isPlaying());
  EXPECT_EQ(idle->oneShotCount(), 1);
  // A null clip is ignored and does not count as a one-shot.
  idle->playOneShot(nullptr);
  EXPECT_EQ(idle->oneShotCount(), 1);
}

TEST_F(AudioSourceTest, StopEndsOneShotsToo) {
  AudioSource* s = source(half_);
  s->play();
  s->playOneShot(short_);
  s->stop();
  EXPECT_EQ(s->oneShotCount(), 0);
  EXPECT_EQ(voices(), 0);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheMainClipOnly) {
  AudioSource* s = source(half_);
  s->play();
  s->playOneShot(short_);
  run(0.1);
  // Changing the clip stops and rewinds the main voice and leaves the one-shot sounding, hence the
  // single voice below.
  s->setClip(tone("OTHER", 1.0));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  EXPECT_EQ(s->oneShotCount(), 1);
  EXPECT_EQ(voices(), 1);
  s->play();
  // Past the end of the old 0.5 s clip and before that of the new 1 s one, so only the new clip
  // can still be playing.
  run(0.7);
  EXPECT_TRUE(s->isPlaying());  // the new, longer clip plays
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothing) {
  AudioSource* s = source(nullptr);
  s->play();
  // Setting a position without a clip has no length to clamp to and must be harmless.
  s->setTime(1.0f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(voices(), 0);
}

TEST_F(AudioSourceTest, ListenerPauseHaltsAndResumesWhereTheSourcesWere) {
  AudioSource* held = source(half_, "Held");
  AudioSource* free = source(half_, "Free");
  // Exempt from the listener's pause, this source is the measure of how much time really passes.
  free->setIgnoreListenerPause(true);
  held->play();
  free->play();
  held->playOneShot(short_);
  run(0.1);

  AudioListener::setPaused(true);
  AudioSource* late = source(half_, "Late");
  late->play();  // started while paused: waits at 0
  run(0.3);
  // Unlike a source's own pause(), the listener's pause leaves isPlaying() true; only the position
  // stands still.
  EXPECT_TRUE(held->isPlaying());
  EXPECT_NEAR(held->time(), 0.1, 1e-3);
  EXPECT_EQ(held->oneShotCount(), 1);
  EXPECT_EQ(late->time(), 0);
  EXPECT_NEAR(free->time(), 0.4, 1e-3);

  AudioListener::setPaused(false);
  // Held goes on from 0.1 to 0.3 and late starts from 0 to 0.2, while free has had 0.6 s in all,
  // more than its clip lasts.
  run(0.2);
  EXPECT_NEAR(held->time(), 0.3, 1e-3);
  EXPECT_NEAR(late->time(), 0.2, 1e-3);
  EXPECT_FALSE(free->isPlaying());  // ran to its end meanwhile
}

TEST_F(AudioSourceTest, ApplicationPauseHaltsEverySource) {
  AudioSource* s = source(half_);
  // The exemption covers the listener's pause only: when the application is paused, this source
  // has to stand still too.
  s->setIgnoreListenerPause(true);
  s->play();
  run(0.1);
  Engine::get().setApplicationPaused(true);
  run(0.3);
  EXPECT_NEAR(s->time(), 0.1, 1e-3);
  Engine::get().setApplicationPaused(false);
  run(0.1);
  EXPECT_NEAR(s->time(), 0.2, 1e-3);
}

TEST_F(AudioSourceTest, EffectiveVolumeCombinesVolumeListenerAndMute) {
  struct Case {
    float volume;
    float listener;
    bool ignoreListener;
    bool mute;
    float expected;
  } cases[] = {
      {1, 1, false, false, 1},        {0.5f, 1, false, false, 0.5f}, {0.5f, 0.5f, false, false, 0.25f},
      {0.5f, 0, false, false, 0},     {0.5f, 0, true, false, 0.5f},  {0.8f, 0.5f, true, false, 0.8f},
      {1, 1, false, true, 0},         {1, 1, true, true, 0},
      {1.5f, 1, false, false, 1},     {-1, 1, false, false, 0},      // clamped
      {1, 2, false, false, 1},        {1, -3, false, false, 0},
      {std::numeric_limits<float>::quiet_NaN(), 1, false, false, 0},
  };
  AudioSource* s = source(half_);
  for (const Case& c : cases) {
    SCOPED_TRACE("volume " + std::to_string(c.volume) + " listener " + std::to_string(c.listener) + " ignore " +
                 std::to_string(c.ignoreListener) + " mute " + std::to_string(c.mute));
    s->setVolume(c.volume);
    AudioListener::setVolume(c.listener);
    s->setIgnoreListenerVolume(c.ignoreListener);
    s->setMute(c.mute);
    EXPECT_FLOAT_EQ(s->effectiveVolume(), c.expected);
    // The stored volume is clamped too, not only the product. Not-a-number would fail both
    // comparisons, so it must not be kept.
    EXPECT_GE(s->volume(), 0.0f);
    EXPECT_LE(s->volume(), 1.0f);
  }
}

TEST_F(AudioSourceTest, MutedSourcesKeepPlaying) {
  AudioSource* s = source(half_);
  s->setMute(true);
  s->play();
  // Mute takes away the sound, not the clock, so unmuting later would find the clip where it
  // should be by then.
  run(0.2);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.2, 1e-3);
}

// Every way a source stops being active silences it, main clip and one-shots.
TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsTheSource) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&)> apply;
    // True marks the ways that destroy the source; play() is not tried there, since the pointer is
    // dead.
    bool canPlayAfter;  // false: the source must refuse play()
  } cases[] = {
      {"disable component", [](AudioSource& s) { s.setEnabled(false); }, false},
      {"deactivate object", [](AudioSource& s) { s.gameObject().setActive(false); }, false},
      {"deactivate parent",
       [](AudioSource& s) {
         // The source's own object stays switched on here; it falls silent because an object above
         // it is off.
         GameObject* parent = GameObject::create("Parent");
         s.transform().setParent(&parent->transform());
         parent->setActive(false);
       },
       false},
      {"destroy component", [](AudioSource& s) { destroy(&s); }, true},
      {"destroy object", [](AudioSource& s) { destroy(&s.gameObject()); }, true},
      {"destroy object now", [](AudioSource& s) { destroyImmediate(&s.gameObject()); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::get().resetForTests();
    AudioSource* s = source(half_);
    // Tells whether the source still exists. After a destroying case s dangles, and only this may
    // be asked.
    Ref<AudioSource> ref = s;
    // With a looping clip and a one-shot far longer than the frame run below, no voice can end by
    // itself, so silence has to come from the action.
    s->setLoop(true);
    s->play();
    s->playOneShot(short_);
    ASSERT_EQ(voices(), 2);
    c.apply(*s);
    // One frame gives destroy(), which does not act at once as destroyImmediate() does, the time
    // to take effect.
    run(1.0 / 60);
    EXPECT_EQ(voices(), 0);
    if (!c.canPlayAfter) {
      ASSERT_TRUE(ref);
      EXPECT_FALSE(s->isPlaying());
      EXPECT_EQ(s->oneShotCount(), 0);
      // An inactive source refuses both kinds of playing, so no voice may appear while it is off.
      s->play();
      s->playOneShot(short_);
      EXPECT_FALSE(s->isPlaying());
      EXPECT_EQ(voices(), 0);
    } else {
      EXPECT_FALSE(ref);
    }
  }
}

TEST_F(AudioSourceTest, ReenabledSourceCanPlayAgain) {
  AudioSource* s = source(half_);
  s->setEnabled(false);
  // Refused, and not remembered either: enabling the source afterwards does not make up for it.
  s->play();
  EXPECT_FALSE(s->isPlaying());
  s->setEnabled(true);
  EXPECT_FALSE(s->isPlaying());  // no play-on-awake: stays quiet
  s->play();
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenCreatedFromATemplateAndWhenReactivated) {
  // A local copy lets the registered function own the clip and not refer to the fixture.
  auto clip = half_;
  Templates::registerTemplate("Prefabs/Sound", [clip](GameObject& root) {
    auto* s = root.addComponent<AudioSource>();
    s->setClip(clip);
    s->setPlayOnAwake(true);
  });
  GameObject* copy = Templates::instantiate("Prefabs/Sound");
  ASSERT_NE(copy, nullptr);
  AudioSource* s = copy->getComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  // Playing as soon as instantiate() returns, before any frame, although the flag is set only
  // after the component was added.
  EXPECT_TRUE(s->isPlaying());
  run(0.2);
  copy->setActive(false);
  EXPECT_FALSE(s->isPlaying());
  copy->setActive(true);
  EXPECT_TRUE(s->isPlaying());
  // Reactivating starts from the beginning and does not go on from the 0.2 s reached before.
  EXPECT_EQ(s->time(), 0);
}

// Sources hold their clips: unloading from the resource cache frees nothing
// that still sounds.
TEST_F(AudioSourceTest, ClipsUnloadedWhilePlayingStayValid) {
  Resources::registerBuiltin<AudioClip>("SOUNDS/CROWD", [] { return tone("CROWD", 0.5); });
  Resources::registerBuiltin<AudioClip>("SOUNDS/CHEER", [] { return tone("CHEER", 0.2); });
  AudioSource* s = source(Resources::load<AudioClip>("SOUNDS/CROWD"));
  ASSERT_NE(s->clip(), nullptr);
  // A weak pointer watches the clip without keeping it alive, so it shows when the last real owner
  // lets go.
  std::weak_ptr<AudioClip> crowd = s->clip();
  s->play();
  // Empties the cache while the clip sounds; from here on the source is its only owner.
  Resources::unload(s->clip());
  EXPECT_EQ(Resources::cachedCount(), 0u);

  s->playOneShot(Resources::load<AudioClip>("SOUNDS/CHEER"));
  // Comes from the cache, so it is the clip the one-shot plays; the temporary pointer is gone
  // after this line.
  std::weak_ptr<AudioClip> cheer = Resources::load<AudioClip>("SOUNDS/CHEER");
  EXPECT_EQ(Resources::unloadUnused(), 0u);  // the one-shot still holds it
  run(0.1);
  EXPECT_FALSE(crowd.expired());
  EXPECT_FALSE(cheer.expired());
  // The samples can still be read: 0.5 s at 8000 frames a second.
  EXPECT_EQ(s->clip()->frames(), 4000u);

  // At 0.25 s the 0.2 s one-shot is over and only the cache holds its clip, so one entry is freed;
  // the 0.5 s main clip plays on.
  run(0.15);  // the one-shot has ended and let go of its clip
  EXPECT_EQ(Resources::unloadUnused(), 1u);
  EXPECT_TRUE(cheer.expired());
  EXPECT_TRUE(s->isPlaying());

  // Taking the clip away drops its last owner and ends its voice.
  s->setClip(nullptr);
  EXPECT_TRUE(crowd.expired());
  EXPECT_EQ(voices(), 0);
}

TEST_F(AudioSourceTest, ANewSystemTakesOverWhatIsPlaying) {
  AudioSource* s = source(half_);
  s->play();
  s->playOneShot(short_);
  auto next = AudioSystem::createNull();
  // Registering the newer system makes it current and moves both voices over, main clip and
  // one-shot, without stopping them.
  Engine::get().addSubsystem(next.get());
  EXPECT_EQ(AudioSystem::current(), next.get());
  EXPECT_EQ(next->voiceCount(), 2);
  EXPECT_EQ(system_->voiceCount(), 0);
  run(0.1);  // the old system no longer advances anything: one step per frame
  // If both systems still stepped the source, this would read 0.2.
  EXPECT_NEAR(s->time(), 0.1, 1e-3);
  // Destroying the current system is enough to hand the voices back; the engine is not told
  // separately.
  next.reset();  // the one before takes over again
  EXPECT_EQ(AudioSystem::current(), system_.get());
  EXPECT_EQ(system_->voiceCount(), 2);
  run(0.1);
  EXPECT_NEAR(s->time(), 0.2, 1e-3);

  Engine::get().removeSubsystem(system_.get());
  system_.reset();
  EXPECT_EQ(AudioSystem::current(), nullptr);
  run(0.1);  // no system: the state holds
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.2, 1e-3);
  // Stopping has to work with no system there to give a voice back to.
  s->stop();
  system_ = AudioSystem::createNull();  // for TearDown
}

TEST_F(AudioSourceTest, QuitStopsEverySource) {
  AudioSource* s = source(half_);
  // A looping clip never ends by itself, so only the quit can have stopped it.
  s->setLoop(true);
  s->play();
  system_->onQuit();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(voices(), 0);
}

}  // namespace
}  // namespace eng
