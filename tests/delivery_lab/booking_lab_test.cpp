// Every delivery of the lab's matrix, the computer batting, played on to its
// booking at each difficulty: whatever the stroke does with it (a six into
// the crowd, a ball beyond the rope that never touches the grass, a catch, a
// run), its line is written and the match moves on.
#include <ostream>
#include <vector>

#include "lab_fixture.h"

namespace lab {
namespace {

struct Case {
  int difficulty;
  BALL_LENGTH_TYPES length;
};

std::string nameOf(const Case& c) { return "d" + std::to_string(c.difficulty) + "_" + toString(c.length); }
void PrintTo(const Case& c, std::ostream* os) { *os << nameOf(c); }

std::vector<Case> allCases() {
  std::vector<Case> out;
  for (int level : {0, 1, 2})
    for (BALL_LENGTH_TYPES length : kLengths) out.push_back({level, length});
  return out;
}

class MatrixBooking : public DeliveryLab, public ::testing::WithParamInterface<Case> {};

TEST_P(MatrixBooking, EveryDeliveryIsBooked) {
  const Case c = GetParam();
  playsOut = true;
  difficulty = c.difficulty;
  reload();
  Table table;
  for (const Delivery& d : matrix(BATSMAN_TYPE::RH_BATSMAN)) {
    if (d.length != c.length) continue;
    const Result r = bowl(d, false);
    const std::string line = playOut();
    std::string where;
    if (line.empty()) {
      const eng::Vec3 p = ball->transform().position();
      std::ostringstream s;
      s << ", the ball at (" << p.x << ", " << p.y << ", " << p.z << ")" << (ball->isHitToBoundaryLine ? " beyond the rope" : "")
        << (ball->isBallGrounded ? "" : " never grounded") << ", the match in " << toString(ctl->currentState);
      where = s.str();
    }
    table.add(describe(d), describe(r) + " -> " + outcomeOf(line) + where, line.empty() ? "not booked within 12 s" : "");
  }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}

INSTANTIATE_TEST_SUITE_P(ByDifficultyAndLength, MatrixBooking,
                         ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return nameOf(info.param); });

}  // namespace
}  // namespace lab
