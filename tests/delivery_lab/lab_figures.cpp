// The lab's balance figures of docs/delivery-lab.md, a tool and no test: it
// checks nothing and is not run by CTest. Every delivery of the matrix is
// played on to the umpire's booking, in six batches: the computer batting at
// each difficulty, and the player swiping early, in time and late. Each
// batch prints its rows (runs and wickets an over by length); run them all
// at once with tests/delivery_lab/lab_figures.sh.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "lab_fixture.h"

namespace lab {
namespace {

struct Tally {
  int balls = 0, runs = 0, wickets = 0, byes = 0, noBalls = 0, unbooked = 0;
};

void count(Tally& t, const std::string& line) {
  ++t.balls;
  if (line.empty()) {
    ++t.unbooked;
    return;
  }
  auto field = [&](const std::string& key) {
    const size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) return std::string();
    const size_t from = at + key.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
  };
  const std::string outcome = field("outcome");
  const int runs = std::atoi(field("runs").c_str());
  t.runs += runs;
  if (outcome == "BOWLED" || outcome == "CAUGHT" || outcome == "RUN_OUT" || outcome == "OUT") ++t.wickets;
  if (outcome == "BYES") t.byes += runs;
  if (outcome == "NO_BALL" || field("extra") == "NO_BALL") ++t.noBalls;
}

void print(const std::string& who, const std::map<BALL_LENGTH_TYPES, Tally>& byLength) {
  for (const auto& [length, t] : byLength)
    std::printf("| %s | %s | %d | %.1f | %.2f | %d | %d | %d |\n", who.c_str(), toString(length), t.balls,
                6.0 * t.runs / t.balls, 6.0 * t.wickets / t.balls, t.byes, t.noBalls, t.unbooked);
}

// The batches, in the table's order: the computer at difficulty 0, 1, 2, then the player's timings.
struct Timing {
  const char* name;
  float beforeArrival;  // the swipe ends this long before the ball reaches the bat
};
constexpr Timing kTimings[] = {{"player, early (0.6 s before)", 0.6f},
                               {"player, in time (0.3 s before)", 0.3f},
                               {"player, late (0.08 s before)", 0.08f}};
constexpr int kComputerBatches = 3;
constexpr int kBatches = kComputerBatches + static_cast<int>(std::size(kTimings));

class LabFigures : public DeliveryLab, public ::testing::WithParamInterface<int> {};

TEST_P(LabFigures, PlaysTheMatrixToItsBookings) {
  playsOut = true;
  const int batch = GetParam();
  std::map<BALL_LENGTH_TYPES, Tally> byLength;
  if (batch < kComputerBatches) {
    difficulty = batch;
    reload();
    for (const Delivery& d : matrix(BATSMAN_TYPE::RH_BATSMAN)) {
      bowl(d, false);
      count(byLength[d.length], playOut());
    }
    print("computer, difficulty " + std::to_string(batch), byLength);
    return;
  }
  const Timing& timing = kTimings[batch - kComputerBatches];
  reload();
  for (const Delivery& d : matrix(BATSMAN_TYPE::RH_BATSMAN)) {
    const Result left = bowl(d, true);
    playOut();
    const float arrival = left.arrivalAt > 0 ? left.arrivalAt - left.releasedAt : 0.8f;
    const float x = left.atStriker.x;
    const BATSMAN_STATES stroke = x < -2.4f ? BATSMAN_STATES::SQUARE_CUT
                                  : x < -0.6f ? BATSMAN_STATES::COVER_DRIVE
                                  : x < 1.5f  ? BATSMAN_STATES::STRAIGHT_DRIVE
                                  : x < 3     ? BATSMAN_STATES::PULL
                                              : BATSMAN_STATES::LEG_GLANCE;
    bowl(d, true, swipeEndingAt(static_cast<int>(stroke), std::max(0.05f, arrival - timing.beforeArrival)));
    count(byLength[d.length], playOut());
  }
  print(timing.name, byLength);
}

INSTANTIATE_TEST_SUITE_P(Batches, LabFigures, ::testing::Range(0, kBatches));

}  // namespace
}  // namespace lab
