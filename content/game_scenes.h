#pragma once
// The game's scenes, built by code: the first scene with the consent gate
// and "MainMenu", the front end where the shell boots.
namespace content {

// The scene the runner loads first.
inline constexpr const char* kFirstScene = "StartUp";
inline constexpr const char* kMainMenuScene = "MainMenu";

// Registers every game scene with eng::SceneManager.
void registerGameScenes();

}  // namespace content
