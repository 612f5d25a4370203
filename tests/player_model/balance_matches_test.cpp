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

class PlayerModelMatch : public Session, public ::testing::WithParamInterface<MatchCase> {
 protected:
  // The game's lines of the match, then one line a release (the ball's line
  // off the pitch) and one a stroke of the player's (its lead, as he saw it,
  // and whether it met the ball: the delivery line of the release before it).
  std::vector<std::string> withReleasesAndStrokes(std::vector<std::string> lines, const MatchLines& m,
                                                  const PlayerModel& model) const {
    const std::vector<Release>& all = releases();
    for (const Release& r : all) lines.push_back(releaseLine(r.lineAtStumps));
    if (all.size() != m.deliveries.size()) return lines;
    for (const StrokeTry& t : model.strokes()) {
      if (t.stroke < 0 || t.arrivedAt < 0) continue;
      size_t ball = all.size();
      for (size_t i = 0; i < all.size() && all[i].at <= t.strokeAt; ++i) ball = i;
      if (ball == all.size() || !all[ball].playerBats) continue;
      lines.push_back(strokeLine({t.arrivedAt - t.strokeAt, m.deliveries[ball].contact == "bat"}));
    }
    return lines;
  }
};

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
    EXPECT_EQ(cardAgainstLines(m, releases(), shell->PlayerTeam, shell->OpponentTeam), "")
        << "the card against the balls' lines";
  }
  if (!folder.empty()) {
    ASSERT_TRUE(writeLines(linesFile(c), withReleasesAndStrokes(lines, m, model))) << linesFile(c);
  }
}

std::vector<MatchCase> allCases() {
  std::vector<MatchCase> out;
  for (int d = 0; d < kDifficulties; ++d)
    for (uint32_t s = 1; s <= kSeeds; ++s) out.push_back({d, s});
  for (Batter who : {Batter::RandomStroke, Batter::Person})
    for (int d = 0; d < kDifficulties; ++d)
      for (uint32_t s = 1; s <= kSeeds; ++s) out.push_back({d, s, who});
  return out;
}

}  // namespace

void PrintTo(const MatchCase& c, std::ostream* os) { *os << caseName(c); }

INSTANTIATE_TEST_SUITE_P(Seeds, PlayerModelMatch, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<MatchCase>& info) { return caseName(info.param); });

}  // namespace player_model
