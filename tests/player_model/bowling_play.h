#pragma once
// The player bowling: for each ball he picks a length, a line, a pace and a
// spin, drags the pitch marker to the spot, watching it follow his finger,
// taps it to settle it, stops the speed needle where he wants it and turns
// the spin with the arrows before he bowls.
#include <optional>
#include <vector>

#include "tests/player_model/moment.h"
#include "tests/player_model/player_model.h"

namespace player_model {

class BowlingPlay {
 public:
  explicit BowlingPlay(const Profile& profile) : profile_(profile) {}
  void see(const Moment& m);
  std::vector<BowlTry> deliveries;

  // Where he pitches each length, yorker to bouncer: units from the striker's stumps.
  struct Length {
    float from, to;
  };
  static constexpr Length kLengths[] = {{5, 9}, {12, 17}, {20, 26}, {29, 35}, {37, 44}};

 private:
  void plan(const Moment& m);
  void placeMarker(const Moment& m);
  void stopNeedle(const Moment& m);
  void setSpin(const Moment& m);
  // From a frame to the touch it causes, seconds.
  static constexpr double kDelayFrom = 0.15, kDelayTo = 0.3;
  Profile profile_;
  INGAME_STATES lastStep_ = INGAME_STATES::NONE;
  BowlTry plan_;
  std::optional<eng::Vec3> stumps_;  // the striker's stumps, as last seen
  eng::Vec3 target_;
  double movedAt_ = 0;  // his last move of the marker lands then
  // The marker: pressed, dragged while he watches it, let go, tapped.
  enum class Drag { Idle, Held, Settle } drag_ = Drag::Idle;
  double pressedAt_ = 0, waitUntil_ = 0;
  eng::Vec2 finger_;
  // The needle between two looks.
  float lastNeedle_ = -1;
  double lastNeedleAt_ = 0;
};

}  // namespace player_model
