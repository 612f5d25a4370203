// The computer's stroke by length, spin and where the ball pitches, for both
// hands; the bat point it keeps; and the connect draw by difficulty.
#include <gtest/gtest.h>

#include <string>

#include "batting_fixture.h"
#include "field/computer_batting.h"

namespace {

using S = BATSMAN_STATES;
constexpr auto RH = BATSMAN_TYPE::RH_BATSMAN;
constexpr auto LH = BATSMAN_TYPE::LH_BATSMAN;
// Plain enumerators convert to int without a cast, so a row can name a length while the table
// takes a number. They run from 0 to 4, which makes 5 and -1 the nearest values outside the range.
enum L { YORKER, FULL_PITCHED, GOOD_LENGTH, SHORT_PITCHED, BOUNCER };

struct Case {
  int length;
  int spin;
  float x;
  BATSMAN_TYPE hand;
  int draw;  // what a chance cell draws (-1: none may be drawn)
  S expected;
  // The expected flag for leaving the bat point in force; when the striker plays the stroke in the
  // scene, it shows up as ball->isUsedBatPos.
  bool keepsBatPos;
};

}  // namespace

TEST(ComputerShotChoice, TheTableByItsBandEdges) {
  // Rows come in pairs on either side of a band edge: a yorker without spin at x -0.6 is still a
  // straight drive, at -0.61 an off drive. A left-hander's row is looked up mirrored, so spin -1
  // at x 2.2 reads the bands of spin 1 at x -2.2.
  const Case cases[] = {
      // "from" bounds include their x.
      {YORKER, 0, -0.6f, RH, -1, S::STRAIGHT_DRIVE, true},
      {YORKER, 0, -0.61f, RH, -1, S::OFF_DRIVE, false},
      {YORKER, 0, 0.6f, LH, -1, S::STRAIGHT_DRIVE, true},  // x and spin negated
      {YORKER, 0, -10, RH, -1, S::SQUARE_CUT, false},      // below the lowest bound
      {YORKER, -2, -4.01f, RH, -1, S::SKIP_SHOT, true},
      {YORKER, -2, -4, RH, 50, S::COVER_DRIVE, false},
      // "above" bounds exclude their x.
      {SHORT_PITCHED, -1, 2.2f, RH, -1, S::HOOK, true},
      {SHORT_PITCHED, -1, 2.21f, RH, -1, S::PULL, true},
      {SHORT_PITCHED, -2, 3.5f, RH, -1, S::BYE_AREA, true},
      {SHORT_PITCHED, 2, -3.6f, RH, -1, S::SQUARE_CUT_BOUNCE, true},
      {SHORT_PITCHED, 2, -3.5f, RH, -1, S::COVER_DRIVE, true},
      {SHORT_PITCHED, 2, -3, RH, -1, S::OFF_DRIVE, false},
      {SHORT_PITCHED, 2, -10, RH, -1, S::SKIP_SHOT, true},
      {BOUNCER, 0, -4.5f, RH, -1, S::SKIP_SHOT, true},
      // Chance cells: A when the draw is below p.
      {BOUNCER, 0, 3.2f, RH, 30, S::LEG_GLANCE_BOUNCE, true},
      {BOUNCER, 0, 3.2f, RH, 31, S::SKIP_SHOT, true},
      {BOUNCER, 0, 3.19f, RH, 20, S::SKIP_SHOT, true},
      {BOUNCER, 0, 3.19f, RH, 21, S::HOOK_BOUNCE, true},
      {GOOD_LENGTH, 0, 3, RH, 40, S::BYE_AREA, true},
      {GOOD_LENGTH, 0, 3, RH, 41, S::LEG_GLANCE, true},
      {FULL_PITCHED, 1, -3.5f, RH, -1, S::SQUARE_CUT, true},  // the two lowest bands of +1 keep
      {FULL_PITCHED, 1, -2.7f, RH, -1, S::COVER_DRIVE, false},
      {YORKER, 1, -3.1f, RH, 25, S::COVER_DRIVE, true},
      {YORKER, 1, -3.1f, RH, 26, S::SQUARE_CUT, true},
      {YORKER, 2, -4, RH, 40, S::OFF_DRIVE, true},
      {YORKER, 2, -4, RH, 41, S::LATE_CUT, true},
      {GOOD_LENGTH, -1, 0.1f, RH, -1, S::BIG_SHOT, false},
      {GOOD_LENGTH, -1, 2.2f, LH, -1, S::COVER_DRIVE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.length) + " spin " + std::to_string(c.spin) + " x " +
                 std::to_string(c.x) + (c.hand == LH ? " left" : " right"));
    int draws = 0;
    // The callback stands in for the random draw, which makes chance cells repeatable and lets the
    // row count how often the table asks.
    AIShotChoice choice = AIShotChoiceTable::choose(c.length, c.spin, c.x, c.hand, [&] {
      ++draws;
      return c.draw;
    });
    EXPECT_EQ(choice.state, c.expected);
    EXPECT_EQ(choice.keepsBatPos, c.keepsBatPos);
    // A chance cell must draw exactly once and a fixed cell not at all, so a needless draw fails
    // even when the stroke is right.
    EXPECT_EQ(draws, c.draw >= 0 ? 1 : 0);
  }
}

