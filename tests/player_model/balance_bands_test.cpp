// The balance of whole matches, over the seeded 3-over matches the player
// model played at each difficulty (balance_matches_test.cpp, run first by
// CTest): at difficulty 0 each side scores and loses wickets as a short
// match should, the bat brings runs, run-outs are earned, the computer bowls
// a few wides, leg byes happen and byes are rare, and the player wins about
// half his matches; the harder the difficulty, the fewer he wins and the more the
// computer scores; a batsman who swipes at random does worse than he. And
// a person's matches, apart, as T20 plays.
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
  std::snprintf(buf, sizeof buf,
                "| %d | %s | %d | %d | %.1f | %.2f | %.1f | %d | %d | %.0f %% | %d | %.0f %% | %d of %d | %d | %d | %d | %d |\n",
                difficulty, who, s.innings, s.balls, s.runsPerOver(), s.wicketsPerOver(), s.ballsPerWicket(), s.fours,
                s.sixes, 100 * s.dotShare(), s.batContacts, perBat, s.runOuts, s.wickets, s.wides, s.noBalls, s.byes,
                s.legByes);
  return buf;
}

using Sets = Figures[3][kDifficulties];  // by Batter: timed, random swiper, person

std::string table(const Sets& f) {
  std::ostringstream t;
  t << "| difficulty | batting | innings | balls | runs an over | wickets an over | balls a wicket | fours | sixes "
       "| dots | bat contacts | ...with runs | run-outs | wides | no-balls | byes | leg byes |\n"
       "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  static constexpr const char* kWho[3][2] = {
      {"player", "computer"}, {"random swiper", "computer to him"}, {"person", "computer to the person"}};
  for (int who = 0; who < 3; ++who)
    for (int d = 0; d < kDifficulties; ++d)
      t << row(kWho[who][0], d, f[who][d].player) << row(kWho[who][1], d, f[who][d].computer);
  t << "\n| difficulty | matches | player wins | with byes | with leg byes |\n|---|---|---|---|---|\n";
  auto winsRow = [&t](const std::string& d, const Figures& g) {
    t << "| " << d << " | " << g.matches << " | " << g.wins << " (" << (100 * g.wins / std::max(1, g.matches))
      << " %) | " << g.matchesWithByes << " | " << g.matchesWithLegByes << " |\n";
  };
  static constexpr const char* kSet[3] = {"", ", random swiper", ", person"};
  for (int who = 0; who < 3; ++who)
    for (int d = 0; d < kDifficulties; ++d) winsRow(std::to_string(d) + kSet[who], f[who][d]);
  // The person's strokes by lead, and the computer's sixes off his good-length balls on the stumps.
  t << "\n| difficulty | person's strokes ended 0.1 to 0.4 s before the ball | met |";
  for (int b = 0; b < StrokeFigures::kBands; ++b) t << ' ' << b * StrokeFigures::kBand << " s |";
  t << " good-length balls on the stumps | hit for six |\n";
  for (int d = 0; d < kDifficulties; ++d) {
    const Figures& g = f[2][d];
    t << "| " << d << " | " << g.strokes.inSpread << " | " << g.strokes.metInSpread << " |";
    for (int b = 0; b < StrokeFigures::kBands; ++b) t << ' ' << g.strokes.met[b] << " of " << g.strokes.strokes[b] << " |";
    t << ' ' << g.computer.goodOnStumps << " | " << g.computer.goodOnStumpsSixes << " |\n";
  }
  return t.str();
}

// The figures of every match that got to its result; `missing` names the
// matches that left no lines.
void readFigures(Sets& f, std::string& missing) {
  for (uint32_t s = 1; s <= kSeeds; ++s)
    for (int d = 0; d < kDifficulties; ++d)
      for (Batter who : {Batter::Timed, Batter::RandomStroke, Batter::Person}) {
        const MatchCase c{d, s, who};
        const std::vector<std::string> lines = readLines(linesFile(c));
        if (lines.empty()) {
          missing += " " + caseName(c);
          continue;
        }
        MatchLines m;
        m.read(lines);
        f[static_cast<int>(who)][d].add(m);
      }
}

