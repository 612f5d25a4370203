// The computer at the crease: every delivery the bowling controls can make is
// met by the stroke the shot table gives for its length, spin and line (or
// left where the table leaves it), and at the hardest difficulty, where every
// stroke connects, the stroke played touches the ball.
#include <set>

#include "field/computer_batting.h"
#include "lab_fixture.h"

namespace lab {
namespace {

// The strokes the table may give for a delivery: both sides of a chance cell.
std::set<BATSMAN_STATES> tableStrokes(const Delivery& d) {
  std::set<BATSMAN_STATES> out;
  for (int draw : {0, 99}) {
    AIShotChoice c = AIShotChoiceTable::choose(static_cast<int>(d.length), d.spin, d.x, d.hand, [draw] { return draw; });
    out.insert(c.state);
  }
  return out;
}

// Every delivery of the matrix to the computer batsman of one hand.
void playEveryDelivery(DeliveryLab& lab, BATSMAN_TYPE hand, std::initializer_list<BOWLER_TYPE> kinds) {
    lab.reload();
    Table table;
    for (const Delivery& d : DeliveryLab::matrix(hand, kinds)) {
      const Result r = lab.bowl(d, false);
      const std::set<BATSMAN_STATES> wanted = tableStrokes(d);
      std::string problem;
      if (!wanted.count(r.stroke)) {
        problem = "the table gives";
        for (BATSMAN_STATES s : wanted) problem += std::string(" ") + toString(s);
      } else if (isShotState(r.stroke) && r.contact != "bat") {
        problem = "the stroke does not touch the ball";
      }
      table.add(describe(d), describe(r), problem);
    }
    EXPECT_EQ(0, table.failed()) << table.str();
    table.report();
}

}  // namespace

// By hand and by kind (pace, then spin and all-rounder), so the four halves
// run side by side.
TEST_F(DeliveryLab, ComputerPlaysTheTablesStrokeToEveryPaceDeliveryRightHanded) {
  playEveryDelivery(*this, BATSMAN_TYPE::RH_BATSMAN, kPace);
}

TEST_F(DeliveryLab, ComputerPlaysTheTablesStrokeToEverySlowerDeliveryRightHanded) {
  playEveryDelivery(*this, BATSMAN_TYPE::RH_BATSMAN, kSlower);
}

TEST_F(DeliveryLab, ComputerPlaysTheTablesStrokeToEveryPaceDeliveryLeftHanded) {
  playEveryDelivery(*this, BATSMAN_TYPE::LH_BATSMAN, kPace);
}

TEST_F(DeliveryLab, ComputerPlaysTheTablesStrokeToEverySlowerDeliveryLeftHanded) {
  playEveryDelivery(*this, BATSMAN_TYPE::LH_BATSMAN, kSlower);
}

}  // namespace lab
