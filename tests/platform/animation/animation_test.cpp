// The clip player: wrap modes, cross-fades, queues, sampling, events, time scale.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/resources/resources.h"
#include "tests/harness/scratch_dir.h"

namespace eng {
namespace {

// Arm x from `from` to `to` over `length` seconds.
std::shared_ptr<AnimationClip> slide(const std::string& name, WrapMode wrap, float from = 0, float to = 10,
                                     float length = 1) {
  // Two keys with a straight line between them. With the defaults the arm's x is ten times the
  // position within the pass, so 0.25 s reads 2.5; with equal ends the clip is a fixed pose, handy
  // for reading blend weights.
  auto clip = AnimationClip::create(name, length, wrap);
  clip->addCurve("Arm", CurveProperty::PositionX, {{0, from}, {length, to}});
  return clip;
}

// A Figure carrying the player, with a child named Arm that the curves address by path. The tests
// drive whole engine frames and read the result from the arm's transform, so they cover the system
// and the player together.
class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::get().resetForTests();
    Engine::get().addSubsystem(&system);
    figure = GameObject::create("Figure");
    arm = GameObject::create("Arm");
    // Curve paths start below the object that holds the Animation, so the arm has to be its child
    // for "Arm" to be found.
    arm->transform().setParent(&figure->transform());
    anim = figure->addComponent<Animation>();
  }
  void TearDown() override { Engine::get().resetForTests(); }
  void run(float seconds, float frame = 0.1f) {
    // Rounded, not cut off: 0.3f / 0.1f may land just under 3, and truncation would then lose a
    // frame.
    const int n = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < n; ++i) Engine::get().frame(frame);
  }
  float armX() const { return arm->transform().localPosition().x; }

  AnimationSystem system;
  GameObject* figure = nullptr;
  GameObject* arm = nullptr;
  Animation* anim = nullptr;
};

TEST_F(AnimationTest, WrapModes) {
  struct Case {
    WrapMode wrap;
    float after;       // seconds played
    bool playing;      // still playing then
    float x;           // arm position then
    float normalized;  // state's normalized time then
  };
  // At 1.5 s the loop is halfway through its second pass and the ping-pong halfway back, so both
  // stand at x 5. Normalized time counts whole passes and is not wrapped, hence 1.5 and not 0.5.
  const Case cases[] = {
      {WrapMode::Loop, 1.5f, true, 5, 1.5f},
      {WrapMode::PingPong, 1.5f, true, 5, 1.5f},
      {WrapMode::Once, 1.5f, false, 10, 0},          // stopped, rewound, end pose kept
      {WrapMode::ClampForever, 1.5f, true, 10, 1.5f},  // holds the end and plays on
      {WrapMode::Default, 1.5f, false, 10, 0},       // a Default clip plays once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(wrapModeName(c.wrap));
    // Every case reuses the name, so the clip added here has to take the place of the one before
    // it, wrap mode included.
    anim->addClip(slide("Slide", c.wrap), "Slide");
    // Back to the origin, so an end pose kept from the previous case cannot satisfy this one.
    arm->transform().setLocalPosition({});
    ASSERT_TRUE(anim->play("Slide"));
    run(c.after);
    EXPECT_EQ(anim->isPlaying(), c.playing);
    EXPECT_EQ(anim->isPlaying("Slide"), c.playing);
    EXPECT_NEAR(armX(), c.x, 1e-3f);
    EXPECT_NEAR(anim->state("Slide")->normalizedTime(), c.normalized, 1e-4f);
    // Looping and clamped clips would otherwise still be playing when the next case begins.
    anim->stop();
  }
}

