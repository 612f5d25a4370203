// Whole 3-over quick matches in the real match scene, ball by ball, in each
// play mode, from the main menu to the result screen: every delivery comes
// back to SHOW_PITCH within a bound of game time, over after over, through
// the innings change to the decision, and the result is booked in the store;
// the banner network's bridge calls at the third completed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "field/ball_script.h"
#include "match/in_gamecontroller.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"
#include "tests/whole_match/match_driver.h"

using S = INGAME_STATES;

namespace {

constexpr double kBallBound = 60;     // game seconds from SET_GAMEPLAY back to SHOW_PITCH
constexpr double kMatchBound = 2400;  // game seconds for the whole match
constexpr int kOvers = 3;

struct Booking {
  bool found = false;
  int coinsBefore = 0, coinsAfter = 0, totalRuns = 0, level = 0;
};

Booking bookingIn(const eng::LogCapture& log) {
  Booking b;
  for (const auto& line : log.lines())
    if (std::sscanf(line.text.c_str(), "Result booked: coins %d -> %d, Total_Runs %d, level %d", &b.coinsBefore,
                    &b.coinsAfter, &b.totalRuns, &b.level) == 4)
      b.found = true;
  return b;
}

struct Decision {
  bool found = false;
  char result[8] = {};
  int playerRuns = 0, playerWickets = 0, opponentRuns = 0, opponentWickets = 0;
};

Decision decisionIn(const eng::LogCapture& log) {
  Decision d;
  for (const auto& line : log.lines())
    if (std::sscanf(line.text.c_str(), "Match decision: %7s player %d/%d opponent %d/%d", d.result, &d.playerRuns,
                    &d.playerWickets, &d.opponentRuns, &d.opponentWickets) == 5)
      d.found = true;
  return d;
}

bool contains(const std::vector<S>& road, S state) {
  for (S s : road)
    if (s == state) return true;
  return false;
}

std::string roadText(const std::vector<S>& road) {
  std::string out;
  for (S s : road) out += std::string(toString(s)) + " ";
  return out;
}

struct Case {
  PlayMode mode;
  uint32_t seed;
  bool strokes;  // the player plays a stroke at every ball he faces
};

std::string caseText(const Case& c) {
  static const char* kMode[] = {"BowlOnly", "BatAndBowl", "BatOnly"};
  return std::string(kMode[static_cast<int>(c.mode)]) + "_seed" + std::to_string(c.seed) + (c.strokes ? "_strokes" : "");
}
std::string caseName(const ::testing::TestParamInfo<Case>& info) { return caseText(info.param); }
// gtest shows a case by this, not by its bytes (padding included).
void PrintTo(const Case& c, std::ostream* os) { *os << caseText(c); }

}  // namespace

class WholeQuickMatch : public WholeMatchTest, public ::testing::WithParamInterface<Case> {};

