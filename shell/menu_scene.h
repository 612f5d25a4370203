#pragma once
// Whether the "MainMenu" scene is loaded, kept by the shell's scene
// callbacks; the menus read it (StadiumRotation::IS_MAINMENU_LOADED).

namespace menu_scene {

inline bool mainMenuLoaded = false;

}  // namespace menu_scene
