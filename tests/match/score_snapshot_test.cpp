// The score snapshot: its keys under the mode's prefix, and a resume that
// reads back what was saved.
#include <map>
#include <string>

#include "tests/match/match_fixture.h"

using B = BALL_TYPE;
using eng::Prefs;

// Saves a match's score to the preference store and reads it back on resume. A test fills the
// fields of match, calls SaveIngameMatchPrefs and looks at the keys, which for quick and weekly
// matches begin with Q or W. Where that save is resumed, newMatch supplies the controller and
// resumeStart is given the prefix, so the save must come first. The store outlives a single
// controller, so keys set by hand beforehand either steer the save or show what it left alone.
class ScoreSnapshot : public MatchTest {};

TEST_F(ScoreSnapshot, ASecondInningsSaveOfAQuickMatch) {
  match->isBattingBowling = true;
  match->inningChange = true;
  match->isPlayerBatting = true;
  match->TotalOversToPlay = 5;
  match->NoOfOversDone = 2;
  match->CurrentMatchRuns = 33;
  match->TargetRuns = 61;
  match->WicketCount = 3;
  match->TotalGameExtras = 2;
  match->NoOfBallsThrown = 4;
  // Ball types are stored by position and as numbers: the wide at index 1 is expected as 2, the
  // legal ball at index 3 as 0.
  match->BallsTypeList = {B::GOOD_BALL, B::WIDE_BALL, B::GOOD_BALL, B::GOOD_BALL};
  // Two overs and three legal balls make 2.5 overs, and 33 / 2.5 gives 13.2.
  match->RunRate = 13.2f;
  // No bowler is bound, so the counters are stored as they stand.
  match->goodBallCnt = 3;
  match->OverExtras = 1;
  match->SaveIngameMatchPrefs();
  const std::map<std::string, int> ints{
      {"QisPlayerBattingSET", 1}, {"QTotalOversToPlay", 5},  {"QTotalOversToPlaySET", 5},
      {"QCurrentMatchRuns", 33},  {"QCurrentMatchRunsSET", 33}, {"QTargetRuns", 61},
      {"QTargetRunsSET", 61},     {"QWicketCount", 3},       {"QWicketCountSET", 3},
      {"QTotalGameExtras", 2},    {"QNoOfOversDone", 2},     {"QgoodBallCnt", 3},
      {"QNoOfBallsThrown", 4},    {"QinningChange", 1},      {"QOverExtras", 1},
      {"QBallsTypeList.Count", 4}, {"QBallsTypeList.ToString()1", 2}, {"QBallsTypeList.ToString()3", 0},
      {"QTotalGameExtrasSET", 2}, {"QNoOfOversDoneSET", 2},  {"QgoodBallCntSET", 3},
      {"QNoOfBallsThrownSET", 4}, {"QOverExtrasSET", 1},     {"QisBattingOnlySET", 0},
      {"QisBowlingOnlySET", 0},   {"QisBattingBowlingSET", 1},
  };
  for (const auto& [key, value] : ints) EXPECT_EQ(Prefs::getInt(key), value) << key;
  EXPECT_FLOAT_EQ(Prefs::getFloat("QRunRateSET"), Prefs::getFloat("QRunRate"));
  EXPECT_EQ(Prefs::getInt("QMatchEnd"), 0);
}

TEST_F(ScoreSnapshot, AWeeklyResumeWritesUnderWWithoutTheSetUpKeys) {
  Prefs::setInt("WisPlayingWeekly_TournamentSET", 1);
  Prefs::setInt("GroupNormal", 0);
  Prefs::setInt("isPlayingWeekly_Tournament", 1);
  // The 9s are marks: a key that still reads 9 after the save was not written, while 250 can only
  // have come from the match.
  Prefs::setInt("WisPlayerBattingSET", 9);
  Prefs::setInt("WTotalOversToPlay", 9);
  Prefs::setInt("QCurrentMatchRuns", 9);
  match->CurrentMatchRuns = 250;
  match->SaveIngameMatchPrefs();
  EXPECT_EQ(Prefs::getInt("WCurrentMatchRunsSET"), 250);
  EXPECT_EQ(Prefs::getInt("WisPlayerBattingSET"), 9);
  EXPECT_EQ(Prefs::getInt("WTotalOversToPlay"), 9);
  EXPECT_EQ(Prefs::getInt("QCurrentMatchRuns"), 9);
}

TEST_F(ScoreSnapshot, HitAndScoreExtrasOnlyWhileItsFlagsHold) {
  Prefs::setString("DataPrefix", "H");
  match->CurrentMatchRuns = 17;
  match->no_FunBallsPlayed = 9;
  Prefs::setInt("isFunModeSET", 1);
  // isFunModeSET stays 1 for both saves and only GroupNormal changes, so the keys of the second
  // save are owed to that flag.
  Prefs::setInt("GroupNormal", 0);
  match->SaveIngameMatchPrefs();
  // hasKey tells a key that was never written from one stored as 0.
  EXPECT_FALSE(Prefs::hasKey("FunModeCurrentMatchRunsSET"));
  Prefs::setInt("GroupNormal", 1);
  match->SaveIngameMatchPrefs();
  EXPECT_EQ(Prefs::getInt("FunModeCurrentMatchRunsSET"), 17);
  EXPECT_EQ(Prefs::getInt("no_FunBallsPlayedSET"), 9);
}

