// The sound manager: switches, the play rules per source state, commentary,
// the delayed removal and pause/resume.
#include <string>

#include "framework/my_sound.h"
#include "match/in_gamecontroller.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "tests/framework/framework_fixture.h"

using eng::AudioListener;
using eng::AudioSource;
using eng::Prefs;

// These tests play, stop and delay sounds through a MySound component, then read the outcome from
// the AudioSource on the target object, from AudioListener and from Prefs. A test makes the
// component first and then goes through the static calls or the instance's switches. The fixture
// adds a fixed set of clips, so a request for a clip outside it stands for a missing resource.
// Removal after StopSound and the delayed starts need frames or seconds to pass before their
// effect can be checked.
class MySoundTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // GACHA_SIX must stay out of this list: the missing-clip cases rely on a request for it
    // finding nothing.
    for (const char* c : {"BUTTON_CLICK", "BALL_HIT", "CROWD_HIGH", "CROWD_MEDIUM", "MAIN_MENU", "UMPIRE_SIX",
                          "COMMENTARY_INTRO"})
      addClip(c);
  }
  // The component gets an object of its own, so an AudioSource found on a target object was put
  // there by the call under test.
  MySound* makeSound() { return eng::GameObject::create("Sound")->addComponent<MySound>(); }
  // Gives an empty string both for an object without a source and for a source without a clip.
  static std::string clipOf(eng::GameObject* o) {
    auto* s = o->getComponent<AudioSource>();
    return s && s->clip() ? s->clip()->name() : "";
  }
};

TEST_F(MySoundTest, SwitchesReadInvertedPrefsAndMissingMeansOn) {
  MySound* fresh = makeSound();
  EXPECT_TRUE(fresh->soundON && fresh->musicON && fresh->commentaryON);

  // The prefs are written between the reset and the new component, because the switches are read
  // by the time makeSound() returns. A stored 1 means off. The music key is left unset, so it must
  // still read as on beside the two that are off.
  eng::Engine::get().resetForTests();
  Prefs::setInt("soundON", 1);
  Prefs::setInt("commentaryON", 1);
  MySound* off = makeSound();
  EXPECT_FALSE(off->soundON);
  EXPECT_TRUE(off->musicON);
  EXPECT_FALSE(off->commentaryON);
}

