#pragma once
// How a player bowls and times his strokes: the model's own timed player,
// or a person as people play the game in the window, whose lengths, lines,
// needle stops and strokes spread wider.
namespace player_model {

struct Profile {
  // The share of each length he bowls, yorker to bouncer (they sum to 1).
  float lengthShare[5];
  // His line at the pitch, off the middle stump to the striker's off side
  // (units): drawn from `lineFrom` to `lineTo`, then strayed by `lineSpread`
  // (one spread).
  double lineFrom, lineTo, lineSpread;
  // Where he means to stop the speed needle (0 the slowest, 1 the fastest).
  double needleFrom, needleTo;
  // How long before the ball reaches his bat he means to end his stroke
  // (seconds), and how far its end strays from that moment (one spread).
  double leadFrom, leadTo, timingError;
};

// The model's own player: mostly good length, about off stump, the needle
// 0.45 to 0.82, strokes meant 0.15 to 0.35 s before the ball.
inline constexpr Profile kTimedPlayer{{0.15f, 0.25f, 0.30f, 0.18f, 0.12f}, 0.6, 0.6, 1.4, 0.45, 0.82, 0.15, 0.35, 0.04};

// A person: every length but the bouncer about as often, straight or a
// little outside off (leg stump to a ball's width outside off), the needle
// anywhere from 0.3 to the no-ball band at 0.85, strokes ended 0.1 to 0.4 s
// before the ball.
inline constexpr Profile kPerson{{0.20f, 0.25f, 0.30f, 0.20f, 0.05f}, -0.4, 1.5, 0.3, 0.30, 0.85, 0.10, 0.40, 0.02};

}  // namespace player_model
