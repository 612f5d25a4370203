// The challenge objectives as a table: every round of both leagues against
// counters just below and at each objective, the banner texts, and the
// latched "in one over" objectives.
#include <gtest/gtest.h>

#include <functional>

#include "match/challenge_objectives.h"

using challenge::Counters;
using challenge::Evaluate;
using challenge::Latch;

namespace {

using Set = std::function<void(Counters&, int)>;  // sets one objective's counter to a value

// Each setter writes a single objective's counter, so a table row can name its two objectives and
// the loop can move them independently.
Set fours = [](Counters& c, int v) { c.fours = v; };
Set sixes = [](Counters& c, int v) { c.sixes = v; };
Set fourHat = [](Counters& c, int v) { c.fourHatTricks = v; };
Set sixHat = [](Counters& c, int v) { c.sixHatTricks = v; };
Set partnership = [](Counters& c, int v) { c.partnership = v; };
Set crease = [](Counters& c, int v) { c.nonStrikerRuns = v; };
// Both batsmen must reach the goal. Setting them together lets the row for league 1, round index
// 13 use 24 and then 25 for the pair, while the other objective raises one of the two further.
Set bothCrease = [](Counters& c, int v) { c.strikerRuns = c.nonStrikerRuns = v; };
Set overSixes = [](Counters& c, int v) { c.overSixes = v; };
Set overRuns25 = [](Counters& c, int v) { c.overRuns25 = v; };
Set overRuns30 = [](Counters& c, int v) { c.overRuns30 = v; };
// Player 1 stays at 0, so the objective can only be met through players 0, 2 and 3.
Set order25 = [](Counters& c, int v) { c.orderRuns = {v, 0, v, v}; };  // players 0, 2, 3
// This objective is a flag, not a count. With a goal of 1 the loop's "just below" value is 0,
// which turns it off, and the goal itself turns it on.
Set oneRunOver = [](Counters& c, int v) { c.oneRunEachOver = v >= 1; };

// The round is zero-based, as the functions under test take it. The first setter and goal belong
// to secondary1, the second pair to secondary2, and target is the runs needed for the primary
// objective.
struct Row {
  int league, round, target;
  Set first;
  int firstGoal;
  Set second;
  int secondGoal;
};

// Fifteen rounds for each league. Row {1, 3, 50, fourHat, 1, partnership, 45} is tried with 49
// runs, no hat-trick and a partnership of 44, then with 50, 1 and 45, one step at a time.
const Row kRows[] = {
    {1, 0, 30, fours, 2, sixes, 2},           {1, 1, 43, fours, 4, sixes, 3},
    {1, 2, 50, fours, 5, sixes, 3},           {1, 3, 50, fourHat, 1, partnership, 45},
    {1, 4, 50, sixHat, 1, partnership, 50},   {1, 5, 55, fourHat, 1, sixHat, 1},
    {1, 6, 60, fourHat, 2, partnership, 50},  {1, 7, 60, sixHat, 2, crease, 50},
    {1, 8, 65, crease, 50, partnership, 60},  {1, 9, 65, fours, 10, crease, 50},
    {1, 10, 65, fourHat, 3, crease, 50},      {1, 11, 70, fourHat, 1, sixHat, 3},
    {1, 12, 70, sixes, 10, crease, 50},       {1, 13, 75, bothCrease, 25, crease, 50},
    {1, 14, 75, overSixes, 6, partnership, 75},
    {2, 0, 35, fours, 4, sixes, 2},           {2, 1, 40, fours, 5, sixes, 2},
    {2, 2, 50, fours, 5, sixes, 3},           {2, 3, 50, fours, 5, sixes, 5},
    {2, 4, 50, fourHat, 1, sixes, 3},         {2, 5, 55, sixHat, 1, overRuns25, 25},
    {2, 6, 60, fourHat, 2, sixes, 4},         {2, 7, 60, sixHat, 2, partnership, 55},
    {2, 8, 65, overRuns30, 30, crease, 50},   {2, 9, 65, fours, 12, crease, 55},
    {2, 10, 65, fourHat, 3, crease, 60},      {2, 11, 70, fourHat, 1, sixHat, 3},
    {2, 12, 75, sixes, 12, crease, 65},       {2, 13, 75, order25, 25, overRuns25, 25},
    {2, 14, 78, oneRunOver, 1, partnership, 78},
};

}  // namespace

