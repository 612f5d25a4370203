#pragma once
// One look of the player's: what he sees, when, and his finger and whims.
#include "tests/player_model/hand.h"
#include "tests/player_model/person.h"
#include "tests/player_model/sight.h"

namespace player_model {

struct Moment {
  const Sight& sight;
  double now;
  Hand& hand;
  Person& person;

  // A tap on what is drawn there, after he has taken it in.
  void tapOn(const eng::DrawCommand& c, float spread = 4) const {
    hand.tap(now + person.reaction(), person.near(Sight::middle(c), spread), person.tapHold());
  }
};

}  // namespace player_model
