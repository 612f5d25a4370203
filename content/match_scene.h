#pragma once
// The match scenes "InGame" and "FunGame" (hit-and-score): every actor with
// its scene values, the tagged zones the ball and the batsmen meet, the field
// settings, the cameras of the camera director and the effect objects. The
// ground itself is a scene of its own, loaded on top by the match engine.
namespace eng {
class Joystick;
}

namespace content {

inline constexpr const char* kInGameScene = "InGame";
inline constexpr const char* kFunGameScene = "FunGame";

void registerMatchScenes();
// Builds a match scene into the current scene (fun = hit-and-score).
void buildMatchScene(bool fun);
// The joystick of joystick batting: where it stands and its pictures.
void setUpBattingJoystick(eng::Joystick& stick);

}  // namespace content