TEST_F(MySoundTest, PlayRulesBySourceState) {
  enum class Before { Idle, OneShot, Loop };
  struct Case {
    const char* name;
    Before before;
    bool loop;
    bool restarted;  // the requested clip is now on the source
    bool loopAfter;
    // The default lets the first six rows leave this out; the last two rows set it.
    bool clipMissing = false;  // the request names a clip with no resource
  };
  // Of the requests whose clip exists, just a loop over a running loop is ignored: CROWD_HIGH goes
  // on and UMPIRE_SIX is not started. The other rows with a clip replace what was there and take
  // the loop flag of the request.
  const Case cases[] = {
      {"idle, one-shot", Before::Idle, false, true, false},
      {"idle, loop", Before::Idle, true, true, true},
      {"one-shot cut by a one-shot", Before::OneShot, false, true, false},
      // The old order wrote the loop flag first and left the one-shot looping forever.
      {"one-shot replaced by a loop", Before::OneShot, true, true, true},
      {"running loop left alone by a loop", Before::Loop, true, false, true},
      {"running loop cut by a one-shot", Before::Loop, false, true, false},
      // A request that finds no clip must not touch the running sound's loop flag.
      {"missing clip leaves a one-shot a one-shot", Before::OneShot, true, false, false, true},
      {"missing clip leaves a running loop looping", Before::Loop, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row starts from a reset engine, so a source left by the row before cannot decide the
    // result.
    eng::Engine::get().resetForTests();
    makeSound();
    eng::GameObject* obj = eng::GameObject::create("Actor");
    // An Idle row passes both conditions by and leaves the object without an AudioSource, so the
    // request itself has to add one.
    if (c.before == Before::OneShot) MySound::playSound(SOUND_CLIP::BALL_HIT, obj, false);
    if (c.before == Before::Loop) MySound::playSound(SOUND_CLIP::CROWD_HIGH, obj, true);
    auto* before = obj->getComponent<AudioSource>();
    const auto clipBefore = before ? before->clip() : nullptr;
    // UMPIRE_SIX differs from both starting clips, so a restart shows as a changed clip.
    const SOUND_CLIP request = c.clipMissing ? SOUND_CLIP::GACHA_SIX : SOUND_CLIP::UMPIRE_SIX;
    MySound::playSound(request, obj, c.loop);
    auto* source = obj->getComponent<AudioSource>();
    ASSERT_TRUE(source);
    // Holds for the missing-clip rows too, where it is the earlier sound that must still be
    // running.
    EXPECT_TRUE(source->isPlaying());
    // The name check keeps an empty source and a missing clip, both null, from counting as a
    // match. The pointer comparison then tells which clip it is.
    EXPECT_EQ(clipOf(obj) == "clip" && source->clip() == MySound::getClip(request), c.restarted);
    if (!c.restarted) {
      EXPECT_EQ(source->clip(), clipBefore) << "the running sound is left as it was";
    }
    EXPECT_EQ(source->loop(), c.loopAfter);
  }
}

TEST_F(MySoundTest, NothingPlaysWithoutObjectClipOrEffects) {
  MySound* sound = makeSound();
  MySound::playSound(SOUND_CLIP::BALL_HIT, nullptr, false);  // no crash, nothing
  eng::GameObject* obj = eng::GameObject::create("Actor");
  MySound::playSound(SOUND_CLIP::GACHA_SIX, obj, false);  // no such clip: the source is prepared only
  ASSERT_TRUE(obj->getComponent<AudioSource>());
  EXPECT_FALSE(obj->getComponent<AudioSource>()->isPlaying());

  // The pref is inverted: turning effects off stores 1, and the listener's volume drops to 0 with
  // it.
  sound->setSoundMode(false);
  EXPECT_EQ(Prefs::getInt("soundON"), 1);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
  eng::GameObject* other = eng::GameObject::create("Other");
  MySound::playSound(SOUND_CLIP::BALL_HIT, other, false);
  // With effects off the call ends before it prepares a source, unlike the missing clip above,
  // which leaves a silent source behind.
  EXPECT_FALSE(other->getComponent<AudioSource>());

  // Resuming must not raise the volume here, or leaving a pause would undo the player's choice to
  // mute.
  sound->ResumeSound();  // effects off: changes nothing
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
  sound->setSoundMode(true);
  sound->PauseSound();
  EXPECT_TRUE(AudioListener::paused());
  sound->ResumeSound();
  EXPECT_FALSE(AudioListener::paused());
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
}

TEST_F(MySoundTest, ClicksIgnoreTheListenerOtherEffectsDoNot) {
  makeSound();
  eng::GameObject* button = eng::GameObject::create("Button");
  eng::GameObject* actor = eng::GameObject::create("Actor");
  MySound::playSound(SOUND_CLIP::BUTTON_CLICK, button, false);
  MySound::playSound(SOUND_CLIP::BALL_HIT, actor, false);
  auto* click = button->getComponent<AudioSource>();
  auto* hit = actor->getComponent<AudioSource>();
  // A click has to be heard while the listener is paused, so its source opts out of both listener
  // settings.
  EXPECT_TRUE(click->ignoreListenerPause() && click->ignoreListenerVolume());
  EXPECT_FALSE(hit->ignoreListenerPause() || hit->ignoreListenerVolume());
}

TEST_F(MySoundTest, CommentaryRegistersOnlyInAMatchAndModeReachesLiveSourcesOnly) {
  MySound* sound = makeSound();
  eng::GameObject* menuSpeaker = eng::GameObject::create("Menu");
  // No InGamecontroller exists yet, so the line gets a source but is not registered, and it stays
  // subject to the listener's pause.
  MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, menuSpeaker, false);
  EXPECT_TRUE(MySound::CommentryTransformList().empty());
  EXPECT_FALSE(menuSpeaker->getComponent<AudioSource>()->ignoreListenerPause());

  // This component is what makes playCommentary treat the scene as a match.
  eng::GameObject::create("Match")->addComponent<InGamecontroller>();
  eng::GameObject* umpire = eng::GameObject::create("Umpire");
  eng::GameObject* keeper = eng::GameObject::create("Keeper");
  MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, umpire, false);
  MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, umpire, false);  // registered once
  MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, keeper, false);
  // Three calls from two speakers give two entries, since the umpire's second call adds none.
  EXPECT_EQ(MySound::CommentryTransformList().size(), 2u);
  EXPECT_TRUE(umpire->getComponent<AudioSource>()->ignoreListenerVolume());

  // Destroyed at once rather than at a later frame, so the list already holds a dead handle when
  // setCommentaryMode walks it.
  eng::destroyImmediate(keeper);  // a source of a scene that went away
  sound->setCommentaryMode(false);
  EXPECT_EQ(Prefs::getInt("commentaryON"), 1);
  EXPECT_FLOAT_EQ(umpire->getComponent<AudioSource>()->volume(), 0);
  EXPECT_EQ(MySound::CommentryTransformList().size(), 1u) << "the dead handle is dropped";
  sound->setCommentaryMode(true);
  EXPECT_FLOAT_EQ(umpire->getComponent<AudioSource>()->volume(), 1);

  sound->setCommentaryMode(false);
  eng::GameObject* bowler = eng::GameObject::create("Bowler");
  MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, bowler, false);
  EXPECT_FALSE(bowler->getComponent<AudioSource>()) << "commentary off: nothing prepared";
}

