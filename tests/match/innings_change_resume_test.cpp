// A bat-and-bowl match killed around the change of innings: what the store
// holds at the kill, and the match resumed from it. The first innings keeps
// its score, its wickets and its last ball; the second innings is batted by
// the other side, chasing that score plus one.
#include "field/bowler_script.h"
#include "framework/game_states.h"
#include "platform/prefs/prefs_store.h"
#include "tests/match/match_fixture.h"

using B = BALL_TYPE;
using S = INGAME_STATES;
using eng::Prefs;

namespace {

// Where the game is killed.
enum class KillAt {
  InningsEndScreen,    // the first innings over, its screen waiting for a tap
  AfterContinue,       // the screen's continue taken, the choosers up
  SecondInningsPitch,  // the second innings at its first ball
};

const char* name(KillAt at) {
  switch (at) {
    case KillAt::InningsEndScreen: return "InningsEndScreen";
    case KillAt::AfterContinue: return "AfterContinue";
    case KillAt::SecondInningsPitch: return "SecondInningsPitch";
  }
  return "?";
}

}  // namespace

class InningsChangeResume : public MatchTest, public ::testing::WithParamInterface<KillAt> {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    // One over each; the player bowls first.
    Prefs::setInt("QisBattingBowling", 1);
    Prefs::setInt("QisPlayerBatting", 0);
    Prefs::setInt("QTotalOversToPlay", 1);
    shell->PlayerTeam = shell->GetTeamInfo(0);
    shell->OpponentTeam = shell->GetTeamInfo(1);
    match->setEnabled(false);
    match->isBattingBowling = true;
    match->isPlayerBatting = false;
    match->TotalOversToPlay = 1;
    bowler = eng::GameObject::create("Bowler")->addComponent<BowlerScript>();
    bowler->BowlerObject = shell->PlayerTeam[0];
  }

  // One good ball as the actors play it, from the tap to the return to the
  // pitch; `pass` is the match's GUI pass after it (none once the innings is
  // over: the innings-end screen runs in its place).
  void playBall(int runs, bool wicket, bool pass) {
    match->startBall(true);
    match->setCurrentInGameStateTo(S::START_BOWLING);
    match->NoOfBallsThrown += 1;
    match->BallsTypeList.push_back(B::GOOD_BALL);
    match->setCurrentInGameStateTo(S::READY_TO_PLAY);
    match->CurrentMatchRuns += runs;
    if (wicket) match->WicketCount += 1;
    match->setCurrentInGameStateTo(S::UMPIRE_DECISION);
    match->setCurrentInGameStateTo(S::BOWLER_RETURN_BACK);
    if (pass) match->UpdateState();
  }

  // The game started again on the same folder, the saved match taken up.
  InGamecontroller* resume() {
    InGamecontroller::_instance.reset();
    restart();
    shell = bootShell();
    shell->DataPrefix = "Q";
    Prefs::setString("DataPrefix", "Q");
    EXPECT_TRUE(shell->GetData());
    auto* resumed = eng::GameObject::create("InGamecontroller")->addComponent<InGamecontroller>();
    resumed->setEnabled(false);
    resumed->DataPrefix = "Q";
    bowler = eng::GameObject::create("Bowler")->addComponent<BowlerScript>();
    bowler->BowlerObject = shell->OpponentTeam[0];
    resumed->resumeStart("Q");
    return resumed;
  }

  BowlerScript* bowler = nullptr;
};

TEST_P(InningsChangeResume, TheFirstInningsStandsAndTheOtherSideChasesIt) {
  const KillAt at = GetParam();
  match->setCurrentInGameStateTo(S::SHOW_PITCH);
  match->UpdateState();
  const int runs[6] = {1, 0, 4, 0, 2, 6};
  for (int k = 0; k < 6; ++k) playBall(runs[k], k == 1, k < 5);
  // The over and the innings are over: the screen between the innings is up.
  ASSERT_EQ(GameStates::currentState, GAME_STATE::INNINGS_END);
  ASSERT_EQ(match->NoOfOversDone, 1);
  const int firstRuns = 13;
  ASSERT_EQ(match->CurrentMatchRuns, firstRuns);
  step(3);  // the innings-end screen's passes

  if (at != KillAt::InningsEndScreen) {
    match->SetInningEndVariables();
    Prefs::save();  // a chooser's own save
  }
  if (at == KillAt::SecondInningsPitch) {
    match->setCurrentInGameStateTo(S::SHOW_PITCH);
    match->UpdateState();
  }

  // Killed: what is on the disk is what the next start finds (read first:
  // the restart below saves what memory holds).
  eng::PrefsStore disk;
  ASSERT_TRUE(disk.open(storePath()));
  const bool second = at == KillAt::SecondInningsPitch;
  EXPECT_EQ(disk.getInt("QinningChange"), second ? 1 : 0);
  EXPECT_EQ(disk.getInt("QNoOfOversDoneSET"), second ? 0 : 1);
  EXPECT_EQ(disk.getInt("QCurrentMatchRunsSET"), second ? 0 : firstRuns);
  EXPECT_EQ(disk.getInt("QWicketCountSET"), second ? 0 : 1);
  EXPECT_EQ(disk.getInt("QisPlayerBattingSET"), second ? 1 : 0);
  if (second) {
    EXPECT_EQ(disk.getInt("QTargetRunsSET"), firstRuns + 1);
  }
  disk.close();

  InGamecontroller* resumed = resume();
  if (!second) {
    // Back on the innings-end screen with the first innings as it ended; its
    // continue starts the chase.
    EXPECT_EQ(resumed->currentState, S::INNING_END) << toString(resumed->currentState);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INNINGS_END);
    EXPECT_FALSE(resumed->inningChange);
    EXPECT_EQ(resumed->CurrentMatchRuns, firstRuns);
    EXPECT_EQ(resumed->WicketCount, 1);
    EXPECT_EQ(resumed->NoOfOversDone, 1);
    resumed->SetInningEndVariables();
  }
  EXPECT_TRUE(resumed->inningChange);
  EXPECT_TRUE(resumed->isPlayerBatting);
  EXPECT_EQ(Prefs::getInt("QisPlayerBatting"), 1);
  EXPECT_EQ(resumed->TargetRuns, firstRuns + 1);
  EXPECT_EQ(resumed->CurrentMatchRuns, 0);
  EXPECT_EQ(resumed->WicketCount, 0);
  EXPECT_EQ(resumed->NoOfOversDone, 0);
  EXPECT_TRUE(resumed->BallsTypeList.empty());
}

INSTANTIATE_TEST_SUITE_P(KillPoints, InningsChangeResume,
                         ::testing::Values(KillAt::InningsEndScreen, KillAt::AfterContinue, KillAt::SecondInningsPitch),
                         [](const ::testing::TestParamInfo<KillAt>& info) { return std::string(name(info.param)); });
