#pragma once
// The three grounds as scenes of their own, loaded on top of a match scene or
// the main menu: outfield, pitch, rope, boards, sight screens, stands with
// their crowd, floodlights and surroundings, each ground with its own look.
// Everything of a ground hangs under one object tagged "Stadium".
#include <string_view>

namespace content {

// Registers one scene per ground of the ground looks, named as the ground.
void registerGroundScenes();
// Builds the ground of that name into the current scene (nullptr look: nothing).
void buildGround(std::string_view name);
// The sky materials "SkyBox/Sunny3 Skybox" and "SkyBox/StarryNight Skybox" and
// the umpire's "Materials/Cricket_Umpire_01".
void registerMaterials3D();

}  // namespace content