TEST_F(MySoundTest, StopSoundEmptiesTheCacheEntryAndUnloadsAClipOnlyWhenNoSourcePlaysIt) {
  MySound* sound = makeSound();
  eng::GameObject* bowler = eng::GameObject::create("Bowler");
  eng::GameObject* umpire = eng::GameObject::create("Umpire");
  MySound::playSound(SOUND_CLIP::CROWD_MEDIUM, bowler, true);
  MySound::playSound(SOUND_CLIP::CROWD_MEDIUM, umpire, true);
  // This handle identifies the clip in the later comparisons, but it is also one more reference
  // that has to be released before the unload is checked.
  auto shared = MySound::getClip(SOUND_CLIP::CROWD_MEDIUM);
  ASSERT_TRUE(shared);
  ASSERT_EQ(umpire->getComponent<AudioSource>()->clip(), shared);

  MySound::StopSound(SOUND_CLIP::CROWD_MEDIUM, bowler);
  EXPECT_FALSE(bowler->getComponent<AudioSource>()->isPlaying());
  step(2);  // the removal runs on a later frame
  EXPECT_FALSE(bowler->getComponent<AudioSource>()->clip());
  EXPECT_FALSE(sound->SoundClip[static_cast<int>(SOUND_CLIP::CROWD_MEDIUM)]);
  // StopSound acts on the given object's source alone, although both objects play the same clip.
  EXPECT_TRUE(umpire->getComponent<AudioSource>()->isPlaying());
  // Still cached by the resources, since the umpire plays it: the next load is the same clip.
  EXPECT_EQ(eng::Resources::load<eng::AudioClip>("SOUNDS/CROWD_MEDIUM"), shared);

  MySound::StopSound(SOUND_CLIP::CROWD_MEDIUM, umpire);
  step(2);
  // Releases the test's own reference first, so that it cannot be what keeps the clip loaded.
  shared.reset();
  EXPECT_EQ(eng::Resources::cachedCount(), 0u) << "nobody plays it any more: unloaded";
  // The cache entry was emptied by the stop, so this play has to load the clip again instead of
  // using a stale entry.
  MySound::playSound(SOUND_CLIP::CROWD_MEDIUM, umpire, true);  // reloaded on the next play
  EXPECT_TRUE(umpire->getComponent<AudioSource>()->isPlaying());
}

TEST_F(MySoundTest, DelayedStepsWaitInGameTimeAndSkipGoneObjects) {
  MySound* sound = makeSound();
  eng::GameObject* obj = eng::GameObject::create("Actor");
  eng::GameObject* gone = eng::GameObject::create("Gone");
  sound->startSound(SOUND_CLIP::BALL_HIT, obj, 0.5f, false);
  sound->startSound(SOUND_CLIP::BALL_HIT, gone, 0.5f, false);
  // Destroyed while its start is still pending: when the half second is over, the delayed step
  // must notice that the object is gone and skip it.
  eng::destroy(gone);
  step(10);
  EXPECT_FALSE(obj->getComponent<AudioSource>());
  // The ten frames above were too short for the delay; this further half second carries the clock
  // past it.
  seconds(0.5);
  ASSERT_TRUE(obj->getComponent<AudioSource>());
  EXPECT_TRUE(obj->getComponent<AudioSource>()->isPlaying());

  // The volume falls to 0 immediately and reaches 0.6 only after the 1.0 s delay, which the 1.1 s
  // wait below outlasts.
  sound->setAudioSourceVolume(obj, 0.6f, 1.0f);
  EXPECT_FLOAT_EQ(obj->getComponent<AudioSource>()->volume(), 0);
  seconds(1.1);
  EXPECT_FLOAT_EQ(obj->getComponent<AudioSource>()->volume(), 0.6f);
}
