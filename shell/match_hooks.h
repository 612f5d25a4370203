#pragma once
// MatchHooks: what the shell asks of the match above it. shell/ includes
// nothing of the match, the actors or the menus; the match controller
// installs its answers when it is made (match/shell_match_hooks.cpp). Until
// then the defaults below say "no match runs".
//
// Each hook asks the match at the moment of the call (a controller comes and
// goes with its scene), so an installed set never holds a stale object.
#include "framework/game_state.h"

namespace eng {
class GameObject;
}  // namespace eng

class MatchHooks {
 public:
  // The installed hooks, else the no-match defaults.
  static MatchHooks& get();
  // Installs the match's hooks; nullptr goes back to the defaults. The object
  // must outlive its installation (the match's is a static).
  static void install(MatchHooks* hooks);

  // The live match controller's object (its sounds play on it); nullptr when
  // no match runs.
  virtual eng::GameObject* matchObject() { return nullptr; }
  bool matchRunning() { return matchObject() != nullptr; }
  // The match's own machine follows the two selection screens.
  virtual void followScreen(GAME_STATE /*next*/) {}
  // After the selection screens' delay: the batsman walks in, or the pitch
  // is shown when the match opened on the selection screens.
  virtual void resumeAfterSelection() {}
  // The match is about to bowl (START_BOWLING or READY_TO_PLAY): the
  // settings lock the camera and the controls.
  virtual bool bowlingStarting() { return false; }
  // The lofted hit's slow-motion cut-in holds game time.
  virtual bool slowMotionPlaying() { return false; }
  // The camera director shows the pitch view.
  virtual void showPitchCamera() {}

 protected:
  // Never deleted through this type; left trivial so a static set of hooks
  // stays usable to the very end of the program.
  ~MatchHooks() = default;
};