// Walks a single Counters through each row from no stars to three, raising one objective per step,
// so a star that depends on the wrong counter shows up at the step where it appears too early or
// too late.
TEST(ChallengeObjectives, EveryRoundBelowAndAtEachObjective) {
  for (const Row& r : kRows) {
    SCOPED_TRACE("league " + std::to_string(r.league) + " round " + std::to_string(r.round + 1));
    EXPECT_EQ(challenge::Target(r.league, r.round), r.target);
    Counters c;
    // Eighteen balls is the last count at which the target still counts, so the runs alone decide
    // the primary objective until the end of the loop.
    c.balls = 18;
    c.runs = r.target - 1;
    // The first setter must run before the second, here and below. In the row with bothCrease and
    // crease both write nonStrikerRuns: 24 for both, then 49 for the non-striker. The reverse
    // order would wipe out the larger value.
    r.first(c, r.firstGoal - 1);
    r.second(c, r.secondGoal - 1);
    // The empty latch means that the stars come from the counters alone.
    challenge::Met m = Evaluate(r.league, r.round, c, {});
    EXPECT_EQ(m.stars(), 0);
    c.runs = r.target;
    EXPECT_TRUE(Evaluate(r.league, r.round, c, {}).primary);
    r.first(c, r.firstGoal);
    m = Evaluate(r.league, r.round, c, {});
    EXPECT_TRUE(m.secondary1);
    // For the bothCrease row the step above also put nonStrikerRuns back from 49 to 25, still
    // short of 50, so secondary2 has to stay unmet.
    EXPECT_FALSE(m.secondary2);
    // Raising the non-striker to 50 leaves the striker on 25, so the bothCrease row now meets both
    // objectives at once.
    r.second(c, r.secondGoal);
    EXPECT_EQ(Evaluate(r.league, r.round, c, {}).stars(), 3);
    // The 19th legal ball is too late for the target.
    c.balls = 19;
    EXPECT_FALSE(Evaluate(r.league, r.round, c, {}).primary);
  }
}

// A score counts only at exactly 25, and the three players must form one of the accepted trios.
// Here 0, 1, 2 and 0, 2, 3 pass, while 0, 1, 3 does not.
TEST(ChallengeObjectives, ExactlyTwentyFiveAndTheMissingTrio) {
  Counters c;
  c.orderRuns = {25, 25, 25, 0};
  EXPECT_TRUE(Evaluate(2, 13, c, {}).secondary1);
  c.orderRuns = {25, 26, 25, 25};  // 26 fails, but 0, 2, 3 still hold
  EXPECT_TRUE(Evaluate(2, 13, c, {}).secondary1);
  c.orderRuns = {25, 25, 0, 25};  // 0, 1, 3 is not one of the trios
  EXPECT_FALSE(Evaluate(2, 13, c, {}).secondary1);
  // Two players on exactly 25 are not enough, and the two on 26 do not make up the third.
  c.orderRuns = {26, 25, 25, 26};
  EXPECT_FALSE(Evaluate(2, 13, c, {}).secondary1);
}

// The first flag of a Latch stands for secondary1 and the second for secondary2. Evaluate accepts
// a flag only for an objective that is latched, and otherwise goes by the final counters.
TEST(ChallengeObjectives, OneOverObjectivesAreLatchedOthersAreNot) {
  // Runs in one over seen earlier count at the end; a partnership that was
  // broken does not, whatever the banner showed.
  Counters end;  // the over counter is back at -1, partnership restarted
  end.partnership = 3;
  EXPECT_TRUE(Evaluate(2, 5, end, Latch{false, true}).secondary2);
  EXPECT_FALSE(Evaluate(2, 5, end, Latch{false, false}).secondary2);
  // Both flags are set, yet the final partnership of 3 is what counts against 50.
  EXPECT_FALSE(Evaluate(1, 4, end, Latch{true, true}).secondary2);  // partnership >= 50
  EXPECT_TRUE(Evaluate(2, 14, end, Latch{true, false}).secondary1);  // one run per ball
  EXPECT_TRUE(Evaluate(1, 14, end, Latch{true, false}).secondary1);  // six sixes in an over
  // The last argument counts objectives from 1: 30 runs in an over is latched, 50 runs by a
  // batsman is not.
  EXPECT_TRUE(challenge::IsLatched(2, 8, 1));
  EXPECT_FALSE(challenge::IsLatched(1, 8, 1));
}

