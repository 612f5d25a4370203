#pragma once
// Effects: the in-match result banners (runs, free hit, no-ball, wide, out
// ...) drawn across the top of the design canvas from the match's GUI pass,
// and the duck animation of a batsman out without scoring. A banner stays
// until a NONE request (or, in hit-and-score, its own 1.5 s timer).
#include "field/effects_enum.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector.h"

class Effects : public eng::Behaviour {
 public:
  using CurrentState = void (Effects::*)();

  static Effects* SharedInstance();

  CurrentState _currentEffect = nullptr;  // the installed drawer
  EFFECTS currentEffect = EFFECTS::NONE;  // the last request
  static inline eng::Ref<Effects> _instance;
  bool showEffect = false;     // the match's GUI pass draws only while set
  bool stopcoroutine = false;  // a delayed banner is still wanted
  int rowCount = 3;
  int colCount = 3;
  int framePerSeconds = 65;
  int totalcell = 9;
  float width = 0;
  float height = 0;
  eng::Vec2 size;
  eng::Vec2 offset;
  int index = 0;
  float waitTime = 0;  // the pass clock: +0.01 per GUI pass
  float duck_X = 0;    // +5 per GUI pass
  int Xpos = 0, Ypos = 0;

  // Shows, replaces or clears (NONE) the banner.
  void DisplayEffect(EFFECTS effect);
  // The banner after sec seconds, unless cleared meanwhile.
  void DisplayEffectAfter(EFFECTS effect, float sec);
  // One GUI pass of the installed drawer.
  void EffectsGUI();
  eng::Routine effectWaittime(float sec);
  eng::Routine EffectWait(EFFECTS effect, float sec);
  void duckAnimation();
  void diplayEffect();

  void onDestroy() override;
};
