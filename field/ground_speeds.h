#pragma once
// How fast the walkers and runners cross the ground while they play their
// walk or run: the field code moves the actors and plays the clips at these
// speeds, and the clip generator plants their feet for them, so a foot bearing
// weight stays put on the grass.
#include <string_view>

namespace ground_speeds {

struct Stride {
  std::string_view clip;
  float groundSpeed;     // scene units a second along the figure's forward (+z)
  float clipSpeed;       // the rate the clip plays at
  float cycleEnd = 1.0f;  // the walk or run fills the clip up to here (normalised)
};

inline constexpr Stride kFielderWalk{"Fielder_Walk", 10, 1};     // walking in to the ball
inline constexpr Stride kFielderChase{"Fielder_Run", 60, 1.8f};  // chasing the ball
inline constexpr Stride kPlayerRun{"RUN", 45, 1};                // between the wickets, the player's side
// The computer's batsmen run slower; their clip plays slower to match.
inline constexpr Stride kComputerRun{"RUN", 35, 35.0f / 45.0f};
inline constexpr Stride kExitWalk{"EXIT_GROUND", 8, 1};  // the out batsman walking off
// A new batsman walking in; he stops walking at cycleEnd and stands.
inline constexpr Stride kWalkIn{"BATSMAN_ENTER_GROUND_TYPE_1", 7, 1, 0.9f};
inline constexpr Stride kWalkInRunner{"BATSMAN_ENTER_GROUND_TYPE_2", 7, 1, 0.9f};

// The bowler walking back to his mark (WALKCYCLE), the pace and the spin kinds.
inline constexpr Stride kBowlerWalk{"Bowler_Walk_SpinIdle", 9, 1.2f};
inline constexpr Stride kSpinBowlerWalk{"Bowler_Spin_WalkCycle", 9, 1.2f};

inline constexpr Stride kStrides[] = {kFielderWalk, kFielderChase, kPlayerRun,    kComputerRun, kExitWalk,
                                      kWalkIn,      kWalkInRunner, kBowlerWalk, kSpinBowlerWalk};

}  // namespace ground_speeds
