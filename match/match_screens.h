#pragma once
// The match's screens in the shell's screen table (shell/register_game_states.h):
// the pause menus, the score cards, the innings break, the selection screens
// and the result. Installed at start, before the shell object starts.

namespace match_screens {

void install();

}  // namespace match_screens
