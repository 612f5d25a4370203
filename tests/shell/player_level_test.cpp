// The player level from the lifetime runs: fifteen bands with strict edges.
// One table of every edge, each checked below, on and above.
#include <gtest/gtest.h>

#include <climits>

#include "shell_fixture.h"

namespace {

using PlayerLevel = ShellTest;

struct Edge {
  int runs;          // the total between two bands
  int below, above;  // the levels on either side of it
};
constexpr Edge kEdges[] = {{100, 1, 2},    {200, 2, 3},     {300, 3, 4},     {400, 4, 5},   {500, 5, 6},
                           {700, 6, 7},    {900, 7, 8},     {1100, 8, 9},    {1300, 9, 10}, {1500, 10, 11},
                           {1800, 11, 12}, {2100, 12, 13},  {2400, 13, 14},  {2700, 14, 15}};

TEST_F(PlayerLevel, EveryEdgeBelowOnAndAbove) {
  const auto levelFor = [&](int runs, int before) {
    gm->Total_Runs = runs;
    gm->Total_level = before;
    gm->SetGameLevel();
    return gm->Total_level;
  };
  for (const Edge& e : kEdges) {
    SCOPED_TRACE(e.runs);
    EXPECT_EQ(levelFor(e.runs - 1, e.above), e.below);
    EXPECT_EQ(levelFor(e.runs + 1, e.below), e.above);
    // Exactly on the edge the total belongs to no band: the level stays.
    EXPECT_EQ(levelFor(e.runs, e.below), e.below);
    EXPECT_EQ(levelFor(e.runs, e.above), e.above);
    EXPECT_EQ(levelFor(e.runs, 9), 9);
  }
  // The open ends.
  EXPECT_EQ(levelFor(0, 7), 1);
  EXPECT_EQ(levelFor(-5, 4), 1);
  EXPECT_EQ(levelFor(INT_MIN, 4), 1);
  EXPECT_EQ(levelFor(99999, 1), 15);
  EXPECT_EQ(levelFor(INT_MAX, 1), 15);
}

TEST_F(PlayerLevel, TheStartLevelCountsAnEdgeInTheLowerBand) {
  for (const Edge& e : kEdges) {
    SCOPED_TRACE(e.runs);
    EXPECT_EQ(GameManager::StartLevelForRuns(e.runs - 1), e.below);
    EXPECT_EQ(GameManager::StartLevelForRuns(e.runs), e.below);
    EXPECT_EQ(GameManager::StartLevelForRuns(e.runs + 1), e.above);
  }
  EXPECT_EQ(GameManager::StartLevelForRuns(INT_MIN), 1);
  EXPECT_EQ(GameManager::StartLevelForRuns(0), 1);
  EXPECT_EQ(GameManager::StartLevelForRuns(INT_MAX), 15);
}

}  // namespace
