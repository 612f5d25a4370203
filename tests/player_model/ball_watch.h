#pragma once
// The batsman's eye on a delivery: the places he has seen the ball at, frame
// by frame, and what he judges from them as a person does: that it has left
// the hand, where it will pitch, when it will reach his bat, on what line
// and at what height. The judgement carries on the flight seen so far; the
// pace off the pitch and how high a ball comes to the bat for where it
// pitched he learns from the balls he has faced.
#include <optional>
#include <vector>

#include "platform/math/vector.h"

namespace player_model {

// How high a ball pitched this far in front of the bat comes to it: a
// batsman's feel for the bounce, from the balls he has seen reach his bat
// (a first guess before he has: the fuller, the lower).
class HeightFeel {
 public:
  float at(float pitchToBat) const;
  void learn(float pitchToBat, float height);

 private:
  struct Seen {
    float pitchToBat, height;
  };
  std::vector<Seen> seen_;
};

class BallWatch {
 public:
  // A new delivery (the ball back in the bowler's hand).
  void reset();
  // Where the ball was seen at `time` (seconds).
  void saw(double time, const eng::Vec3& at);

  bool released() const { return releasedAt_ >= 0; }
  double releasedAt() const { return releasedAt_; }
  bool pitched() const { return bounce_.has_value(); }
  // The ball is going away from the bat, or stopped: it has been played.
  bool played() const { return played_; }

  // Judged when the ball will reach depth `z` (the bat), where it will
  // pitch, and its line (x) and height there; `lengthError` (units along the
  // pitch) is how far off he places a pitch not yet seen. Empty before the
  // release.
  struct Judgement {
    double arrival = 0;
    eng::Vec3 pitch;
    float line = 0, height = 0;
  };
  std::optional<Judgement> judge(float z, const HeightFeel& feel, float lengthError = 0) const;
  // Where it was seen to pitch, once it has.
  std::optional<eng::Vec3> pitchedAt() const {
    return bounce_ ? std::optional<eng::Vec3>(bounce_->p) : std::nullopt;
  }

  // Where the ball was last seen.
  const eng::Vec3& last() const { return samples_.back().p; }

 private:
  struct Sample {
    double t;
    eng::Vec3 p;
  };
  eng::Vec3 velocity(size_t newest) const;  // between a look and the one before
  eng::Vec3 pace(double since) const;        // over the recent looks since `since`
  eng::Vec3 lately() const;                  // over the last physics step or more
  double segmentStart() const;               // the release, or the bounce once pitched
  std::vector<Sample> samples_;
  double releasedAt_ = -1;
  size_t handAt_ = 0;     // the last look at which it moved as a hand does
  double flightFrom_ = 0;  // the first look of its flight
  std::optional<Sample> bounce_;
  eng::Vec3 beforeBounce_;  // the velocity of the straight flight
  bool played_ = false;
  bool learnt_ = false;
  float paceOffPitch_ = 0.75f;
};

}  // namespace player_model