TEST_F(ScoreSnapshot, AResumeRestoresTheCountersAndTheOpenOver) {
  Prefs::setInt("QisBattingOnly", 1);
  Prefs::setInt("QisPlayerBatting", 1);
  Prefs::setInt("QTotalOversToPlay", 3);
  match->isBattingOnly = true;
  match->isPlayerBatting = true;
  match->TotalOversToPlay = 3;
  match->NoOfOversDone = 1;
  match->CurrentMatchRuns = 19;
  match->TargetRuns = 40;
  match->WicketCount = 2;
  match->FirstInningsWickets = 7;  // a second innings: what the first side lost
  match->NoOfBallsThrown = 5;
  // Three legal balls and two wides, in step with goodBallCnt 3, OverExtras 2 and the 5 balls
  // thrown.
  match->BallsTypeList = {B::WIDE_BALL, B::GOOD_BALL, B::WIDE_BALL, B::GOOD_BALL, B::GOOD_BALL};
  match->goodBallCnt = 3;
  match->OverExtras = 2;
  match->SaveIngameMatchPrefs();
  // Set after the save, so the save cannot overwrite them. Index 2 comes back as it is, while 42
  // falls back to 0.
  Prefs::setInt("QplayerTeamIndexSET", 2);
  Prefs::setInt("QopponentTeamIndexSET", 42);  // out of the teams: team 0

  InGamecontroller* resumed = newMatch();
  resumed->resumeStart("Q");
  EXPECT_TRUE(resumed->isBattingOnly);
  EXPECT_TRUE(resumed->isPlayerBatting);
  EXPECT_EQ(resumed->TotalOversToPlay, 3);
  EXPECT_EQ(resumed->NoOfOversDone, 1);
  EXPECT_EQ(resumed->CurrentMatchRuns, 19);
  EXPECT_EQ(resumed->TargetRuns, 40);
  EXPECT_EQ(resumed->WicketCount, 2);
  EXPECT_EQ(resumed->FirstInningsWickets, 7);
  EXPECT_EQ(resumed->goodBallCnt, 3);
  EXPECT_EQ(resumed->OverExtras, 2);
  EXPECT_EQ(resumed->BallsTypeList, match->BallsTypeList);
  EXPECT_EQ(shell->playerTeamIndex, 2);
  EXPECT_EQ(shell->opponentTeamIndex, 0);
  EXPECT_EQ(resumed->currentState, INGAME_STATES::SHOW_PITCH);  // through SAVEDATA_GAMEMODE
}

// A weekly innings runs until its tenth wicket; its snapshot keeps no overs,
// so the resume plays it open-ended as its fresh start does (with none, no
// over's end would bring the next bowler).
TEST_F(ScoreSnapshot, AResumedWeeklyInningsRunsOpenEnded) {
  shell->isPlayingWeekly_Tournament = true;
  match->DataPrefix = "W";
  match->isBattingOnly = true;
  match->isPlayerBatting = true;
  match->TotalOversToPlay = InGamecontroller::kOpenEndedOvers;
  match->NoOfOversDone = 2;
  match->SaveIngameMatchPrefs();
  // With no overs under this key, the open-ended figure checked after the resume cannot have been
  // read from it.
  EXPECT_FALSE(Prefs::hasKey("WTotalOversToPlaySET"));

  InGamecontroller* resumed = newMatch();
  resumed->DataPrefix = "W";
  resumed->resumeStart("W");
  EXPECT_EQ(resumed->NoOfOversDone, 2);
  EXPECT_EQ(resumed->TotalOversToPlay, InGamecontroller::kOpenEndedOvers);
}

TEST_F(ScoreSnapshot, AResumeWithoutATargetDrawsOneAndSavesIt) {
  Prefs::setInt("QTotalOversToPlay", 5);
  // A stored 0 counts as no target, which makes the resume draw one.
  Prefs::setInt("QTargetRunsSET", 0);
  Prefs::setInt("Total_level", 0);
  eng::Random::seed(99);
  match->resumeStart("Q");
  EXPECT_GE(match->TargetRuns, 37);
  EXPECT_LE(match->TargetRuns, 47);
  // Both keys must hold the drawn value, so the target in play and the stored one agree.
  EXPECT_EQ(Prefs::getInt("QTargetRuns"), match->TargetRuns);
  EXPECT_EQ(Prefs::getInt("QTargetRunsSET"), match->TargetRuns);
}

TEST_F(ScoreSnapshot, ADecidedMatchResumesOnItsResultNotOnPlay) {
  match->isBattingOnly = true;
  match->isPlayerBatting = true;
  match->TotalOversToPlay = 2;
  match->CurrentMatchRuns = 30;
  match->TargetRuns = 25;
  Prefs::setInt("QisBattingOnly", 1);
  Prefs::setInt("QisPlayerBatting", 1);
  // The decision comes before the save, so the snapshot is of a match already over: 30 runs are
  // past the target of 25 with the player's side batting, a win.
  match->CheckGameDecision();
  match->SaveIngameMatchPrefs();
  InGamecontroller* resumed = newMatch();
  resumed->resumeStart("Q");
  EXPECT_TRUE(resumed->MatchEnd);
  EXPECT_EQ(resumed->currentState, INGAME_STATES::MATCH_END);
  EXPECT_TRUE(shell->isPlayerTeamWin);
}
