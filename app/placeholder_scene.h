#pragma once
// A small scene shown until the game's own scenes are registered: a title
// label and an image button drawn through the GUI.
namespace app {

inline constexpr const char* kPlaceholderScene = "Placeholder";
void registerPlaceholderScene();

}  // namespace app
