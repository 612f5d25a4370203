/*
 * Checks that Loader() derives the fixture screen's offset from the size of the static groupTeams:
 * 34.12 below two groups, 0 from two up.
 */
#include <gtest/gtest.h>

#include "shell_fixture.h"

using FixtureListOffset = ShellTest;

TEST_F(FixtureListOffset, SitsLowerUntilThereAreTwoGroups) {
  struct Case {
    int groups;
    float yPos;
  };
  for (const Case c : {Case{0, 34.12f}, Case{1, 34.12f}, Case{2, 0.f}, Case{3, 0.f}}) {
    SCOPED_TRACE(c.groups);
    GameManager::groupTeams.clear();
    for (int g = 0; g < c.groups; ++g) GameManager::groupTeams[g] = {"team"};
    // Neither expected offset, so an untouched field fails.
    gm->T20_FIXTURE_SCREEN_YPos = -1;
    gm->Loader();
    EXPECT_FLOAT_EQ(gm->T20_FIXTURE_SCREEN_YPos, c.yPos);
  }
  GameManager::groupTeams.clear();
}
