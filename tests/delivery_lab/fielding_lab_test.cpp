// The fielders in the real scene: square leg stands in the ring where a hard
// flat pull is still in the air, so the harder of the pulls the stroke sends
// square are caught (a softer one bounces in front of him); on the fence he
// would gather every one after it had bounced.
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
  int pulls = 0, caught = 0;
  for (BALL_LENGTH_TYPES length : {BALL_LENGTH_TYPES::GOOD_LENGTH, BALL_LENGTH_TYPES::SHORT_PITCHED})
    for (float x : {1.0f, 3.0f})
      for (uint32_t draws = 1; draws <= 5; ++draws) {  // the power of the hit, over its band
        const Delivery d{BOWLER_TYPE::FAST_BOWLER, length, 0, x};
        const Result left = bowl(d, true);
        playOut();
        eng::Random::seed(draws);
        // The pull swiped in time, unlofted: it leaves the bat flat.
        const Result r = bowl(d, true, swipeEndingAt(static_cast<int>(BATSMAN_STATES::PULL),
                                                     left.arrivalAt - left.releasedAt - 0.3f));
        const Fielder* catcher = nullptr;
        const std::string outcome = outcomeOf(playOut(12, [&] {
          if (catcher) return;
          for (const Fielder* f : eng::findObjectsOfType<Fielder>())
            if (f->currentState == FIELDER_STATES::CATCH_BOWLER) catcher = f;
        }));
        ++pulls;
        std::string problem;
        if (outcome == "outcome=CAUGHT runs=0") {
          if (catcher && catcher->IdlePosition.x == squareLeg->x && catcher->IdlePosition.z == squareLeg->z)
            ++caught;
          else
            problem = "caught, but not by square leg";
        }
        table.add(describe(d) + " draws " + std::to_string(draws), describe(r) + " -> " + outcome, problem);
      }
  EXPECT_GE(5 * caught, pulls) << "a fifth of the flat pulls caught at square leg\n" << table.str();
  EXPECT_LT(caught, pulls) << "every flat pull caught\n" << table.str();
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}

}  // namespace lab