TEST_F(AnimationTest, SettingNormalizedTimeThenSamplingPosesAtOnce) {
  anim->addClip(slide("Swing", WrapMode::Loop), "Swing");
  anim->play("Swing");
  AnimationState& s = (*anim)["Swing"];
  // With no speed of its own the state moves only where the test puts it, so the frames run below
  // must leave it there.
  s.setSpeed(0);
  s.setNormalizedTime(2.25f);  // a quarter into the third pass
  // Poses the arm without a frame: 2.25 passes leave a fraction of 0.25, which is x 2.5.
  anim->sample();
  EXPECT_NEAR(armX(), 2.5f, 1e-4f);
  run(1);  // speed 0 holds it
  EXPECT_NEAR(s.normalizedTime(), 2.25f, 1e-5f);
  EXPECT_NEAR(armX(), 2.5f, 1e-4f);

  s.setNormalizedSpeed(1);  // whole clip in one second
  EXPECT_NEAR(s.speed(), 1, 1e-6f);
  anim->addClip(slide("Long", WrapMode::Loop, 0, 10, 4), "Long");
  // Normalized speed is in clips per second, so it is multiplied by the length: the 4 second clip
  // needs speed 4 to finish in one.
  anim->state("Long")->setNormalizedSpeed(1);
  EXPECT_NEAR(anim->state("Long")->speed(), 4, 1e-6f);
}

TEST_F(AnimationTest, CrossFadeBlendsThenStopsTheOld) {
  // A holds x at 0 and B at 10, so the arm's x is ten times B's weight.
  anim->addClip(slide("A", WrapMode::Loop, 0, 0), "A");
  anim->addClip(slide("B", WrapMode::Loop, 10, 10), "B");
  anim->play("A");
  run(0.2f);
  anim->crossFade("B", 0.4f);
  // Half of the 0.4 s fade, so the weights are equal and x is 5.
  run(0.2f);
  EXPECT_NEAR(anim->state("A")->weight(), 0.5f, 1e-3f);
  EXPECT_NEAR(anim->state("B")->weight(), 0.5f, 1e-3f);
  EXPECT_NEAR(armX(), 5, 1e-2f);
  // Now 0.5 s into a fade of 0.4 s: the old clip has to be stopped, not left running at weight 0.
  run(0.3f);
  EXPECT_FALSE(anim->isPlaying("A"));
  EXPECT_TRUE(anim->isPlaying("B"));
  EXPECT_NEAR(anim->state("B")->weight(), 1, 1e-6f);
  EXPECT_NEAR(armX(), 10, 1e-4f);
}

TEST_F(AnimationTest, RotationsBlendOnTheShortPath) {
  // Both keys hold the same yaw, so whatever turning is seen comes from the blend.
  auto turn = [](const std::string& name, float yaw) {
    auto c = AnimationClip::create(name, 1, WrapMode::Loop);
    c->addCurve("Arm", CurveProperty::EulerY, {{0, yaw}, {1, yaw}});
    return c;
  };
  anim->addClip(turn("Left", 350), "Left");  // -10 degrees
  anim->addClip(turn("Right", 30), "Right");
  anim->play("Left");
  run(0.1f);
  anim->crossFade("Right", 0.2f);
  run(0.1f);
  // Half the fade between -10 and 30 is 10. Averaging the raw numbers 350 and 30 would give 190,
  // facing the other way.
  EXPECT_NEAR(arm->transform().localEulerAngles().y, 10, 0.2f);
}

// A clip keying one Euler angle keeps the others at the joint's own values,
// also past a pitch of 90 degrees, where reading angles back from the
// rotation would give the other triple of the same rotation.
TEST_F(AnimationTest, OneKeyedEulerAngleKeepsTheOthersPastTheUpright) {
  // Yaw 30 and roll 10 belong to the joint alone; the clip has no curve for them.
  arm->transform().setLocalEulerAngles({0, 30, 10});
  auto clip = AnimationClip::create("Tip", 1, WrapMode::Once);
  // 17 degrees a frame: the sixth frame stands at 102, the first one past the upright.
  clip->addCurve("Arm", CurveProperty::EulerX, {{0, 0}, {1, 170}});
  anim->addClip(clip, "Tip");
  anim->play("Tip");
  for (int frame = 1; frame <= 10; ++frame) {
    run(0.1f);
    const float x = std::min(170.0f, 17.0f * float(frame));
    SCOPED_TRACE(x);
    // Compares rotations and not angles, because past the upright two different Euler triples
    // describe the same rotation.
    EXPECT_LT(angle(arm->transform().localRotation(), Quat::euler({x, 30, 10})), 0.01f);
  }
}

