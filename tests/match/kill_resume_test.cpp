// A match killed at a random ball and started again: the resumed match shows
// the score, overs, wickets, the open over and the batsmen of the last save,
// nothing lost and nothing counted twice.
#include <memory>

#include "field/bowler_script.h"
#include "framework/game_states.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"
#include "shell/player_details.h"
#include "shell/resume_screens.h"
#include "tests/match/match_fixture.h"

using B = BALL_TYPE;
using S = INGAME_STATES;
using eng::Prefs;

namespace {

struct Score {
  int runs, wickets, overs, goodBalls, extras;
  std::vector<BALL_TYPE> open;
  int batsman, runner;
};

Score scoreOf(const InGamecontroller& m, const GameManager& gm) {
  return {m.CurrentMatchRuns, m.WicketCount, m.NoOfOversDone, m.goodBallCnt, m.TotalGameExtras, m.BallsTypeList,
          gm.BatsManIndex, gm.RunnerIndex};
}

}  // namespace

class KillAndResume : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Prefs::setInt("QisBattingOnly", 1);
    Prefs::setInt("QisPlayerBatting", 1);
    Prefs::setInt("QTotalOversToPlay", 5);
    Prefs::setInt("QTargetRuns", 200);
    Prefs::setInt("QBetValue", 50);  // the launch's stake, and its copy
    Prefs::setInt("QBetValueSET", 50);
    shell->PlayerTeam = MatchLaunch(*shell).GetTeamInfo(0);
    shell->OpponentTeam = MatchLaunch(*shell).GetTeamInfo(1);
    match->setEnabled(false);
    match->isBattingOnly = true;
    match->isPlayerBatting = true;
    match->TotalOversToPlay = 5;
    match->TargetRuns = 200;
    bowler = eng::GameObject::create("Bowler")->addComponent<BowlerScript>();
    bowler->BowlerObject = shell->OpponentTeam[0];
  }

  // One delivery as the actors play it: the tap at the gate, the release,
  // the runs, the umpire, the return to the pitch.
  void playBall(int k) {
    match->startBall(true);
    match->setCurrentInGameStateTo(S::START_BOWLING);
    const bool wide = k % 5 == 3;
    match->NoOfBallsThrown += 1;
    match->BallsTypeList.push_back(wide ? B::WIDE_BALL : B::GOOD_BALL);
    match->setCurrentInGameStateTo(S::READY_TO_PLAY);
    if (wide) {
      match->CurrentMatchRuns += 1;
      match->TotalGameExtras += 1;
    } else {
      match->CurrentMatchRuns += k % 3;
    }
    if (k % 7 == 6) match->WicketCount += 1;
    if (k % 2 == 1) std::swap(shell->BatsManIndex, shell->RunnerIndex);
    match->setCurrentInGameStateTo(S::UMPIRE_DECISION);
    match->setCurrentInGameStateTo(S::BOWLER_RETURN_BACK);
    match->UpdateState();  // a GUI pass: the store is flushed
  }

  BowlerScript* bowler = nullptr;
};

TEST_F(KillAndResume, AtARandomBallTheResumedMatchShowsTheLastSave) {
  for (uint32_t seed : {3u, 17u, 29u}) {
    SCOPED_TRACE(seed);
    eng::Random::seed(seed);
    const int balls = eng::Random::range(1, 20);
    match->setCurrentInGameStateTo(S::SHOW_PITCH);
    match->UpdateState();
    for (int k = 0; k < balls; ++k) playBall(k);
    // The next ball is started (the tap saves the match) and is in the air
    // when the game is killed: it is not counted, nor anything before lost.
    match->startBall(true);
    const Score before = scoreOf(*match, *shell);
    match->setCurrentInGameStateTo(S::START_BOWLING);
    match->BallsTypeList.push_back(B::GOOD_BALL);
    match->NoOfBallsThrown += 1;
    match->CurrentMatchRuns += 4;
    match->UpdateState();

    // Killed: no hook runs on the way out (the controller's destroy snapshot
    // is kept from running), and only what the store has saved survives.
    InGamecontroller::_instance.reset();
    ASSERT_FALSE(eng::prefs().hasUnsavedChanges());
    restart();
    shell = bootShell();
    shell->DataPrefix = "Q";
    Prefs::setString("DataPrefix", "Q");
    ASSERT_TRUE(ResumeScreens(*shell).GetData()) << "the saved match reads back";
    auto* resumed = eng::GameObject::create("InGamecontroller")->addComponent<InGamecontroller>();
    resumed->setEnabled(false);
    resumed->DataPrefix = "Q";
    resumed->resumeStart("Q");
    const Score after = scoreOf(*resumed, *shell);
    EXPECT_EQ(after.runs, before.runs);
    EXPECT_EQ(after.wickets, before.wickets);
    EXPECT_EQ(after.overs, before.overs);
    EXPECT_EQ(after.goodBalls, before.goodBalls);
    EXPECT_EQ(after.extras, before.extras);
    EXPECT_EQ(after.open, before.open);
    EXPECT_EQ(after.batsman, before.batsman);
    EXPECT_EQ(after.runner, before.runner);
    // Back at the pitch, or at the bowler chooser when an over had just closed.
    EXPECT_TRUE(resumed->currentState == S::SHOW_PITCH || GameStates::currentState == GAME_STATE::BOWLER_SELECT_SCREEN)
        << toString(resumed->currentState);
    // Resumed at the pitch again: the next save counts nothing twice.
    resumed->SaveIngameMatchPrefs();
    EXPECT_EQ(Prefs::getInt("QNoOfOversDoneSET"), before.overs);
    EXPECT_EQ(Prefs::getInt("QCurrentMatchRunsSET"), before.runs);

    // The next round starts a fresh match on the same folder.
    eng::destroyImmediate(&resumed->gameObject());
    restart();
    shell = bootShell();
    shell->DataPrefix = "Q";
    shell->PlayerTeam = MatchLaunch(*shell).GetTeamInfo(0);
    shell->OpponentTeam = MatchLaunch(*shell).GetTeamInfo(1);
    Prefs::setString("DataPrefix", "Q");
    match = newMatch();
    match->setEnabled(false);
    match->isBattingOnly = true;
    match->isPlayerBatting = true;
    match->TotalOversToPlay = 5;
    match->TargetRuns = 200;
    bowler = eng::GameObject::create("Bowler")->addComponent<BowlerScript>();
    bowler->BowlerObject = shell->OpponentTeam[0];
  }
}
