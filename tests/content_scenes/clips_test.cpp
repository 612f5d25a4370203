// The generated clips: every clip the actors name exists and loads with the
// length and wrap mode of the timing table, and its key moments (the bat on
// the ball, the pick-up and release, the keeper's take and stumping, the
// bowler's THROWBALL, the toss coin's flight) sit at the table's times.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ground_looks.h"
#include "field/clip_timings.h"
#include "platform/animation/animation_clip.h"
#include "platform/resources/resources.h"

namespace clips_test {

namespace {

using namespace clip_timings;

// Compares the generated clip assets with the constants in clip_timings by reading their length,
// wrap mode, keys and events; no clip is ever played. Each test starts from freshly reset
// resources. loadSpec covers length and wrap mode, while keyedAt proves that a key moment has a
// real key rather than just an interpolated pose.
class GeneratedClips : public ::testing::Test {
 protected:
  // The reset comes before the asset root and the loader are set, so a test does not depend on
  // what an earlier one left behind.
  void SetUp() override {
    eng::Resources::resetForTests();
    eng::Resources::setAssetRoot(ENG_BINARY_DIR "/assets");
    eng::registerAnimationClipLoader();
  }
  void TearDown() override { eng::Resources::resetForTests(); }

  // Takes the bare clip name and adds the folder. The result can be null, so tests check it before
  // they read the clip.
  static std::shared_ptr<eng::AnimationClip> load(std::string_view name) {
    return eng::Resources::load<eng::AnimationClip>("AnimationClips/" + std::string(name));
  }

  // The clip of a table entry, checked for its length and wrap mode.
  static std::shared_ptr<eng::AnimationClip> loadSpec(const ClipSpec& spec) {
    auto clip = load(spec.name);
    EXPECT_TRUE(clip) << spec.name;
    // EXPECT_TRUE only records the failure and carries on, so this return is what keeps a missing
    // clip from being dereferenced below.
    if (!clip) return nullptr;
    EXPECT_NEAR(clip->length(), spec.length, 1e-3f) << spec.name;
    // Loop is the one table value that maps to Loop; whatever else the table holds must load as
    // Once.
    EXPECT_EQ(clip->wrapMode(), spec.wrap == Wrap::Loop ? eng::WrapMode::Loop : eng::WrapMode::Once) << spec.name;
    return clip;
  }