TEST(PlayerModelBands, WholeMatchesPlayAsCricketAtEachDifficulty) {
  if (linesFolder().empty()) GTEST_SKIP() << "CTest runs this after the matches (PLAYER_MODEL_LINES names their folder)";
  Sets sets;
  std::string missing;
  readFigures(sets, missing);
  const Figures(&f)[kDifficulties] = sets[0];
  const Figures(&random)[kDifficulties] = sets[1];
  // The figures of the matches that got to their result are shown all the same.
  EXPECT_TRUE(missing.empty()) << "no lines from the matches" << missing << " (they failed or did not run)";
  // The table of docs/delivery-lab.md (its whole matches), from this run.
  std::printf("seeds %u to %u\n%s", seedBase(), seedBase() + kSeeds - 1, table(sets).c_str());

  const Figures& easy = f[0];
  for (const SideFigures* side : {&easy.player, &easy.computer}) {
    const char* who = side == &easy.player ? "the player" : "the computer";
    SCOPED_TRACE(who);
    EXPECT_GE(side->runsPerOver(), 6);
    EXPECT_LE(side->runsPerOver(), 12);
    // A wicket at least every 24 balls, as T20 gives them.
    EXPECT_GE(side->wicketsPerOver(), 0.25);
    EXPECT_LE(side->wicketsPerOver(), 1.5);
    EXPECT_GE(side->batContactsWithRuns * 4, side->batContacts) << "a quarter of the balls met by the bat bring runs";
    EXPECT_LE(side->runOuts * 5, side->wickets) << "run-outs are at most one wicket in five";
  }
  // Over every match of the timed player, both sides (the computer, who
  // runs by its own calls, is seldom run out).
  int wickets = 0, runOuts = 0;
  for (const Figures& d : f)
    for (const SideFigures* side : {&d.player, &d.computer}) {
      wickets += side->wickets;
      runOuts += side->runOuts;
    }
  EXPECT_GE(runOuts * 40, wickets) << "run-outs are at least one wicket in forty";
  // The computer bowls to the player.
  EXPECT_GE(easy.player.wides * 100, easy.player.balls) << "wides: 1 to 6 in 100 of the computer's deliveries";
  EXPECT_LE(easy.player.wides * 100, 6 * easy.player.balls) << "wides: 1 to 6 in 100 of the computer's deliveries";
  // Byes are rare: cricket gives them in about one 3-over match in six, off
  // the keeper's fumbles, and this keeper takes every ball within his
  // reach; each match checks that its byes passed him wide of his dive.
  EXPECT_LE(easy.matchesWithByes * 4, easy.matches) << "byes in at most one match in four";
  EXPECT_GE(easy.matchesWithLegByes * 4, easy.matches) << "leg byes in at least one match in four";
  EXPECT_GE(easy.wins * 100, 30 * easy.matches) << "the player wins 30 to 70 % at difficulty 0";
  EXPECT_LE(easy.wins * 100, 70 * easy.matches) << "the player wins 30 to 70 % at difficulty 0";

  // The harder, the fewer wins and the more the computer scores; difficulty 1 between 0 and 2.
  const Figures& mid = f[1];
  const Figures& hard = f[kDifficulties - 1];
  EXPECT_LT(hard.wins, easy.wins) << "fewer wins at the top difficulty";
  EXPECT_GT(hard.computer.runsPerOver(), easy.computer.runsPerOver()) << "the computer scores more at the top difficulty";
  EXPECT_LE(mid.wins, easy.wins) << "difficulty 1: no more wins than at 0";
  EXPECT_GE(mid.wins, hard.wins) << "difficulty 1: no fewer wins than at 2";
  EXPECT_GE(mid.computer.runsPerOver(), easy.computer.runsPerOver()) << "difficulty 1: the computer scores no less than at 0";
  EXPECT_LE(mid.computer.runsPerOver(), hard.computer.runsPerOver()) << "difficulty 1: the computer scores no more than at 2";

  // A stroke at random, whatever the ball, scores less and wins less than
  // his own batting, over the same seeds at every difficulty.
  int runs = 0, randomRuns = 0, balls = 0, randomBalls = 0, wins = 0, randomWins = 0;
  for (int d = 0; d < kDifficulties; ++d) {
    runs += f[d].player.runs;
    balls += f[d].player.legalBalls;
    wins += f[d].wins;
    randomRuns += random[d].player.runs;
    randomBalls += random[d].player.legalBalls;
    randomWins += random[d].wins;
  }
  EXPECT_LT(randomRuns * balls, runs * randomBalls) << "the random swiper scores less an over";
  EXPECT_LT(randomWins, wins) << "the random swiper wins fewer matches";
}