TEST_P(WholeQuickMatch, EveryBallComesBackToThePitchAndTheResultIsBooked) {
  const Case c = GetParam();
  eng::LogCapture log;
  eng::Random::seed(c.seed);
  if (c.strokes)
    whileBatting = [this, played = -1](InGamecontroller& match) mutable {
      // One stroke button a ball (a fresh profile bats with the buttons),
      // once the ball is on its way; a different one each ball.
      static constexpr float kButtons[6][2] = {{225, 125}, {160, 252}, {230, 380}, {600, 125}, {650, 252}, {580, 380}};
      const BallScript* ball = BallScript::SharedInstance();
      const int delivery = match.NoOfBallsThrown;
      if (ball && ball->useTranslate == 1 && played != delivery) {
        played = delivery;
        const auto& b = kButtons[delivery % 6];
        press(b[0], b[1], 120, 110);
      }
    };
  launch(c.mode);
  if (HasFatalFailure()) return;
  const int stakeTaken = eng::Prefs::getInt("Initial_coin");
  EXPECT_EQ(stakeTaken, 4000 - 50) << "the first stake is taken once";

  const MatchRun run = play(kMatchBound, kBallBound);
  ASSERT_TRUE(run.reachedResult) << run.stuck;
  EXPECT_TRUE(log.contains("Currrent State GAME_DECISION"));

  // Ball by ball: each is bowled, played out and back within the bound.
  int playerBats = 0, playerBowls = 0;
  for (size_t i = 0; i < run.balls.size(); ++i) {
    const BallRecord& b = run.balls[i];
    SCOPED_TRACE("ball " + std::to_string(i + 1) + ": " + roadText(b.road));
    EXPECT_TRUE(contains(b.road, S::START_BOWLING));
    EXPECT_TRUE(contains(b.road, S::READY_TO_PLAY)) << "the bowler reached his release";
    EXPECT_LE(b.gameSeconds, kBallBound);
    (b.playerBatting ? playerBats : playerBowls) += 1;
  }
  std::string summary;
  for (const BallRecord& b : run.balls) summary += b.playerBatting ? "B" : "b";
  SCOPED_TRACE("balls (B: the player batting): " + summary);
  // Each innings is at most its overs (legal balls) plus the extras, and at
  // least a ball: the play mode decides who bats.
  const int most = 2 * kOvers * 6 + 12;
  switch (c.mode) {
    case PlayMode::BatOnly:
      EXPECT_GT(playerBats, 0);
      EXPECT_EQ(playerBowls, 0);
      break;
    case PlayMode::BowlOnly:
      EXPECT_GT(playerBowls, 0);
      EXPECT_EQ(playerBats, 0);
      break;
    case PlayMode::BatAndBowl:
      EXPECT_GT(playerBats, 0) << "both innings are played";
      EXPECT_GT(playerBowls, 0) << "both innings are played";
      break;
  }
  EXPECT_LE(playerBats, most);
  EXPECT_LE(playerBowls, most);

  // The decision and the booking, as logged and as stored.
  const Decision d = decisionIn(log);
  ASSERT_TRUE(d.found) << "no \"Match decision:\" line";
  const std::string result = d.result;
  EXPECT_TRUE(result == "WIN" || result == "LOSS" || result == "TIE") << result;
  EXPECT_LE(d.playerWickets, 10);
  EXPECT_LE(d.opponentWickets, 10);
  if (result == "TIE") { EXPECT_EQ(d.playerRuns, d.opponentRuns); }
  if (c.mode == PlayMode::BatAndBowl) {
    if (result == "WIN") { EXPECT_GT(d.playerRuns, d.opponentRuns); }
    if (result == "LOSS") { EXPECT_LT(d.playerRuns, d.opponentRuns); }
  }
  const Booking b = bookingIn(log);
  ASSERT_TRUE(b.found) << "no \"Result booked:\" line";
  EXPECT_EQ(log.count("Result booked:"), 1u) << "booked once";
  EXPECT_EQ(b.coinsBefore, stakeTaken);
  if (result == "LOSS") { EXPECT_EQ(b.coinsAfter, b.coinsBefore); }
  if (result == "WIN") { EXPECT_GT(b.coinsAfter, b.coinsBefore); }
  EXPECT_EQ(eng::Prefs::getInt("Initial_coin"), b.coinsAfter);
  EXPECT_EQ(eng::Prefs::getInt("Total_Runs"), b.totalRuns);
  EXPECT_GE(b.level, 1);

  // The banner network's bridge in the match scene calls "CallAds" when the
  // completed overs reach a multiple of 3 above its last call: in a 3-over
  // match once, when the first innings to complete its overs does so.
  std::string overs;
  for (int n : run.highestOvers) overs += std::to_string(n) + " ";
  SCOPED_TRACE("completed overs by innings: " + overs);
  const bool threeOvers = std::any_of(run.highestOvers.begin(), run.highestOvers.end(), [](int n) { return n >= kOvers; });
  EXPECT_EQ(log.count("activity call CallAds"), threeOvers ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeQuickMatch,
                         ::testing::Values(Case{PlayMode::BatAndBowl, 3, false}, Case{PlayMode::BatAndBowl, 8, true},
                                           Case{PlayMode::BatOnly, 5, true}, Case{PlayMode::BowlOnly, 6, false}),
                         caseName);
