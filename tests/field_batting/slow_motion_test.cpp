// The slow-motion replay of a lofted hit: it plays by real time while game
// time stands still, holds the ball at the bat, and always ends.
#include "batting_fixture.h"
#include "field/batsman_slow_animation.h"
#include "platform/core/time.h"

class SlowMotionTest : public BattingTest {
 protected:
  void SetUp() override {
    BattingTest::SetUp();
    Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing = false;
    BallScript::isHittedOnSlow = false;
    batPoint = eng::GameObject::create("BatPoint");
    batPoint->transform().setPosition({0.4f, 1.1f, 0.6f});
    batsman->pos = batPoint;
  }
  void TearDown() override {
    eng::Time::setTimeScale(1);
    BattingTest::TearDown();
  }

  // The replay model with its clip, hidden by its own start.
  eng::GameObject* model(eng::WrapMode wrap, bool withClip = true) {
    auto* go = eng::GameObject::create("SlowMotionBatsman");
    auto* anim = go->addComponent<eng::Animation>();
    if (withClip) anim->addClip(eng::AnimationClip::create(Batsman_Slow_Animation::kClipName, 1.6f, wrap),
                                Batsman_Slow_Animation::kClipName);
    go->addComponent<Batsman_Slow_Animation>();
    step();
    return go;
  }
  // What the hit does: stop time and show the model.
  void cutIn() {
    eng::Time::setTimeScale(0);
    Batsman_Slow_Animation::batsManSlow->setActive(true);
  }

  eng::GameObject* batPoint = nullptr;
};

TEST_F(SlowMotionTest, ThePlaysByRealTimeAtNearlyTwiceTheSpeedAndEndsWithTimeRunning) {
  auto* go = model(eng::WrapMode::Once);
  EXPECT_FALSE(go->activeSelf());  // hidden at start, and no replay then
  EXPECT_FALSE(Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing);
  ASSERT_TRUE(Batsman_Slow_Animation::canPlay());
  cutIn();
  EXPECT_TRUE(Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing);
  const eng::Vec3 ballAt = ball->transform().position();
  seconds(0.7);  // 1.6 s of clip at 1.99x takes about 0.80 s
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_EQ(ball->transform().position(), batPoint->transform().position());
  EXPECT_NE(ball->transform().position(), ballAt);
  seconds(0.2);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FALSE(Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing);
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(SlowMotionTest, ALoopingClipStillEndsTheReplay) {
  auto* go = model(eng::WrapMode::Loop);
  EXPECT_FALSE(Batsman_Slow_Animation::canPlay());  // the hit does not stop time for it
  cutIn();  // shown all the same
  seconds(1.0);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(SlowMotionTest, WithoutTheClipOrTheModelTimeIsNeverStopped) {
  EXPECT_FALSE(Batsman_Slow_Animation::canPlay());  // no model
  auto* go = model(eng::WrapMode::Once, false);
  EXPECT_FALSE(Batsman_Slow_Animation::canPlay());
  cutIn();
  seconds(0.1);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(SlowMotionTest, HiddenMidReplayTheGameRunsOn) {
  auto* go = model(eng::WrapMode::Once);
  cutIn();
  seconds(0.2);
  go->setActive(false);
  EXPECT_FALSE(Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing);
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(SlowMotionTest, UnderAnInactiveParentTheHitDoesNotStopTime) {
  auto* go = model(eng::WrapMode::Once);
  auto* rig = eng::GameObject::create("Rig");
  go->transform().setParent(&rig->transform(), false);
  rig->setActive(false);
  EXPECT_FALSE(Batsman_Slow_Animation::canPlay()) << "shown, it would never start nor end";
  rig->setActive(true);
  EXPECT_TRUE(Batsman_Slow_Animation::canPlay());
}