// A curve found to hold one value is not sampled: the value must be the one
// sampling would give, bit for bit, at every time.
TEST(AnimationCurveTest, HoldsOneValueOnlyWhereSamplingGivesItExactly) {
  struct Case {
    const char* what;
    Interpolation interpolation;
    std::vector<Keyframe> keys;
    bool holds;
  };
  // A linear sample of two -0 keys adds a +0 difference and comes out as +0, while a constant
  // curve hands back the key itself. A flat Hermite curve of 0.3 sums weighted terms that may
  // round off 0.3, which zeros cannot do. Equal values with a slope still bulge between the keys.
  // A single key is reported as not held, which merely leaves it to sampling.
  const Case cases[] = {
      {"linear, one value", Interpolation::Linear, {{0, 7}, {0.4f, 7}, {1, 7}}, true},
      {"linear, -0 (sampled as +0)", Interpolation::Linear, {{0, -0.0f}, {1, -0.0f}}, false},
      {"linear, moving", Interpolation::Linear, {{0, 7}, {1, 8}}, false},
      {"constant, -0", Interpolation::Constant, {{0, -0.0f}, {1, -0.0f}}, true},
      {"hermite, +0 and flat", Interpolation::Hermite, {{0, 0}, {0.3f, 0}, {1, 0}}, true},
      {"hermite, flat but not 0", Interpolation::Hermite, {{0, 0.3f}, {1, 0.3f}}, false},
      {"hermite, 0 with a slope", Interpolation::Hermite, {{0, 0, 0, 1}, {1, 0, 1, 0}}, false},
      {"one key", Interpolation::Hermite, {{0.5f, 3}}, false},
      {"no keys", Interpolation::Linear, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AnimationCurve curve{c.keys, c.interpolation};
    // None of the held keys has the value 1, so an answer of true that leaves this untouched fails
    // the comparison below.
    float value = 1;
    EXPECT_EQ(curve.holdsOneValue(value), c.holds);
    if (!curve.holdsOneValue(value)) continue;
    // Steps of 1/21 from about -0.095 to 1.14 cover the times before the first key and after the
    // last, both ends exactly, and uneven spots between.
    for (int i = -2; i <= 24; ++i) {
      const float t = float(i) / 21.0f;
      // Compared as bits, since == takes -0 and +0 as equal and would hide the very difference the
      // table is about.
      EXPECT_EQ(std::bit_cast<uint32_t>(curve.evaluate(t)), std::bit_cast<uint32_t>(value)) << "at " << t;
    }
  }
}

// A joint that holds still and then moves again is posed afresh once it moves.
TEST_F(AnimationTest, EulerJointPosedThroughAStillStretch) {
  auto clip = AnimationClip::create("Wave", 2, WrapMode::Once);
  // Pitch climbs to 40 by 0.5 s, rests until 1.2 s and climbs on to 80, while the other two angles
  // never change. From frame 5 to frame 12 nothing moves; frame 13 has to show about 45 again, not
  // the pose of the rest.
  clip->addCurve("Arm", CurveProperty::EulerX, {{0, 0}, {0.5f, 40}, {1.2f, 40}, {2, 80}});
  clip->addCurve("Arm", CurveProperty::EulerY, {{0, 0}, {2, 0}});
  clip->addCurve("Arm", CurveProperty::EulerZ, {{0, 10}, {2, 10}});
  anim->addClip(clip, "Wave");
  anim->play("Wave");
  for (int frame = 1; frame <= 20; ++frame) {
    run(0.1f);
    // Index 0 is the pitch curve because it was added first; reordering the curves above would
    // break the expected value.
    const float x = clip->curves()[0].curve.evaluate(0.1f * float(frame));
    SCOPED_TRACE(frame);
    EXPECT_LT(angle(arm->transform().localRotation(), Quat::euler({x, 0, 10})), 0.01f);
  }
}

TEST_F(AnimationTest, CrossFadeQueuedWaitsForTheOthers) {
  // Half a second long: still swinging at 0.3 s, over at 0.6 s, when the queued clip may begin.
  anim->addClip(slide("Swing", WrapMode::Once, 0, 10, 0.5f), "Swing");
  anim->addClip(slide("Walk", WrapMode::Loop, 20, 20), "Walk");
  anim->play("Swing");
  anim->crossFadeQueued("Walk", 0.1f, QueueMode::CompleteOthers);
  run(0.3f);
  EXPECT_TRUE(anim->isPlaying("Swing"));
  EXPECT_FALSE(anim->isPlaying("Walk"));
  run(0.3f);
  EXPECT_FALSE(anim->isPlaying("Swing"));
  EXPECT_TRUE(anim->isPlaying("Walk"));
  // Longer than the 0.1 s fade, so Walk has full weight and its fixed x of 20 shows undiluted.
  run(0.2f);
  EXPECT_NEAR(armX(), 20, 1e-3f);

  anim->stop();
  anim->play("Swing");
  // PlayNow does not wait for Swing, nor even for a frame: Walk counts as playing as soon as the
  // call returns.
  anim->crossFadeQueued("Walk", 0.1f, QueueMode::PlayNow);
  EXPECT_TRUE(anim->isPlaying("Walk"));
}

TEST_F(AnimationTest, EventsFireOncePerPassOverTheirTime) {
  auto clip = slide("Run", WrapMode::Loop);
  clip->addEvent(0.45f, "Throw");
  clip->addEvent(0, "Start");
  anim->addClip(clip, "Run");
  int throws = 0;
  std::vector<std::string> names;
  // A named handler hears only its own event, while onEvent hears all of them by name, so the two
  // counts check both routes.
  anim->setEventHandler("Throw", [&] { ++throws; });
  anim->onEvent.add([&](const std::string& n) { names.push_back(n); });
  anim->play("Run");
  run(2.5f);  // passes 0.45, 1.45, 2.45; time 0 once at the start, then 1.0 and 2.0 on the wraps
  EXPECT_EQ(throws, 3);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Start"), 3);

  // Scrubbing past an event does not fire it; one big step over two passes fires twice.
  anim->state("Run")->setNormalizedTime(0.9f);
  anim->sample();
  // Counting starts over here, so the 2 below belongs to the one big frame.
  throws = 0;
  anim->state("Run")->setNormalizedTime(0);
  // Speed 8 over a single frame of 0.25 s covers 2 clip seconds, passing 0.45 and 1.45.
  anim->state("Run")->setSpeed(8);
  run(0.25f, 0.25f);  // 0 -> 2.0
  EXPECT_EQ(throws, 2);
}

// Which events a run of frames fires, and in what order: each pass over an
// event's time once (a ping-pong clip passes it out and back), an event on
// the boundary between two frames once, and a frame's events in time order.
TEST_F(AnimationTest, EventsFireOncePerPassInTimeOrder) {
  struct Event {
    float time;
    const char* name;
  };
  struct Case {
    const char* what;
    WrapMode wrap;
    std::vector<Event> events;
    float seconds, frame;
    std::vector<std::string> want;
    float speed = 1;
  };
  // In the ping-pong rows a 1 s clip comes back during the second second, so events at 0.2 and 0.6
  // are met at 0.2, 0.6, 1.4 and 1.8: A, B, B, A. The boundary rows use frames of 0.25 s, which
  // floats hold exactly, so a frame ends right on 0.5 and the next one starts there. The speed 8
  // rows add B before A, to show that the order follows time and not insertion.
  const Case cases[] = {
      {"ping-pong: out and back", WrapMode::PingPong, {{0.25f, "E"}}, 2.0f, 0.1f, {"E", "E"}},
      {"ping-pong: both legs of two events", WrapMode::PingPong, {{0.2f, "A"}, {0.6f, "B"}}, 2.0f, 0.1f,
       {"A", "B", "B", "A"}},
      {"on the boundary of two frames", WrapMode::Loop, {{0.5f, "Mid"}}, 1.0f, 0.25f, {"Mid"}},
      {"on the boundary, clip held at its end", WrapMode::ClampForever, {{0.5f, "Mid"}}, 1.0f, 0.25f, {"Mid"}},
      {"at time 0: at the start and on each wrap", WrapMode::Loop, {{0, "Start"}}, 1.25f, 0.25f,
       {"Start", "Start"}},
      {"one frame over two loops", WrapMode::Loop, {{0.75f, "B"}, {0.25f, "A"}}, 0.25f, 0.25f, {"A", "B", "A", "B"},
       8},
      {"one frame over a ping-pong cycle", WrapMode::PingPong, {{0.8f, "B"}, {0.3f, "A"}}, 0.25f, 0.25f,
       {"A", "B", "B", "A"}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto clip = slide("Clip", c.wrap);
    for (const Event& e : c.events) clip->addEvent(e.time, e.name);
    anim->addClip(clip, "Clip");
    std::vector<std::string> fired;
    auto id = anim->onEvent.add([&](const std::string& n) { fired.push_back(n); });
    anim->play("Clip");
    // Set after play() and before the first frame, so the whole run goes at this speed.
    anim->state("Clip")->setSpeed(c.speed);
    run(c.seconds, c.frame);
    EXPECT_EQ(fired, c.want);
    // The listener refers to fired, which ends with this iteration, so it has to go before the
    // next case plays.
    anim->onEvent.remove(id);
    anim->stop();
    // Removed so that the next case begins with a state of its own, without this one's events or
    // speed.
    anim->removeClip("Clip");
  }
}

TEST_F(AnimationTest, HandlerMayStopTheClipOrDestroyTheObject) {
  auto clip = slide("Run", WrapMode::Once);
  clip->addEvent(0.5f, "Throw");
  // Same time as the first event, so both are due in one frame and the second is still pending
  // when the handler destroys the figure.
  clip->addEvent(0.5f, "Second");
  anim->addClip(clip, "Run");
  int seconds = 0;
  // Destroys the player while it is handing out events. The player must notice and drop the rest;
  // neither figure nor anim may be used after this.
  anim->setEventHandler("Throw", [&] { destroyImmediate(figure); });
  anim->setEventHandler("Second", [&] { ++seconds; });
  anim->play("Run");
  run(1);
  EXPECT_EQ(seconds, 0);
}

TEST_F(AnimationTest, OnceClipEventAtItsEndFires) {
  auto clip = slide("Bowl", WrapMode::Once);
  // The event lies on the very moment the clip stops and rewinds, so it has to fire before the
  // stop. The second after the end shows that it does not fire again.
  clip->addEvent(1, "Release");
  anim->addClip(clip, "Bowl");
  int n = 0;
  anim->setEventHandler("Release", [&] { ++n; });
  anim->play("Bowl");
  run(2);
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, NothingAdvancesAtTimeScaleZero) {
  auto clip = slide("Run", WrapMode::Loop);
  clip->addEvent(0.5f, "Mid");
  anim->addClip(clip, "Run");
  int n = 0;
  anim->setEventHandler("Mid", [&] { ++n; });
  anim->play("Run");
  // Moves off the start first, so that a clip frozen at 0.2 s differs from one that was rewound.
  run(0.2f);
  const float t = anim->state("Run")->time();
  const float x = armX();
  Time::setTimeScale(0);
  run(1);
  // Exact equality is meant: a frame at time scale 0 must add nothing, not merely little. A
  // running clock would also have passed the event at 0.5.
  EXPECT_EQ(anim->state("Run")->time(), t);
  EXPECT_EQ(armX(), x);
  EXPECT_EQ(n, 0);
  // Sampling by hand still works while game time stands still.
  anim->state("Run")->setNormalizedTime(0.8f);
  anim->sample();
  EXPECT_NEAR(armX(), 8, 1e-4f);
  // The time scale is static and not part of the fixture, so it is put back.
  Time::setTimeScale(1);
}

TEST_F(AnimationTest, ClipBookkeeping) {
  anim->setPlayAutomatically(true);
  anim->setClip(slide("Idle", WrapMode::Loop));  // adds a state of its name
  anim->addClip(slide("Hit", WrapMode::Once), "Hit");
  EXPECT_EQ(anim->getClipCount(), 2);
  EXPECT_TRUE(anim->hasClip("Idle"));
  EXPECT_FALSE(anim->hasClip("Missing"));
  run(0.1f);  // start plays the default clip
  EXPECT_TRUE(anim->isPlaying("Idle"));
  anim->removeClip("Hit");
  EXPECT_FALSE(anim->hasClip("Hit"));
  LogCapture cap;
  EXPECT_FALSE(anim->play("Hit"));
  (*anim)["Hit"].setSpeed(3);  // goes nowhere
  EXPECT_TRUE(cap.contains("Hit"));
  // Asking for a missing name, even through the index operator, must not create a state for it.
  EXPECT_EQ(anim->getClipCount(), 1);
}

TEST_F(AnimationTest, LoaderReadsAJsonClip) {
  namespace fs = std::filesystem;
  const fs::path root = test_harness::makeScratchDir("anim_test");
  fs::create_directories(root / "AnimationClips");
  {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    std::ofstream(root / "AnimationClips" / "Bowl.anim.json") << R"({
      "length": 2, "frameRate": 25, "wrapMode": "Loop",
      "transforms": [
        {"path": "Body/Arm", "localPosition": [[0, 0, 0, 0], [2, 4, 2, 0]],
         "localEulerAngles": [[0, 0, 0, 0], [2, 0, 90, 0]]}
      ],
      "curves": [
        {"path": "", "property": "localScale.y", "interpolation": "hermite",
         "keys": [[0, 1, 0, 0], {"t": 2, "v": 3}]}
      ],
      "events": [{"time": 1.5, "function": "setCurrentStateTo", "parameter": "THROWBALL"}]
    })";
    // Valid JSON that does not describe a usable clip: loading it must give null and log a message
    // with its name.
    std::ofstream(root / "AnimationClips" / "Broken.json") << R"({"curves": [{"property": "colour"}]})";
  }
  Resources::resetForTests();
  Resources::setAssetRoot(root.string());
  registerAnimationClipLoader();

  auto clip = Resources::load<AnimationClip>("AnimationClips/Bowl");
  ASSERT_TRUE(clip);
  // The JSON has no name field; the name comes from the file, without its extensions.
  EXPECT_EQ(clip->name(), "Bowl");
  EXPECT_EQ(clip->wrapMode(), WrapMode::Loop);
  EXPECT_FLOAT_EQ(clip->length(), 2);
  EXPECT_FLOAT_EQ(clip->frameRate(), 25);
  ASSERT_EQ(clip->events().size(), 1u);
  EXPECT_EQ(clip->events()[0].functionName, "setCurrentStateTo");
  EXPECT_EQ(clip->events()[0].stringParameter, "THROWBALL");
  // A second load has to return the same object from the cache, not a fresh parse.
  EXPECT_EQ(Resources::load<AnimationClip>("AnimationClips/Bowl"), clip);
  {
    LogCapture cap;
    EXPECT_FALSE(Resources::load<AnimationClip>("AnimationClips/Broken"));
    EXPECT_TRUE(cap.contains("Broken"));
  }

  GameObject* body = GameObject::create("Body");
  body->transform().setParent(&figure->transform());
  // The clip addresses "Body/Arm", so the arm moves from directly under the figure to under a new
  // Body before the clip is sampled.
  arm->transform().setParent(&body->transform());
  anim->addClip(clip, "Bowl");
  anim->play("Bowl");
  // Halfway through the 2 s clip: the position between (0, 0, 0) and (4, 2, 0) is (2, 1, 0), the
  // yaw 45. The empty path means the figure itself, whose scale goes from 1 to 3; the second key
  // leaves out its slopes, which count as flat.
  anim->state("Bowl")->setTime(1);
  anim->sample();
  EXPECT_TRUE(arm->transform().localPosition() == Vec3(2, 1, 0));
  EXPECT_NEAR(arm->transform().localEulerAngles().y, 45, 1e-3f);
  EXPECT_NEAR(figure->transform().localScale().y, 2, 1e-4f);  // hermite with flat ends: midpoint
  // The asset root points into the directory removed next, so it is given up first.
  Resources::resetForTests();
  fs::remove_all(root);
}

}  // namespace
}  // namespace eng
