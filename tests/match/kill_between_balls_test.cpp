// A bat-and-bowl match killed between two balls (on the innings-end screen,
// on a chooser): what the store holds at the kill, and the match resumed
// from it. The ball just played counts once, a dismissed batsman stays out,
// and the second innings is batted by the other side, chasing the first
// innings' score plus one.
#include "field/bowler_script.h"
#include "framework/game_states.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"
#include "shell/player_details.h"
#include "shell/resume_screens.h"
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
void PrintTo(KillAt at, std::ostream* os) { *os << name(at); }

}  // namespace

class KilledBetweenBalls : public MatchTest {
 protected:
  // A bat-and-bowl match of `overs` overs an innings, in its first innings.
  void startMatch(bool playerBats, int overs) {
    Prefs::setInt("QisBattingBowling", 1);
    Prefs::setInt("QisPlayerBatting", playerBats ? 1 : 0);
    Prefs::setInt("QTotalOversToPlay", overs);
    Prefs::setInt("QBetValue", 50);  // the launch's stake, its copy and its offer
    Prefs::setInt("QBetValueSET", 50);
    Prefs::setInt("QisShowGameSaveDataPopup", 1);
    Prefs::setInt("QFistSaveData", 1);
    shell->PlayerTeam = MatchLaunch(*shell).GetTeamInfo(0);
    shell->OpponentTeam = MatchLaunch(*shell).GetTeamInfo(1);
    match->setEnabled(false);
    match->isBattingBowling = true;
    match->isPlayerBatting = playerBats;
    match->TotalOversToPlay = overs;
    bowler = eng::GameObject::create("Bowler")->addComponent<BowlerScript>();
    bowler->BowlerObject = (playerBats ? shell->OpponentTeam : shell->PlayerTeam)[0];
    match->setCurrentInGameStateTo(S::SHOW_PITCH);
    match->UpdateState();
  }

  // One good ball as the actors play it, from the tap to the return to the
  // pitch, or for a wicket to the chooser of the next batsman; `pass` is the
  // match's GUI pass after it (none once the innings is over: the
  // innings-end screen runs in its place).
  void playBall(int runs, bool wicket, bool pass) {
    match->startBall(true);
    match->setCurrentInGameStateTo(S::START_BOWLING);
    match->NoOfBallsThrown += 1;
    match->BallsTypeList.push_back(B::GOOD_BALL);
    match->setCurrentInGameStateTo(S::READY_TO_PLAY);
    match->CurrentMatchRuns += runs;
    match->setCurrentInGameStateTo(S::UMPIRE_DECISION);
    if (!wicket) {
      match->setCurrentInGameStateTo(S::BOWLER_RETURN_BACK);
      if (pass) match->UpdateState();
      return;
    }
    // Bowled: the striker's card marked, the umpire's decision saves the
    // match, a pass, then the chooser.
    Squad& batting = match->isPlayerBatting ? shell->PlayerTeam : shell->OpponentTeam;
    batting[static_cast<size_t>(shell->BatsManIndex)]->isOut = true;
    batting[static_cast<size_t>(shell->BatsManIndex)]->outStatus = "Bowled";
    match->WicketCount += 1;
    match->SaveIngameMatchPrefs();
    if (pass) match->UpdateState();
    GameStates::SetCurrent_State_TO(GAME_STATE::BATSMAN_SELECT_SCREEN);
  }

  // The game started again on the same folder, the saved match taken up.
  InGamecontroller* resume() {
    InGamecontroller::_instance.reset();
    restart();
    shell = bootShell();
    shell->DataPrefix = "Q";
    Prefs::setString("DataPrefix", "Q");
    EXPECT_TRUE(ResumeScreens(*shell).GetData());
    auto* resumed = eng::GameObject::create("InGamecontroller")->addComponent<InGamecontroller>();
    resumed->setEnabled(false);
    resumed->DataPrefix = "Q";
    bowler = eng::GameObject::create("Bowler")->addComponent<BowlerScript>();
    bowler->BowlerObject = (Prefs::getInt("QisPlayerBatting") ? shell->OpponentTeam : shell->PlayerTeam)[0];
    resumed->resumeStart("Q");
    return resumed;
  }

  BowlerScript* bowler = nullptr;
};

class InningsChangeResume : public KilledBetweenBalls, public ::testing::WithParamInterface<KillAt> {};

TEST_P(InningsChangeResume, TheFirstInningsStandsAndTheOtherSideChasesIt) {
  const KillAt at = GetParam();
  startMatch(false, 1);  // one over each; the player bowls first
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

// A batsman out, the game killed on the chooser of the next one: the resume
// brings the chooser back, with the dismissal on the card, whichever side bats.
TEST_F(KilledBetweenBalls, ADismissedBatsmanStaysOut) {
  for (bool playerBats : {true, false}) {
    SCOPED_TRACE(playerBats ? "the player bats" : "the opponent bats");
    startMatch(playerBats, 2);
    Squad& batting = playerBats ? shell->PlayerTeam : shell->OpponentTeam;
    shell->BatsManIndex = 0;
    shell->RunnerIndex = 1;
    batting[0]->isAvailable = batting[1]->isAvailable = false;
    playBall(2, false, true);
    playBall(0, true, true);

    eng::PrefsStore disk;
    ASSERT_TRUE(disk.open(storePath()));
    EXPECT_EQ(disk.getInt("QWicketCountSET"), 1);
    const auto card = PlayerDetailsRecord::Parse(disk.getString(playerBats ? "Qplayer0" : "Qopponent0"));
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isOut);
    EXPECT_EQ(card->outStatus, "Bowled");
    disk.close();

    InGamecontroller* resumed = resume();
    EXPECT_EQ(resumed->WicketCount, 1);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::BATSMAN_SELECT_SCREEN) << toString(GameStates::currentState);
    const Squad& resumedBatting = playerBats ? shell->PlayerTeam : shell->OpponentTeam;
    EXPECT_TRUE(resumedBatting[0]->isOut);

    // The next round: a fresh match on the same folder.
    eng::destroyImmediate(&resumed->gameObject());
    eng::destroyImmediate(&bowler->gameObject());
    match = newMatch();
    Prefs::setString("DataPrefix", "Q");
  }
}