  // Every curve on this path has a key at normalised time t.
  static bool keyedAt(const eng::AnimationClip& clip, std::string_view path, float t) {
    // Stays false when no curve has this path, so a misspelt or missing bone fails instead of
    // passing with nothing checked.
    bool any = false;
    for (const auto& c : clip.curves()) {
      if (c.path != path) continue;
      any = true;
      bool found = false;
      // Key times are in seconds and t is a fraction of the clip: t = 0.5 in a 2 s clip looks for
      // a key within 0.001 of 1.0.
      for (const auto& k : c.curve.keys) found |= std::fabs(k.time - t * clip.length()) < 1e-3f;
      if (!found) return false;
    }
    return any;
  }
};

TEST_F(GeneratedClips, EveryTableClipLoadsWithItsLengthAndWrap) {
  for (const auto* table : {&kBatsmanClips[0], &kBowlerClips[0], &kFielderClips[0], &kKeeperClips[0], &kUmpireClips[0],
                            &kStumpsClips[0]}) {
    // The list holds pointers to first elements, which carry no size, so the count is found by
    // comparing addresses. The last branch is the fallback: a table added to the list needs its
    // own branch here, or it is walked with the stumps' count.
    const std::size_t n = table == kBatsmanClips  ? kBatsmanClipCount
                          : table == kBowlerClips ? kBowlerClipCount
                          : table == kFielderClips ? kFielderClipCount
                          : table == kKeeperClips  ? kKeeperClipCount
                          : table == kUmpireClips  ? kUmpireClipCount
                                                   : kStumpsClipCount;
    for (std::size_t i = 0; i < n; ++i) loadSpec(table[i]);
  }
  for (const ClipSpec& s : {kBatsmanSlowMotion, kTossCoin, kTossUmpire, kTossCaptain, kMarkerRotation, kMarkerScale,
                            kEffectUmpireDecision, kCheerGirlsDance, kCameraFasterClip, kCameraSpinnerClip,
                            kCameraBackViewClip, kCameraBatsmanEntering, kCameraBowlerReturnBack, kCameraCheerGirls})
    loadSpec(s);
  for (const auto& g : ground_looks::kLooks) {
    auto clip = load(std::string(g.name) + "_GroundView");
    ASSERT_TRUE(clip) << g.name;
    EXPECT_NEAR(clip->length(), kGroundViewLength, 1e-3f);
    EXPECT_EQ(clip->wrapMode(), eng::WrapMode::Once) << "the match waits for the fly-over to stop";
  }
}

// Looks at the table alone. The test above ties the table to the loaded clips, so the two together
// show that the clips themselves stop.
TEST_F(GeneratedClips, UmpireSignalsAndWaitedClipsPlayOnce) {
  // The umpire's completion steps and the batsman's ticks wait for these to stop.
  for (const ClipSpec& s : kUmpireClips) EXPECT_EQ(s.wrap, Wrap::Once) << s.name;
  for (int state : {17, 37, 39, 40, 53}) EXPECT_EQ(kBatsmanClips[state].wrap, Wrap::Once) << kBatsmanClips[state].name;
  EXPECT_EQ(kBatsmanSlowMotion.wrap, Wrap::Once);
}

// contactAt is a fraction of the stroke clip, and both the arm and the bat must have a key there.
TEST_F(GeneratedClips, EveryStrokeMeetsTheBallAtItsTableTime) {
  for (const ShotContact& s : kShotContacts) {
    auto clip = load(kBatsmanClips[s.state].name);
    ASSERT_TRUE(clip) << kBatsmanClips[s.state].name;
    EXPECT_TRUE(keyedAt(*clip, "Hips/Spine/RightArm", s.contactAt)) << kBatsmanClips[s.state].name;
    EXPECT_TRUE(keyedAt(*clip, "Hips/Spine/RightArm/RightForeArm/Bat", s.contactAt)) << kBatsmanClips[s.state].name;
    EXPECT_LT(s.batOffAt, s.contactAt);
  }
  EXPECT_FLOAT_EQ(shotContact(43)->batOffAt, 0.471f);
  // State 14 is not a stroke, so the lookup has to answer null rather than some neighbouring
  // entry.
  EXPECT_EQ(shotContact(14), nullptr);
  auto slow = load(kBatsmanSlowMotion.name);
  ASSERT_TRUE(slow);
  EXPECT_TRUE(keyedAt(*slow, "Hips/Spine/RightArm", kSlowMotionContactAt));
}

TEST_F(GeneratedClips, RunUpPathsCallThrowBallNearTheCrease) {
  for (int entry : {kBowlerPathFastLeft, kBowlerPathSpinLeft, kBowlerPathFastRight, kBowlerPathSpinRight}) {
    auto clip = load(kBowlerClips[entry].name);
    ASSERT_TRUE(clip);
    const bool spin = entry == kBowlerPathSpinLeft || entry == kBowlerPathSpinRight;
    const float at = spin ? kSpinPathThrowBallAt : kFastPathThrowBallAt;
    // Asserted, not just expected, because the next line reads the first event.
    ASSERT_EQ(clip->events().size(), 1u) << kBowlerClips[entry].name;
    const auto& e = clip->events()[0];
    EXPECT_EQ(e.functionName, kThrowBallFunction);
    EXPECT_EQ(e.stringParameter, kThrowBallParameter);
    EXPECT_NEAR(e.time, at * clip->length(), 1e-3f);
    // The rest of the path carries the bowler through the release and beyond.
    EXPECT_GT(clip->length() * (1 - at), spin ? kSpinReleaseDelay : kFastReleaseDelay);
  }
  // The throw clips pass the release point at the release delay.
  EXPECT_TRUE(keyedAt(*load(kBowlerClips[3].name), "Hips/Spine/RightArm", kFastReleaseDelay / kBowlerClips[3].length));
  // The release delay is in seconds, so it is divided by the table length to give keyedAt its
  // fraction: 0.6 s in a 1.5 s clip would be 0.4.
  EXPECT_TRUE(keyedAt(*load(kBowlerClips[8].name), "Hips/Spine/RightArm", kSpinReleaseDelay / kBowlerClips[8].length));
}

TEST_F(GeneratedClips, FieldersAndKeeperMeetTheBallAtTheScrubTimes) {
  for (const FielderThrow& t : kFielderThrows) {
    auto clip = load(kFielderClips[t.state].name);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(keyedAt(*clip, "Hips/Spine/RightArm", t.scrubScale)) << "hand on the ball";
    EXPECT_TRUE(keyedAt(*clip, "Hips/Spine/RightArm", t.releaseAt)) << "ball leaves the hand";
    // With the check below this fixes the order within a throw: the pick-up phase ends, the hand
    // meets the ball, then the ball is released.
    EXPECT_LT(t.pickUpEnd, t.scrubScale);
    EXPECT_LT(t.scrubScale, t.releaseAt);
  }
  EXPECT_TRUE(keyedAt(*load(kFielderClips[6].name), "Hips/Spine/RightArm", kFielderAppealBannerAt));
  // The keeper's moments are read from the left arm, unlike the fielders', which are read from the
  // right.
  for (int s : {1, 2}) EXPECT_TRUE(keyedAt(*load(kKeeperClips[s].name), "Hips/Spine/LeftArm", kKeeperScrubScale));
  for (int s : {5, 6}) EXPECT_TRUE(keyedAt(*load(kKeeperClips[s].name), "Hips/Spine/LeftArm", kKeeperStumpingDecisionAt));
  EXPECT_LT(kKeeperScrubLimit, kKeeperScrubScale);
  EXPECT_LT(kKeeperStumpingDecisionAt, 1.0f);
  EXPECT_LT(kKeeperCatchEnd, 1.0f);
}

TEST_F(GeneratedClips, TossCoinIsInTheAirOnlyWhileShown) {
  auto clip = load(kTossCoin.name);
  ASSERT_TRUE(clip);
  // Points into the clip's own curve data, so clip must stay alive while y is used. The empty path
  // in the search selects the animated object itself, not a child.
  const eng::AnimationCurve* y = nullptr;
  for (const auto& c : clip->curves())
    if (c.path.empty() && c.property == eng::CurveProperty::PositionY) y = &c.curve;
  ASSERT_TRUE(y);
  const float len = clip->length();
  EXPECT_NEAR(y->evaluate(kTossCoinShowAfter * len), 0, 1e-3f);
  // Halfway between showing and hiding the coin must be more than 3 units up, so a flat curve that
  // satisfies both zero checks still fails. With fractions 0.2 and 0.8 the sample would fall at
  // half the length.
  EXPECT_GT(y->evaluate((kTossCoinShowAfter + kTossCoinHideAfter) / 2 * len), 3);
  EXPECT_NEAR(y->evaluate(kTossCoinHideAfter * len), 0, 1e-3f);
}

}  // namespace

}  // namespace clips_test
