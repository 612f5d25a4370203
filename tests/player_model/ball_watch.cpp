#include "tests/player_model/ball_watch.h"

#include <algorithm>
#include <cmath>

namespace player_model {

namespace {

constexpr float kReleaseSpeed = 60;  // faster than any run-up toward the bat: the ball is on its way
constexpr float kTurnedDegrees = 25;  // a change of course this sharp is the bat, the body or a hand
constexpr double kPursuit = 0.12;     // seconds of flight the eye follows at once
constexpr double kReleaseLook = 0.04;  // seen flying this long, the ball has left the hand
constexpr double kStepTime = 0.021;    // a little over the game's physics step

float headingChange(const eng::Vec3& a, const eng::Vec3& b) {
  const float la = std::hypot(a.x, a.z), lb = std::hypot(b.x, b.z);
  if (la < 1e-3f || lb < 1e-3f) return 180;
  const float c = std::clamp((a.x * b.x + a.z * b.z) / (la * lb), -1.0f, 1.0f);
  return std::acos(c) * 57.29578f;
}

}  // namespace

float HeightFeel::at(float pitchToBat) const {
  // The balls seen that pitched about as far from the bat, the nearest counting most.
  constexpr float kNear = 5;
  float sum = 0, weight = 0;
  for (const Seen& s : seen_) {
    const float off = std::fabs(s.pitchToBat - pitchToBat);
    if (off > kNear) continue;
    const float w = 1 - off / (kNear + 1);
    sum += w * s.height;
    weight += w;
  }
  if (weight > 0) return sum / weight;
  // Before he has seen one: pitched up it stays low, short it climbs.
  return std::clamp(0.25f * pitchToBat, 0.3f, 12.0f);
}

void HeightFeel::learn(float pitchToBat, float height) {
  constexpr size_t kRemembered = 60;
  if (seen_.size() == kRemembered) seen_.erase(seen_.begin());
  seen_.push_back({pitchToBat, height});
}

void BallWatch::reset() {
  samples_.clear();
  releasedAt_ = -1;
  handAt_ = 0;
  flightFrom_ = 0;
  bounce_.reset();
  played_ = false;
  learnt_ = false;
}

eng::Vec3 BallWatch::velocity(size_t newest) const {
  if (newest == 0 || newest >= samples_.size()) return {};
  const Sample& a = samples_[newest - 1];
  const Sample& b = samples_[newest];
  const double dt = b.t - a.t;
  if (dt <= 1e-6) return {};
  return (b.p - a.p) * static_cast<float>(1.0 / dt);
}

eng::Vec3 BallWatch::lately() const {
  // Over more than a physics step, so a frame without one reads as no news.
  const Sample& b = samples_.back();
  size_t m = samples_.size() - 1;
  while (m > 0 && b.t - samples_[m].t < kStepTime) --m;
  const double dt = b.t - samples_[m].t;
  if (dt < kStepTime) return {};
  return (b.p - samples_[m].p) * static_cast<float>(1.0 / dt);
}

eng::Vec3 BallWatch::pace(double since) const {
  // The eye follows the ball over a tenth of a second or so, not frame by
  // frame: a straight line through the recent looks (since `since`).
  const Sample& last = samples_.back();
  double st = 0, stt = 0;
  eng::Vec3 sp, stp;
  int n = 0;
  for (size_t i = samples_.size(); i-- > 0;) {
    const Sample& s = samples_[i];
    if (s.t < since || last.t - s.t > kPursuit) break;
    const double t = s.t - last.t;
    st += t;
    stt += t * t;
    sp = sp + s.p;
    stp = stp + s.p * static_cast<float>(t);
    ++n;
  }
  const double d = n * stt - st * st;
  if (n < 2 || d <= 1e-12) return velocity(samples_.size() - 1);
  return (stp * static_cast<float>(n) - sp * static_cast<float>(st)) * static_cast<float>(1.0 / d);
}

void BallWatch::saw(double time, const eng::Vec3& at) {
  if (!samples_.empty() && time <= samples_.back().t) return;
  samples_.push_back({time, at});
  if (samples_.size() < 3) return;
  if (!released()) {
    // Seen going toward the bat faster than any run-up for a few looks: it
    // has left the hand, after the last look at which it moved as a hand
    // does (the jump from the hand into its flight is no part of the flight).
    const size_t n = samples_.size() - 1;
    if (time - samples_.front().t >= kStepTime && lately().z < kReleaseSpeed) handAt_ = n;
    if (n >= handAt_ + 3 && time - samples_[handAt_ + 1].t >= kReleaseLook) {
      flightFrom_ = samples_[handAt_ + 1].t;
      const eng::Vec3 flight = pace(flightFrom_);
      if (flight.z > kReleaseSpeed) {
        releasedAt_ = samples_[handAt_].t;
        beforeBounce_ = flight;
      }
    }
    return;
  }
  if (played_) return;
  const size_t n = samples_.size() - 1;
  const eng::Vec3 v = pace(segmentStart());
  if (!pitched()) {
    // Coming down, then going up: it pitched at the lowest look.
    const Sample& a = samples_[n - 2];
    const Sample& b = samples_[n - 1];
    if (b.p.y <= a.p.y && at.y > b.p.y + 1e-3f && b.t > releasedAt_) {
      bounce_ = b;
      return;
    }
    if (v.z > kReleaseSpeed) beforeBounce_ = v;
  } else if (!learnt_ && time - bounce_->t > kPursuit && v.z > 1 && beforeBounce_.z > 1) {
    paceOffPitch_ = 0.7f * paceOffPitch_ + 0.3f * std::clamp(v.z / beforeBounce_.z, 0.3f, 1.2f);
    learnt_ = true;
  }
  // Turned back or off its course, or stopped: the ball has met something.
  const eng::Vec3 now = lately();
  const bool turned = now.z < -1 || (headingChange(v, now) > kTurnedDegrees && at.z > 20);
  if (turned || std::hypot(now.x, now.z) < 5) played_ = true;
}

double BallWatch::segmentStart() const { return bounce_ ? bounce_->t : flightFrom_; }

std::optional<BallWatch::Judgement> BallWatch::judge(float z, const HeightFeel& feel, float lengthError) const {
  if (!released() || samples_.size() < 2) return std::nullopt;
  const Sample& s = samples_.back();
  const eng::Vec3 v = pace(segmentStart());
  Judgement j;
  if (pitched() || v.y >= 0) {
    // Off the pitch (or flat): straight on from here.
    const float vz = std::max(v.z, 1.0f);
    const float ahead = (z - s.p.z) / vz;
    j.arrival = s.t + std::max(0.0f, ahead);
    j.line = s.p.x + v.x * ahead;
    j.height = std::max(0.0f, s.p.y + v.y * ahead);
    j.pitch = bounce_ ? bounce_->p : s.p;
    return j;
  }
  // In the air, coming down: it pitches where its line meets the ground.
  const float toGround = s.p.y / -v.y;
  j.pitch = s.p + v * toGround;
  j.pitch.y = 0;
  j.pitch.z += lengthError;
  const float vz = std::max(v.z, 1.0f);
  if (j.pitch.z >= z) {
    // Full toss: it reaches the bat first.
    const float ahead = (z - s.p.z) / vz;
    j.arrival = s.t + ahead;
    j.line = s.p.x + v.x * ahead;
    j.height = std::max(0.0f, s.p.y + v.y * ahead);
    return j;
  }
  j.arrival = s.t + toGround + (z - j.pitch.z) / (vz * paceOffPitch_);
  j.line = j.pitch.x + v.x / vz * (z - j.pitch.z);
  j.height = feel.at(z - j.pitch.z);
  return j;
}

}  // namespace player_model
