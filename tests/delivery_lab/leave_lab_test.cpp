// Nobody plays a stroke: every delivery reaches the stumps, the batsman's
// body or the keeper. Only a ball too wide for a keeper's dive from his spot
// may run on past him for byes: none passes over his jump, not even the
// steepest bouncer the marker can pitch.
#include <algorithm>
#include <cmath>

#include "lab_fixture.h"

namespace lab {
namespace {

// What a keeper standing at his spot could take as the ball passes him: a
// dive to either side. Over his head he jumps for it, however high it comes.
constexpr float kKeeperSideReach = 13;

// Every delivery of the matrix left alone by a striker of one hand; where
// each ball passes the keeper's spot tells whether he could have reached it.
void leaveEveryDelivery(DeliveryLab& lab, BATSMAN_TYPE hand, std::initializer_list<BOWLER_TYPE> kinds) {
    lab.reload();
    Table table;
    for (const Delivery& d : DeliveryLab::matrix(hand, kinds)) {
      eng::Vec3 atKeeper, keeperAt;
      const Result r = lab.bowl(d, true, {}, [&](const eng::Vec3& p) {
        // He stands off the stumps' line, on the striker's off side.
        if (keeperAt == eng::Vec3::zero()) keeperAt = lab.keeper->transform().position();
        if (atKeeper == eng::Vec3::zero() && p.z >= keeperAt.z) atKeeper = p;
      });
      std::string problem;
      const bool reachable = std::fabs(atKeeper.x - keeperAt.x) <= kKeeperSideReach;
      if (r.contact == "bat") problem = "touched the bat";
      else if (r.contact != "stumps" && r.contact != "body" && r.contact != "keeper" && (reachable || atKeeper == eng::Vec3::zero()))
        problem = "beat a keeper who could reach it";
      table.add(describe(d), describe(r) + (r.contact == "past keeper" ? " passing the keeper at (" +
                                                                               std::to_string(atKeeper.x) + ", " +
                                                                               std::to_string(atKeeper.y) + ")"
                                                                         : std::string()),
                problem);
    }
    EXPECT_EQ(0, table.failed()) << table.str();
    table.report();
}

}  // namespace

// The steepest bouncer: pitched at the near end of the marker's band (z 3),
// it rises past the keeper higher than any other ball. Left alone it still
// comes into his reach, unless it passes wide of his dive, and his jump for
// it calls it a no-ball: it is never four byes over his head.
TEST_F(DeliveryLab, TheSteepestBouncerIsTakenByTheKeepersJumpAndCalledANoBall) {
  constexpr float kBandsNearEnd = 3;  // the marker comes no nearer the bowler along the pitch
  playsOut = true;
  reload();
  const float dz = kBandsNearEnd - indicator->BallLengthTypes[static_cast<size_t>(BALL_LENGTH_TYPES::BOUNCER)]->transform().position().z;
  Table table;
  for (BATSMAN_TYPE hand : {BATSMAN_TYPE::RH_BATSMAN, BATSMAN_TYPE::LH_BATSMAN})
    for (BOWLER_TYPE kind : kAllKinds)
      for (int spin : {-2, 0, 2})
        for (float line : kLines) {
          const Delivery d{kind, BALL_LENGTH_TYPES::BOUNCER, spin, line * markerXLimit(), hand, dz};
          eng::Vec3 atKeeper, keeperAt;
          const Result r = bowl(d, true, {}, [&](const eng::Vec3& p) {
            if (keeperAt == eng::Vec3::zero()) keeperAt = keeper->transform().position();
            if (atKeeper == eng::Vec3::zero() && p.z >= keeperAt.z - 2) atKeeper = p;
          });
          const std::string outcome = outcomeOf(playOut());
          const bool wideOfHim = std::fabs(atKeeper.x - keeperAt.x) > kKeeperSideReach;
          std::ostringstream passed;
          passed << " passing his reach at (" << atKeeper.x - keeperAt.x << " aside, " << atKeeper.y << " high) -> " << outcome;
          table.add(describe(d), describe(r) + passed.str(),
                    wideOfHim                              ? ""
                    : r.contact != "keeper"                ? "not taken by the keeper"
                    : outcome != "outcome=NO_BALL runs=1" ? "not called a no-ball"
                                                           : "");
        }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}

TEST_F(DeliveryLab, LeftPaceBallsReachTheStumpsTheBodyOrTheKeeperRightHanded) {
  leaveEveryDelivery(*this, BATSMAN_TYPE::RH_BATSMAN, kPace);
}

TEST_F(DeliveryLab, LeftSlowerBallsReachTheStumpsTheBodyOrTheKeeperRightHanded) {
  leaveEveryDelivery(*this, BATSMAN_TYPE::RH_BATSMAN, kSlower);
}

TEST_F(DeliveryLab, LeftPaceBallsReachTheStumpsTheBodyOrTheKeeperLeftHanded) {
  leaveEveryDelivery(*this, BATSMAN_TYPE::LH_BATSMAN, kPace);
}

TEST_F(DeliveryLab, LeftSlowerBallsReachTheStumpsTheBodyOrTheKeeperLeftHanded) {
  leaveEveryDelivery(*this, BATSMAN_TYPE::LH_BATSMAN, kSlower);
}

}  // namespace lab
