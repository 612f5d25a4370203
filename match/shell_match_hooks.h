#pragma once
// The match's answers to the shell's hooks (shell/match_hooks.h).

namespace shell_match_hooks {

// Installs them; every match controller does it when it is made. Calling it
// again changes nothing.
void install();

}  // namespace shell_match_hooks