TEST(ComputerShotChoice, AnUnknownLengthOrSpinPlaysNothing) {
  auto never = [] {
    ADD_FAILURE() << "no draw expected";
    // ADD_FAILURE does not end the callback, so it still has to return a number.
    return 0;
  };
  EXPECT_EQ(AIShotChoiceTable::choose(5, 0, 0, RH, never).state, S::NONE);
  EXPECT_EQ(AIShotChoiceTable::choose(-1, 0, 0, RH, never).state, S::NONE);
  EXPECT_EQ(AIShotChoiceTable::choose(YORKER, 3, 0, RH, never).state, S::NONE);
  EXPECT_EQ(AIShotChoiceTable::choose(YORKER, -3, 0, LH, never).state, S::NONE);
}

TEST(ComputerShotChoice, TheConnectDrawByDifficulty) {
  // The draw must lie below a limit set by the difficulty: 91 connects at 0 but 92 does not, and
  // at 1 the limit is 99. Difficulties 3 and -1 miss even on a draw of 0.
  struct {
    int difficulty, r;
    bool connects;
  } cases[] = {{0, 91, true}, {0, 92, false}, {1, 98, true}, {1, 99, false},
               {2, 99, true}, {2, 0, true},   {3, 0, false}, {-1, 0, false}};
  for (const auto& c : cases)
    EXPECT_EQ(AIShotChoiceTable::connects(c.difficulty, c.r), c.connects) << c.difficulty << " " << c.r;
}

class ComputerBattingTest : public BattingTest {};

TEST_F(ComputerBattingTest, TheChosenStrokeIsPlayedAsAskedAndClearsTheBatPointByItsBand) {
  readyToPlay(false);
  bowling->ballLenghtType = BALL_LENGTH_TYPES::YORKER;
  bowling->ballSpinDirection = 0;
  // An x of -1.0 lies beyond the straight drive's edge at -0.6, in a band that gives up the bat
  // point.
  cursorObj->transform().setPosition({-1.0f, 0, 5});
  batsman->setopponentState();
  EXPECT_EQ(batsman->currentState, S::OFF_DRIVE);
  EXPECT_FALSE(ball->isUsedBatPos);

  // Puts the striker back in his stance, since the first stroke is still his current state.
  readyToPlay(false);
  bowling->ballLenghtType = BALL_LENGTH_TYPES::BOUNCER;
  bowling->ballSpinDirection = -1;
  cursorObj->transform().setPosition({0.0f, 0, 5});
  // Fixes the draw so that runs repeat; the check below accepts either outcome of the chance cell.
  eng::Random::seed(3);
  batsman->setopponentState();
  // Never remapped by length for the computer, and a bouncer always keeps the bat point.
  EXPECT_TRUE(batsman->currentState == S::LATE_CUT_BOUNCE || batsman->currentState == S::SKIP_SHOT);
  EXPECT_TRUE(ball->isUsedBatPos);
}

TEST_F(ComputerBattingTest, AboutOneStrokeInTwelveMissesOnEasy) {
  int connected = 0;
  for (int i = 0; i < 1000; ++i) {
    // Each call makes a new draw and overwrites the flag read on the next line.
    batsman->setAIAccuracyMode();
    connected += batsman->isAIShotColliderEnable ? 1 : 0;
  }
  // With 92 draws in 100 connecting, about 920 are expected; the deviation is near 9, so the
  // bounds leave over three deviations on each side.
  EXPECT_GT(connected, 890);
  EXPECT_LT(connected, 950);
}
