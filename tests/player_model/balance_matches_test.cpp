// One seeded 3-over quick match, played by the player model from a fresh
// profile at a difficulty, from the main menu to its result: it must get
// there, both sides batting, with every run and ball on the card one its
// balls' lines tell; its lines (each delivery's and the decision) are kept
// for the balance (balance_bands_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "tests/player_model/balance.h"
#include "tests/player_model/match_figures.h"
#include "tests/player_model/session.h"

namespace player_model {
namespace {

constexpr double kMatchBound = 3000;  // seconds of play for a whole 3-over match

class PlayerModelMatch : public Session, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(PlayerModelMatch, PlaysAQuickMatchToItsResult) {
  const MatchCase c = GetParam();
  const std::string folder = linesFolder();
  if (!folder.empty()) {
    std::filesystem::create_directories(folder);
    std::filesystem::remove(linesFile(c));
  }
  SCOPED_TRACE("seed " + std::to_string(c.seed()));
  eng::Random::seed(c.seed());
  // The same person on the same seed at every difficulty (and broken or
  // not), so the figures of two difficulties differ by the difficulty more
  // than by the luck of the draw.
  PlayerModel model(c.seed() * 7919u, styleOf(c));
  ASSERT_TRUE(bootTo(model, c.difficulty)) << where();
  std::string stuck;
  const bool over = playMatch(model, kMatchBound, stuck);
  const std::vector<std::string> lines = matchLines();
  ASSERT_TRUE(over) << stuck;
  MatchLines m;
  m.read(lines);
  EXPECT_TRUE(m.decided) << "no \"Match decision:\" line";
  EXPECT_EQ(c.difficulty, eng::Prefs::getInt("DifficultyIndex")) << "the match was played at another difficulty";
  Figures f;
  f.add(m);
  EXPECT_GT(f.player.balls, 0) << "the player batted";
  EXPECT_GT(f.computer.balls, 0) << "the computer batted";
  // The wide guideline stands only where wides are called, for the striker
  // in, at the umpire's line; every wide is called at it; and every bye came
  // off a ball that passed the keeper wide of his dive.
  std::string faults;
  for (const std::string& f : watch_.faults()) faults += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << watch_.releases() << " balls, " << watch_.wides() << " wides, " << watch_.byes()
                              << " byes:" << faults;
  if (const GameManager* shell = GameManager::SharedInstance()) {
    EXPECT_EQ(cardAgainstLines(m, scoresAtReleases(), shell->PlayerTeam, shell->OpponentTeam), "")
        << "the card against the balls' lines";
  }
  if (!folder.empty()) {
    ASSERT_TRUE(writeLines(linesFile(c), lines)) << linesFile(c);
  }
}

std::vector<MatchCase> allCases() {
  std::vector<MatchCase> out;
  for (int d = 0; d < kDifficulties; ++d)
    for (uint32_t s = 1; s <= kSeeds; ++s) out.push_back({d, s});
  for (int d = 0; d < kDifficulties; ++d)
    for (uint32_t s = 1; s <= kSeeds; ++s) out.push_back({d, s, Batter::RandomStroke});
  return out;
}

}  // namespace

void PrintTo(const MatchCase& c, std::ostream* os) { *os << caseName(c); }

INSTANTIATE_TEST_SUITE_P(Seeds, PlayerModelMatch, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<MatchCase>& info) { return caseName(info.param); });

}  // namespace player_model
