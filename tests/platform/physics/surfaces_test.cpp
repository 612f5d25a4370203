// Surface response: how the bounciness and friction of two touching
// colliders combine.
#include "physics_test_util.h"

namespace eng::test {
namespace {

// Drops a ball from `drop` metres onto a ground and returns the top of its
// first rebound (height of the ball's bottom).
float reboundHeight(float ballBounce, CombineMode ballMode, float groundBounce, CombineMode groundMode) {
  constexpr float kRadius = 0.25f, kDrop = 2.0f;
  GameObject* ground = GameObject::create("Ground");
  auto* gc = ground->addComponent<BoxCollider>();
  gc->setSize({20, 1, 20});
  gc->setCenter({0, -0.5f, 0});
  gc->setBounciness(groundBounce);
  gc->setBounceCombine(groundMode);
  GameObject* b = GameObject::create("Ball");
  b->transform().setPosition({0, kDrop + kRadius, 0});
  auto* sc = b->addComponent<SphereCollider>();
  sc->setRadius(kRadius);
  sc->setBounciness(ballBounce);
  sc->setBounceCombine(ballMode);
  auto* rb = b->addComponent<Rigidbody>();
  bool falling = true;
  float top = 0;
  for (int i = 0; i < 150; ++i) {
    Engine::get().frame(Time::kFixedDeltaTime);
    const float vy = rb->velocity().y;
    if (falling && vy > 0) falling = false;
    if (!falling) {
      top = std::max(top, b->transform().position().y - kRadius);
      if (vy < 0) break;  // past the top of the first rebound
    }
  }
  return top;
}

TEST_F(PhysicsTest, BounceCombinesByTheSurfacesModes) {
  using M = CombineMode;
  struct Case {
    const char* name;
    float ball;
    M ballMode;
    float ground;
    M groundMode;
    float combined;  // the contact's bounciness; a rebound rises combined^2 of the drop
  };
  const Case cases[] = {
      {"average by default", 0.8f, M::Average, 0.4f, M::Average, 0.6f},
      {"dead ground still lets a bouncy ball bounce", 0.8f, M::Average, 0.0f, M::Average, 0.4f},
      {"minimum", 0.8f, M::Minimum, 0.4f, M::Average, 0.4f},
      {"product", 0.8f, M::Average, 0.5f, M::Product, 0.4f},
      {"maximum", 0.8f, M::Average, 0.4f, M::Maximum, 0.8f},
      {"maximum wins over minimum", 0.8f, M::Minimum, 0.4f, M::Maximum, 0.8f},
      {"product wins over minimum", 0.8f, M::Minimum, 0.5f, M::Product, 0.4f},
      {"minimum of a dead side is dead", 0.8f, M::Minimum, 0.0f, M::Average, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::get().resetForTests();
    const float h = reboundHeight(c.ball, c.ballMode, c.ground, c.groundMode);
    EXPECT_NEAR(h, 2.0f * c.combined * c.combined, 0.05f);
    EXPECT_FLOAT_EQ(combineSurfaceValues(c.ball, c.ballMode, c.ground, c.groundMode), c.combined);
  }
}

// A box pushed along a floor slides as far as the combined friction lets it.
TEST_F(PhysicsTest, FrictionCombinesByTheSurfacesModes) {
  using M = CombineMode;
  struct Case {
    const char* name;
    float box;
    M boxMode;
    float floor;
    M floorMode;
    float combined;
  };
  const Case cases[] = {
      {"average", 0.6f, M::Average, 0.2f, M::Average, 0.4f},
      {"minimum", 0.6f, M::Minimum, 0.2f, M::Average, 0.2f},
      {"product", 0.6f, M::Product, 0.5f, M::Average, 0.3f},
      {"maximum", 0.6f, M::Average, 0.2f, M::Maximum, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::get().resetForTests();
    GameObject* floor = box("Floor", {0, -0.5f, 0}, {100, 1, 100});
    auto* fc = floor->getComponent<BoxCollider>();
    fc->setFriction(c.floor);
    fc->setFrictionCombine(c.floorMode);
    GameObject* b = box("Box", {0, 0.5f, 0}, {1, 1, 1});
    auto* bc = b->getComponent<BoxCollider>();
    bc->setFriction(c.box);
    bc->setFrictionCombine(c.boxMode);
    auto* rb = b->addComponent<Rigidbody>();
    rb->setFreezeRotation(true);
    step(10);  // settle
    rb->setVelocity({4, 0, 0});
    step(150);
    // v^2 / (2 mu g): the slide of a box at 4 m/s.
    const float expected = 16.0f / (2 * c.combined * 9.81f);
    EXPECT_NEAR(b->transform().position().x, expected, 0.05f * expected);
  }
}

}  // namespace
}  // namespace eng::test
