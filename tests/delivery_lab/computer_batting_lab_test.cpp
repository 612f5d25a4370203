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

class ComputerBattingLab : public DeliveryLabTest {
 protected:
  void playEveryDelivery(BATSMAN_TYPE hand) {
    reload();
    Table table;
    for (const Delivery& d : matrix(hand)) {
      const Result r = bowl(d, false);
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
  }
};

TEST_F(ComputerBattingLab, TheTablesStrokeMeetsEveryDeliveryRightHanded) { playEveryDelivery(BATSMAN_TYPE::RH_BATSMAN); }

TEST_F(ComputerBattingLab, TheTablesStrokeMeetsEveryDeliveryLeftHanded) { playEveryDelivery(BATSMAN_TYPE::LH_BATSMAN); }

}  // namespace
}  // namespace lab
