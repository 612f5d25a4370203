#pragma once
// A simple particle system simulated on the CPU in game time (nothing moves
// or expires at time scale 0) and drawn as camera-facing quads. Continuous
// emission while emit() is on, plus bursts from burst(count).
#include <cstdint>
#include <random>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/renderer.h"

namespace eng {

class ParticleEmitter : public Renderer {
 public:
  struct Particle {
    Vec3 position;  // world space
    Vec3 velocity;
    float size;
    float age;       // seconds lived
    float lifetime;  // seconds it lives in all
    float rotation;  // degrees about the view axis
    Color color;
  };

  ParticleEmitter();
  RendererKind kind() const override { return RendererKind::Particles; }

  bool emit() const { return emit_; }
  void setEmit(bool on) { emit_ = on; }
  // Continuous emission, particles per second drawn from [min, max].
  float minEmission() const { return minEmission_; }
  float maxEmission() const { return maxEmission_; }
  void setEmission(float minPerSecond, float maxPerSecond) {
    minEmission_ = minPerSecond;
    maxEmission_ = maxPerSecond;
  }
  // Lifetime of each particle, seconds, drawn from [min, max].
  float minEnergy() const { return minEnergy_; }
  float maxEnergy() const { return maxEnergy_; }
  void setEnergy(float minSeconds, float maxSeconds) {
    minEnergy_ = minSeconds;
    maxEnergy_ = maxSeconds;
  }
  // Start size, world units, drawn from [min, max]; grows by sizeGrowth per second.
  float minSize() const { return minSize_; }
  float maxSize() const { return maxSize_; }
  void setSize(float minS, float maxS) {
    minSize_ = minS;
    maxSize_ = maxS;
  }
  float sizeGrowth() const { return sizeGrowth_; }
  void setSizeGrowth(float perSecond) { sizeGrowth_ = perSecond; }
  // Start velocity: localVelocity turns with the object, worldVelocity not;
  // each component gets up to +-randomVelocity more.
  Vec3 localVelocity() const { return localVelocity_; }
  void setLocalVelocity(const Vec3& v) { localVelocity_ = v; }
  Vec3 worldVelocity() const { return worldVelocity_; }
  void setWorldVelocity(const Vec3& v) { worldVelocity_ = v; }
  Vec3 randomVelocity() const { return randomVelocity_; }
  void setRandomVelocity(const Vec3& v) { randomVelocity_ = v; }
  // Spawn box half extents around the object (world axes).
  Vec3 ellipsoid() const { return ellipsoid_; }
  void setEllipsoid(const Vec3& e) { ellipsoid_ = e; }
  // Added to every velocity each second (gravity, drift).
  Vec3 force() const { return force_; }
  void setForce(const Vec3& f) { force_ = f; }
  // Colour from start to end over a particle's life.
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void setColors(const Color& start, const Color& end) {
    startColor_ = start;
    endColor_ = end;
  }
  int maxParticles() const { return maxParticles_; }
  void setMaxParticles(int n) { maxParticles_ = n < 0 ? 0 : n; }

  // Emits count particles at once (up to maxParticles alive).
  void burst(int count);
  void clearParticles() { particles_.clear(); }
  const std::vector<Particle>& particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // The largest start size the emitter can give (maxSize).
  float maxParticleSize() const { return maxSize_; }

  // Ages, moves and expires the particles and emits new ones (RenderSystem
  // calls it each frame with the game frame time).
  void simulate(float dt);
  void seed(uint32_t s) { rng_.seed(s); }

 private:
  float randomRange(float lo, float hi);
  void spawn();

  bool emit_ = true;
  float minEmission_ = 10, maxEmission_ = 10;
  float minEnergy_ = 1, maxEnergy_ = 1;
  float minSize_ = 0.1f, maxSize_ = 0.1f;
  float sizeGrowth_ = 0;
  Vec3 localVelocity_{0, 0, 0};
  Vec3 worldVelocity_{0, 0, 0};
  Vec3 randomVelocity_{0, 0, 0};
  Vec3 ellipsoid_{0, 0, 0};
  Vec3 force_{0, 0, 0};
  Color startColor_ = Color::white();
  Color endColor_ = {1, 1, 1, 0};
  int maxParticles_ = 1000;
  float emitDebt_ = 0;  // fractional particles owed by continuous emission
  std::vector<Particle> particles_;
  std::minstd_rand rng_;
};

}  // namespace eng
