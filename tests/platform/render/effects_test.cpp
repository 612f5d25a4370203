/*
 * Checks trails and particle emitters by counting what they hold after a known number of frames. A
 * helper builds the object, the test steps the engine at 1/60 s per frame, and the expected counts
 * follow from lifetimes turned into frames. Some tests also read the frame record, which needs a
 * camera; the ones that only count points or particles run without one.
 */
#include <gtest/gtest.h>

#include "platform/render/particle_emitter.h"
#include "platform/render/trail_renderer.h"
#include "render_fixture.h"

namespace eng {
namespace {

class EffectsTest : public RenderTest {
 protected:
  TrailRenderer* trail(float time) {
    auto* go = GameObject::create("Ball");
    auto* t = go->addComponent<TrailRenderer>();
    t->setTime(time);
    t->setMinVertexDistance(0.05f);
    return t;
  }
  // Moves the object one unit along x per frame.
  void moveFrames(TrailRenderer* t, int n) {
    // The move comes before the frame, so that frame sees the new position. One unit is far beyond
    // the 0.05 minimum distance, so n passes give n new points.
    for (int i = 0; i < n; ++i) {
      t->transform().translate({1, 0, 0}, Space::World);
      frames();
    }
  }
  ParticleEmitter* emitter() {
    auto* e = GameObject::create("Sparks")->addComponent<ParticleEmitter>();
    // With emission off, burst() is the only source of particles, and equal energy bounds give
    // them all the same life, so counts are exact.
    e->setEmit(false);
    e->setEnergy(0.5f, 0.5f);
    return e;
  }
};

TEST_F(EffectsTest, TrailRecordsMovingPointsAndExpiresThemAfterItsTime) {
  camera("Cam");
  TrailRenderer* t = trail(0.5f);
  moveFrames(t, 10);
  EXPECT_EQ(t->points().size(), 10u);
  EXPECT_EQ(t->points().back().position, t->transform().position());
  EXPECT_EQ(drawn().find("Ball", RenderKind::Trail)->count, 10);
  // Points older than 0.5 s fall off: at 60 Hz about 30 stay.
  moveFrames(t, 50);
  EXPECT_GE(t->points().size(), 30u);
  EXPECT_LE(t->points().size(), 31u);
  const float now = Time::time();
  for (const auto& p : t->points()) EXPECT_GE(p.time, now - 0.5f - 1e-4f);
  // Standing still, the whole trail runs out.
  frames(40);
  // 40 frames are 0.67 s, longer than the 0.5 s life. One point may stay at the resting place, but
  // that is too few to draw.
  EXPECT_LE(t->points().size(), 1u);
  EXPECT_EQ(drawn().find("Ball", RenderKind::Trail), nullptr);
}

TEST_F(EffectsTest, TrailTimeZeroAndClearDropEverything) {
  TrailRenderer* t = trail(1.0f);
  moveFrames(t, 5);
  EXPECT_EQ(t->points().size(), 5u);
  t->clear();
  EXPECT_TRUE(t->points().empty());
  moveFrames(t, 3);
  EXPECT_EQ(t->points().size(), 3u);
  t->setTime(0);
  moveFrames(t, 3);
  EXPECT_TRUE(t->points().empty());
}

TEST_F(EffectsTest, TrailFreezesAtTimeScaleZeroAndDisabledStopsRecording) {
  TrailRenderer* t = trail(0.2f);
  moveFrames(t, 6);
  Time::setTimeScale(0);
  frames(60);  // a second of real time, no game time
  EXPECT_EQ(t->points().size(), 6u);
  Time::setTimeScale(1);
  t->setEnabled(false);
  moveFrames(t, 3);
  // Nine frames make 0.15 s of game time, within the 0.2 s life. The next 20 outlast it, so a
  // disabled trail still drops old points.
  EXPECT_EQ(t->points().size(), 6u);
  moveFrames(t, 20);
  EXPECT_TRUE(t->points().empty());
}

TEST_F(EffectsTest, BurstCountAndExpiryFollowGameTime) {
  camera("Cam");
  ParticleEmitter* e = emitter();
  e->burst(25);
  EXPECT_EQ(e->particleCount(), 25);
  Time::setTimeScale(0);
  frames(120);
  EXPECT_EQ(e->particleCount(), 25);
  EXPECT_EQ(drawn().find("Sparks", RenderKind::Particles)->count, 25);
  Time::setTimeScale(1);
  frames(20);  // 0.33 s of a 0.5 s life
  EXPECT_EQ(e->particleCount(), 25);
  // 32 frames of running time are 0.53 s, just past the 0.5 s life.
  frames(12);
  EXPECT_EQ(e->particleCount(), 0);
  EXPECT_EQ(drawn().find("Sparks", RenderKind::Particles), nullptr);
}

TEST_F(EffectsTest, BurstStopsAtMaxParticles) {
  ParticleEmitter* e = emitter();
  e->setMaxParticles(10);
  e->burst(25);
  EXPECT_EQ(e->particleCount(), 10);
}

TEST_F(EffectsTest, ContinuousEmissionAtItsRateAndParticlesMove) {
  ParticleEmitter* e = emitter();
  e->setEmit(true);
  e->setEmission(30, 30);
  e->setEnergy(10, 10);
  e->setWorldVelocity({0, 2, 0});
  e->setSizeGrowth(1);
  e->setSize(0.2f, 0.2f);
  frames(60);
  EXPECT_NEAR(e->particleCount(), 30, 1);
  const auto& first = e->particles().front();
  // After one second the oldest particle has risen 2 units and grown from 0.2 to 1.2, while the
  // configured maximum size stays 0.2.
  EXPECT_NEAR(first.position.y, 2.0f, 0.1f);
  EXPECT_NEAR(first.size, 1.2f, 0.05f);
  EXPECT_FLOAT_EQ(e->maxParticleSize(), 0.2f);
  e->setEmit(false);
  frames(30);
  EXPECT_NEAR(e->particleCount(), 30, 1);
}

}  // namespace
}  // namespace eng