// The runs, fours and sixes are far above the goals in the table, so a lookup that strayed into a
// real round would have plenty to award stars for. Round indexes -1 and 15 lie just outside the
// fifteen rounds.
TEST(ChallengeObjectives, OtherLeaguesAndRoundsHaveNothing) {
  Counters c;
  c.runs = 500;
  c.fours = c.sixes = 50;
  for (int league : {0, 3, 4, 5})
    EXPECT_EQ(Evaluate(league, 0, c, {Latch{true, true}}).stars(), 0) << league;
  EXPECT_EQ(Evaluate(1, 15, c, {}).stars(), 0);
  EXPECT_EQ(Evaluate(1, -1, c, {}).stars(), 0);
  EXPECT_EQ(challenge::ObjectiveText(3, 0, c), "");
  EXPECT_EQ(challenge::Target(2, 15), 0);
}

TEST(ChallengeObjectives, BannerTexts) {
  Counters c;
  struct Case {
    int league, round;
    std::function<void(Counters&)> set;
    const char* text;
  };
  // The texts are compared character by character, including uneven spacing such as "0 /1" beside
  // "0 / 3". Fours and sixes count down to what is left, so 1 of 2 gives 1 and 5 of 2 gives 0;
  // hat-tricks and partnerships count up towards the goal.
  const Case cases[] = {
      {1, 0, nullptr, "4's Needed = 2\r\n\n 6's Needed = 2"},
      {1, 0, [](Counters& x) { x.fours = 1; x.sixes = 5; }, "4's Needed = 1\r\n\n 6's Needed = 0"},  // never below 0
      {1, 3, [](Counters& x) { x.fourHatTricks = 1; x.partnership = 12; },
       "Hattrick of 4's = 1 / 1\r\n\n Partnership Runs = 12 / 45"},
      {1, 8, [](Counters& x) { x.partnership = 7; }, "Individual Batsman Run = 50\r\n\nPartnership Runs = 7 / 60"},
      {1, 11, nullptr, "Hattrick of 4's = 0 /1\r\n\n Hattrick of 6's = 0 / 3"},
      {1, 13, nullptr, "2 Batsman Score = 25 each\r\n\n Individual Batsman Run = 50"},
      {1, 14, [](Counters& x) { x.partnership = 75; }, "Six 6's in One Over\r\n\n Partnership Runs = 75 / 75"},
      {2, 5, nullptr, "Hattrick of 6's = 0 / 1\r\n\n 25 Runs in One Over"},
      {2, 7, nullptr, "Hattrick of 6's = 0 / 2\r\n\nPartnership Runs = 0 / 55"},
      {2, 12, [](Counters& x) { x.sixes = 13; }, "6's Needed = 0\r\n\n Individual Batsman Run = 65"},
      {2, 13, nullptr, "3 Batsman Score = 25 each\r\n\n 25 Runs in one Over"},
      {2, 14, [](Counters& x) { x.partnership = 4; }, "1 Run per ball One Over\r\n\n Partnership Runs = 4 / 78"},
  };
  for (const Case& k : cases) {
    Counters x;
    // A case with nullptr holds an empty function, and calling that would throw, so its counters
    // keep their defaults.
    if (k.set) k.set(x);
    EXPECT_EQ(challenge::ObjectiveText(k.league, k.round, x), k.text) << k.league << "/" << k.round;
  }
}

// Indexes 0 to 2 pay 250, 3 to 8 pay 500 and 9 to 14 pay 1000; an index outside the rounds pays
// nothing.
TEST(ChallengeObjectives, CoinBands) {
  const int expected[15] = {250, 250, 250, 500, 500, 500, 500, 500, 500, 1000, 1000, 1000, 1000, 1000, 1000};
  for (int r = 0; r < 15; ++r) EXPECT_EQ(challenge::CoinUnit(r), expected[r]) << r;
  EXPECT_EQ(challenge::CoinUnit(15), 0);
  EXPECT_EQ(challenge::CoinUnit(-1), 0);
}
