// The streak along a swipe: made from its template at the swipe's start,
// travelling to its end, removed after it arrives; one at a time.
#include "batting_fixture.h"
#include "field/swipe_trail.h"
#include "platform/core/templates.h"
#include "platform/render/camera.h"

class SwipeTrailTest : public BattingTest {
 protected:
  void SetUp() override {
    BattingTest::SetUp();
    eng::Templates::registerTemplate("Prefabs/Streak", [](eng::GameObject&) {});
    auto* camObj = eng::GameObject::create("TrailCamera");
    camObj->transform().setPosition({0, 1, -10});
    trail = eng::GameObject::create("SwipeTrail")->addComponent<SwipeTrail>();
    trail->TrailCamera = camObj->addComponent<eng::Camera>();
    trail->swipeParticle.path = "Prefabs/Streak";
    readyToPlay();
  }
  SwipeTrail* trail = nullptr;
};

TEST_F(SwipeTrailTest, ASwipeSendsOneStreakFromItsStartToItsEnd) {
  swipe({480, 400}, {480, 200});
  ASSERT_EQ(SwipeTrail::SharedInstance(), trail);
  auto* streak = trail->swipeMovingObject.get();
  ASSERT_NE(streak, nullptr);
  EXPECT_TRUE(trail->showTrailEffect);
  const eng::Vec3 end = trail->endPos;
  // A second streak while this one lives neither moves it nor changes its end.
  trail->setSwipeTrailEffect({10, 10}, {900, 600}, true);
  EXPECT_EQ(trail->swipeMovingObject.get(), streak);
  EXPECT_EQ(trail->endPos, end);
  seconds(2.0);
  EXPECT_FALSE(trail->showTrailEffect);
  EXPECT_FALSE(trail->swipeMovingObject);  // removed 0.3 s after it arrived
}

TEST_F(SwipeTrailTest, ATapDrawsNoStreak) {
  swipe({480, 400}, {485, 400});
  EXPECT_FALSE(trail->swipeMovingObject);
}
