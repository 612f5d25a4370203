/*
 * Simulates the particles on the CPU: simulate() ages, moves and removes the live ones, then turns
 * elapsed time into a whole number of new ones through burst() and spawn(). New particles come
 * last, so they first move on the next step. The random draws share one generator per emitter, so
 * changing their order changes what a given seed produces.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>

namespace eng {

namespace {
// Each emitter gets its own generator so particles never draw from the
// game's random sequence; the seeds differ but repeat from run to run.
uint32_t nextSeed() {
  static uint32_t counter = 0;
  // The first emitter gets 12345 + 7919 = 20264, the second 28183.
  return 12345u + 7919u * ++counter;
}
}  // namespace

ParticleEmitter::ParticleEmitter() : rng_(nextSeed()) { listAsEffect(); }

float ParticleEmitter::randomRange(float lo, float hi) {
  if (hi <= lo) return lo;
  return lo + (hi - lo) * std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
}

void ParticleEmitter::spawn() {
  // At the cap the request is dropped, not owed: simulate() has already taken it off emitDebt_.
  if (static_cast<int>(particles_.size()) >= maxParticles_) return;
  Particle p;
  const Vec3 off{randomRange(-ellipsoid_.x, ellipsoid_.x), randomRange(-ellipsoid_.y, ellipsoid_.y),
                 randomRange(-ellipsoid_.z, ellipsoid_.z)};
  p.position = transform().position() + off;
  p.velocity = transform().rotation() * localVelocity_ + worldVelocity_ +
               Vec3{randomRange(-randomVelocity_.x, randomVelocity_.x), randomRange(-randomVelocity_.y, randomVelocity_.y),
                    randomRange(-randomVelocity_.z, randomVelocity_.z)};
  p.size = randomRange(minSize_, maxSize_);
  p.age = 0;
  p.lifetime = std::max(randomRange(minEnergy_, maxEnergy_), 0.0f);
  p.rotation = randomRange(0, 360);
  p.color = startColor_;
  particles_.push_back(p);
}

void ParticleEmitter::burst(int count) {
  for (int i = 0; i < count; ++i) spawn();
}

void ParticleEmitter::simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += force_ * dt;
    p.position += p.velocity * dt;
    p.size = std::max(p.size + sizeGrowth_ * dt, 0.0f);
    // A zero lifetime goes straight to the end colour instead of dividing by zero.
    p.color = lerp(startColor_, endColor_, p.lifetime > 0 ? p.age / p.lifetime : 1.0f);
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (emit_ && isActiveAndEnabled()) {
    // At 10 per second and dt 0.25 the debt is 2.5: two spawn and 0.5 carries over to the next
    // step.
    emitDebt_ += randomRange(minEmission_, maxEmission_) * dt;
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    burst(n);
  } else {
    emitDebt_ = 0;
  }
}

}  // namespace eng
