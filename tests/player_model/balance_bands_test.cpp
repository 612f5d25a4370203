// The balance of whole matches, over the seeded 3-over matches the player
// model played at each difficulty (balance_matches_test.cpp, run first by
// CTest): at difficulty 0 each side scores and loses wickets as a short
// match should, the bat brings runs, run-outs are earned, the computer bowls
// a few wides, byes and leg byes happen, and the player wins about half his
// matches; at the top difficulty he wins fewer and the computer scores more.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "tests/player_model/balance.h"
#include "tests/player_model/match_figures.h"

namespace player_model {
namespace {

std::string row(const char* who, int difficulty, const SideFigures& s) {
  char buf[400];
  const double perBat = s.batContacts ? 100.0 * s.batContactsWithRuns / s.batContacts : 0;
  std::snprintf(buf, sizeof buf, "| %d | %s | %d | %d | %.1f | %.2f | %d | %.0f %% | %d of %d | %d | %d | %d |\n",
                difficulty, who, s.innings, s.balls, s.runsPerOver(), s.wicketsPerOver(), s.batContacts, perBat,
                s.runOuts, s.wickets, s.wides, s.byes, s.legByes);
  return buf;
}

std::string table(const Figures (&f)[kDifficulties]) {
  std::ostringstream t;
  t << "| difficulty | batting | innings | balls | runs an over | wickets an over | bat contacts | ...with runs "
       "| run-outs | wides | byes | leg byes |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (int d = 0; d < kDifficulties; ++d) {
    t << row("player", d, f[d].player) << row("computer", d, f[d].computer);
  }
  t << "\n| difficulty | matches | player wins |\n|---|---|---|\n";
  for (int d = 0; d < kDifficulties; ++d)
    t << "| " << d << " | " << f[d].matches << " | " << f[d].wins << " (" << (100 * f[d].wins / std::max(1, f[d].matches))
      << " %) |\n";
  return t.str();
}

// The figures of every match that got to its result; `missing` names the
// matches that left no lines.
void readFigures(Figures (&f)[kDifficulties], std::string& missing) {
  for (int d = 0; d < kDifficulties; ++d)
    for (uint32_t s = 1; s <= kSeeds; ++s) {
      const std::vector<std::string> lines = readLines(linesFile({d, s}));
      if (lines.empty()) {
        missing += " " + caseName({d, s});
        continue;
      }
      MatchLines m;
      m.read(lines);
      f[d].add(m);
    }
}

TEST(PlayerModelBands, WholeMatchesPlayAsCricketAtEachDifficulty) {
  if (linesFolder().empty()) GTEST_SKIP() << "CTest runs this after the matches (PLAYER_MODEL_LINES names their folder)";
  Figures f[kDifficulties];
  std::string missing;
  readFigures(f, missing);
  // The figures of the matches that got to their result are shown all the same.
  EXPECT_TRUE(missing.empty()) << "no lines from the matches" << missing << " (they failed or did not run)";
  // The table of docs/delivery-lab.md (its whole matches), from this run.
  std::printf("%s", table(f).c_str());

  const Figures& easy = f[0];
  for (const SideFigures* side : {&easy.player, &easy.computer}) {
    const char* who = side == &easy.player ? "the player" : "the computer";
    SCOPED_TRACE(who);
    EXPECT_GE(side->runsPerOver(), 6);
    EXPECT_LE(side->runsPerOver(), 12);
    EXPECT_GE(side->wicketsPerOver(), 0.3);
    EXPECT_LE(side->wicketsPerOver(), 1.5);
    EXPECT_GE(side->batContactsWithRuns * 4, side->batContacts) << "a quarter of the balls met by the bat bring runs";
    EXPECT_LE(side->runOuts * 5, side->wickets) << "run-outs are at most one wicket in five";
  }
  // The computer bowls to the player.
  EXPECT_GE(easy.player.wides * 100, easy.player.balls) << "wides: 1 to 6 in 100 of the computer's deliveries";
  EXPECT_LE(easy.player.wides * 100, 6 * easy.player.balls) << "wides: 1 to 6 in 100 of the computer's deliveries";
  EXPECT_GT(easy.player.byes + easy.computer.byes, 0) << "byes";
  EXPECT_GT(easy.player.legByes + easy.computer.legByes, 0) << "leg byes";
  EXPECT_GE(easy.wins * 100, 30 * easy.matches) << "the player wins 30 to 70 % at difficulty 0";
  EXPECT_LE(easy.wins * 100, 70 * easy.matches) << "the player wins 30 to 70 % at difficulty 0";
  const Figures& hard = f[kDifficulties - 1];
  EXPECT_LT(hard.wins, easy.wins) << "fewer wins at the top difficulty";
  EXPECT_GT(hard.computer.runsPerOver(), easy.computer.runsPerOver()) << "the computer scores more at the top difficulty";
}

}  // namespace
}  // namespace player_model
