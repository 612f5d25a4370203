#pragma once
// runningShell<P>(): the part P of the running shell object (what
// GameManager::SharedInstance() finds), nullptr when none is up. For files
// that read a part of the shell without being one. Defined once, with one
// instantiation per part read this way (shell/game_manager_boot.cpp): a
// missing one fails at link time.

template <class P>
P* runningShell();