// A person at the lowest difficulty, bowling and timing his strokes as
// people do in the window, meets T20's balance: the computer makes 6 to 9
// an over off his bowling, fours at least as often as sixes and seldom a
// six off a good-length ball on the stumps, and loses a wicket every 12 to
// 24 balls; nine in ten of his strokes ended 0.1 to 0.4 s before the ball
// meet it, he makes 6 to 9 an over, and wins a third to two thirds of his
// matches. The harder difficulties keep their order.
TEST(PlayerModelBands, APersonPlaysAsT20AtTheLowestDifficulty) {
  if (linesFolder().empty()) GTEST_SKIP() << "CTest runs this after the matches (PLAYER_MODEL_LINES names their folder)";
  Sets sets;
  std::string missing;
  readFigures(sets, missing);
  EXPECT_TRUE(missing.empty()) << "no lines from the matches" << missing;
  const Figures(&person)[kDifficulties] = sets[static_cast<int>(Batter::Person)];
  const SideFigures& computer = person[0].computer;
  EXPECT_GE(computer.runsPerOver(), 6) << "the computer's runs an over off the person";
  EXPECT_LE(computer.runsPerOver(), 9) << "the computer's runs an over off the person";
  EXPECT_GE(computer.fours, computer.sixes) << "fours at least as often as sixes";
  EXPECT_LE(computer.goodOnStumpsSixes * 20, computer.goodOnStumps)
      << computer.goodOnStumpsSixes << " sixes off " << computer.goodOnStumps << " good-length balls on the stumps";
  EXPECT_GE(computer.ballsPerWicket(), 12) << "a wicket every 12 to 24 balls";
  EXPECT_LE(computer.ballsPerWicket(), 24) << "a wicket every 12 to 24 balls";

  const StrokeFigures& strokes = person[0].strokes;
  EXPECT_GE(strokes.metInSpread * 10, strokes.inSpread * 9)
      << strokes.metInSpread << " of his " << strokes.inSpread << " strokes ended 0.1 to 0.4 s before the ball met it";
  EXPECT_GE(person[0].player.runsPerOver(), 6) << "the person's runs an over";
  EXPECT_LE(person[0].player.runsPerOver(), 9) << "the person's runs an over";
  EXPECT_GE(person[0].wins * 3, person[0].matches) << "the person wins a third to two thirds at difficulty 0";
  EXPECT_LE(person[0].wins * 3, person[0].matches * 2) << "the person wins a third to two thirds at difficulty 0";

  const Figures& hard = person[kDifficulties - 1];
  EXPECT_LT(hard.wins, person[0].wins) << "fewer wins at the top difficulty";
  EXPECT_LE(person[1].wins, person[0].wins) << "difficulty 1: no more wins than at 0";
  EXPECT_GE(person[1].wins, hard.wins) << "difficulty 1: no fewer wins than at 2";
  EXPECT_GE(person[1].computer.runsPerOver(), computer.runsPerOver()) << "the computer scores no less at 1 than at 0";
  EXPECT_GT(hard.computer.runsPerOver(), person[1].computer.runsPerOver()) << "the computer scores more at 2 than at 1";
}

}  // namespace
}  // namespace player_model
