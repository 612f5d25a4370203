#pragma once
// Child names and rest places of the animated props, shared by the scene
// builders and the clip generator so the clips' paths name real objects.
// Dependency-free.
#include <string_view>

namespace prop_rig {

// A set of stumps: three stumps standing on their bases and two bails on top.
inline constexpr std::string_view kStumpNames[3] = {"Stump_Off", "Stump_Middle", "Stump_Leg"};
inline constexpr std::string_view kBailNames[2] = {"Bail_Off", "Bail_Leg"};
inline constexpr float kStumpX[3] = {-0.57f, 0.0f, 0.57f};
inline constexpr float kBailX[2] = {-0.285f, 0.285f};
inline constexpr float kBailY = 3.62f;

// The toss: the coin's own clip, the figure flicking it.
inline constexpr std::string_view kCoinName = "Coin";

}  // namespace prop_rig
