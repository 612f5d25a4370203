// The fielders in the real scene: square leg stands in the ring where a flat
// pull comes down, so the pull that the stroke sends square is caught; on the
// fence he would gather it only after it had bounced.
#include <string>

#include "lab_fixture.h"

namespace lab {

TEST_F(DeliveryLab, SquareLegTakesTheFlatPulls) {
  const field_layout::Spot* squareLeg = nullptr;
  for (const field_layout::Spot& s : field_layout::kSpots)
    if (s.name == "Square leg") squareLeg = &s;
  ASSERT_TRUE(squareLeg);
  playsOut = true;
  difficulty = 0;
  reload();
  Table table;
  for (BALL_LENGTH_TYPES length : {BALL_LENGTH_TYPES::GOOD_LENGTH, BALL_LENGTH_TYPES::SHORT_PITCHED})
    for (float x : {1.0f, 3.0f}) {
      const Delivery d{BOWLER_TYPE::FAST_BOWLER, length, 0, x};
      const Result left = bowl(d, true);
      playOut();
      eng::Random::seed(seed);
      // The pull swiped in time, unlofted: it leaves the bat flat.
      const Result r = bowl(d, true, swipeEndingAt(static_cast<int>(BATSMAN_STATES::PULL),
                                                   left.arrivalAt - left.releasedAt - 0.3f));
      const Fielder* catcher = nullptr;
      const std::string outcome = outcomeOf(playOut(12, [&] {
        if (catcher) return;
        for (const Fielder* f : eng::findObjectsOfType<Fielder>())
          if (f->currentState == FIELDER_STATES::CATCH_BOWLER) catcher = f;
      }));
      std::string problem;
      if (outcome != "outcome=CAUGHT runs=0") problem = "not caught";
      else if (!catcher || catcher->IdlePosition.x != squareLeg->x || catcher->IdlePosition.z != squareLeg->z)
        problem = "caught, but not by square leg";
      table.add(describe(d), describe(r) + " -> " + outcome, problem);
    }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}

}  // namespace lab
