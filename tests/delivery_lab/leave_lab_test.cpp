// Nobody plays a stroke: every delivery reaches the stumps, the batsman's
// body or the keeper. Only a ball a keeper could not reach from his spot
// (too wide, or over his jump) may run on past him for byes, and only a wide
// leaves the striker's line for the wide zone.
#include <cmath>

#include "lab_fixture.h"

namespace lab {
namespace {

// What a keeper standing at his spot could take as the ball passes him: a
// dive to either side, a take jumping with the gloves above his head.
constexpr float kKeeperSideReach = 13;
constexpr float kKeeperHeightReach = field_layout::kKeeperJumpReach;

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
      const bool reachable = std::fabs(atKeeper.x - keeperAt.x) <= kKeeperSideReach && atKeeper.y <= kKeeperHeightReach;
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
