#pragma once
// The front end's screens in the shell's screen table
// (shell/register_game_states.h), and the menus' answers to the shell's
// MenuHooks (shell/menu_hooks.h). Installed at start, before the shell
// object starts.

namespace menu_screens {

void install();

}  // namespace menu_screens
