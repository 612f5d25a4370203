// Whatever moment a kill falls on, the saved match it leaves is one the
// resume takes: every commit of a whole match played by the player model,
// while the match is offered, holds both squads' records and passes the
// saved-match check.
#include <gtest/gtest.h>

#include <string>

#include "match/in_gamecontroller.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/saved_match_check.h"
#include "tests/player_model/session.h"

namespace player_model {
namespace {

class SavedMatchCommits : public Session, public ::testing::WithParamInterface<int> {};

// What the resume would refuse in the store as it stands ("" when nothing).
std::string refusal(const GameManager& gm, const std::string& P) {
  if (eng::Prefs::getInt(P + "isShowGameSaveDataPopup") != 1 || eng::Prefs::getInt(P + "FistSaveData") != 1) return "";
  const int squad = static_cast<int>(gm.PlayerTeam.size());
  for (const char* word : {"player", "opponent"})
    for (int i = 0; i < squad; ++i)
      if (!eng::Prefs::hasKey(P + word + std::to_string(i))) return P + word + std::to_string(i) + " missing";
  return savedMatchProblem(gm, P, squad);
}

TEST_P(SavedMatchCommits, EveryCommitOfAWholeMatchIsResumable) {
  const int seed = GetParam();
  eng::Random::seed(seed);
  Style style;
  style.batFirst = seed % 2 == 0;
  PlayerModel model(seed, style);
  ASSERT_TRUE(bootTo(model, 0)) << where();
  // The session keeps the profile in memory; this test needs its commits.
  ASSERT_TRUE(eng::prefs().open(storePath()));
  int commits = 0;
  std::string first;
  eng::prefs().setCommitHook([&](const std::vector<std::string>&) {
    ++commits;
    const GameManager* gm = GameManager::SharedInstance();
    if (!first.empty() || !gm || gm->PlayerTeam.empty()) return;
    const std::string problem = refusal(*gm, "Q");
    if (problem.empty()) return;
    const InGamecontroller* m = InGamecontroller::SharedInstance();
    first = "commit " + std::to_string(commits) + ": " + problem + " at " + where() +
            (m ? std::string(", balls thrown ") + std::to_string(m->NoOfBallsThrown) : std::string());
  });
  std::string stuck;
  const bool played = playMatch(model, 3000, stuck);
  eng::prefs().setCommitHook(nullptr);
  ASSERT_TRUE(played) << stuck;
  EXPECT_GT(commits, 20);
  EXPECT_EQ(first, "") << "a kill there leaves a saved match the resume refuses";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SavedMatchCommits, ::testing::Range(1, 13));

}  // namespace
}  // namespace player_model
