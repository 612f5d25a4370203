// The saved match as a kill finds it: the stake and the resume offer in one
// commit, a finished match's keys gone from the next match of its mode, and
// a saved match holding a value no match can hold refused with the stake
// back. The fixtures are the keys real runs leave in the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "cup_launch.h"
#include "flush_watch.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/store.h"
#include "menus/league_screens.h"
#include "menus/quick_match_setup.h"
#include "menus/store_screens.h"
#include "menus/weekly_screens.h"
#include "platform/core/log.h"
#include "shell/cup_setup.h"
#include "shell/fun_mode_setup.h"
#include "shell/match_launch.h"
#include "shell/match_save_data.h"
#include "shell/resume_screens.h"
#include "shell/saved_match_check.h"
#include "shell_fixture.h"

using eng::Prefs;

namespace {

class SavedMatchRule : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    gm->setGameData();
  }

  // The store after a quick match won, booked and closed with OK on its
  // result screen, as the match scene's teardown left it: the decision, its
  // booking mark and the last over still under "Q".
  void finishedQuickMatch() {
    const std::pair<const char*, int> keys[] = {
        {"QMatchEnd", 1},           {"QCoinsAdded", 1},        {"QisShowGameSaveDataPopup", 0},
        {"QFistSaveData", 0},       {"QCurrentMatchRunsSET", 25}, {"QTargetRunsSET", 13},
        {"QWicketCountSET", 0},     {"QNoOfOversDoneSET", 2},   {"QgoodBallCnt", 4},
        {"QNoOfBallsThrownSET", 5}, {"QBallsTypeList.Count", 5}, {"QBallsTypeList.ToString()4", 2},
        {"QinningChange", 1},       {"QTotalOversToPlaySET", 3}, {"Initial_coin", 4078},
        {"QFirstInningsWicketsSET", 4},
    };
    for (const auto& [key, value] : keys) Prefs::setInt(key, value);
    Prefs::save();
  }

  // The quick-match launch as the set-up screens make it: overs, stake, play
  // mode (0 bowling only, 1 two innings, 2 batting only).
  void launchQuickMatch(int overIndex, int playMode = 1) {
    gm->DataPrefix = "Q";
    gm->IngameFlag = false;
    gm->isPlayingTournament = gm->isFunMode = gm->isPlayingWeekly_Tournament = gm->isPlayingIPL = false;
    gm->Total_Coins = Prefs::getInt("Initial_coin");
    gm->PlayerTeam = MatchLaunch(*gm).GetTeamInfo(2);
    gm->OpponentTeam = MatchLaunch(*gm).GetTeamInfo(3);
    Prefs::setInt("QplayerTeamIndex", 2);
    Prefs::setInt("QopponentTeamIndex", 3);
    gm->OverIndex = overIndex;
    gm->BetIndex = 0;
    QuickMatchSetup(*gm).launchQuickMatch(playMode);
  }

  // A group match of the champions cup launched at its smallest stake, 3
  // overs, as its set-up screens make it: the side kept by the cup, the
  // fixture's opponent and ground, a two-innings match.
  void launchCupMatch() {
    gm->DataPrefix = "T";
    gm->IngameFlag = false;
    gm->isFunMode = gm->isPlayingWeekly_Tournament = gm->isPlayingIPL = false;
    gm->isPlayingTournament = true;
    gm->Total_Coins = Prefs::getInt("Initial_coin");
    Prefs::setInt("TournamentplayerTeamIndex", 2);
    Prefs::setInt("playerTournamentRoundIndex", 0);
    CupSetup(*gm).setTournamentParameters();
    launchCupGroupMatch(*gm);
  }

  // The launch of mode P ("Q": a bowling-only quick match at 50; "T": a cup
  // match at 500), then a few balls: two deliveries of the open over, one a
  // wide, 7 runs, the target drawn.
  void launchAndPlayAFewBalls(const std::string& P) {
    if (P == "T")
      launchCupMatch();
    else
      launchQuickMatch(0, 0);
    Prefs::setInt(P + "BallsTypeList.Count", 2);
    Prefs::setInt(P + "BallsTypeList.ToString()0", 0);
    Prefs::setInt(P + "BallsTypeList.ToString()1", 2);
    for (const char* key : {"goodBallCnt", "goodBallCntSET", "OverExtrasSET"}) Prefs::setInt(P + key, 1);
    Prefs::setInt(P + "NoOfBallsThrownSET", 2);
    Prefs::setInt(P + "CurrentMatchRunsSET", 7);
    Prefs::setInt(P + "TargetRunsSET", 26);
  }

  // The launch of a mode without a stake ("H" hit-and-score, "W" the weekly
  // tournament, "IPL" the league) from its menu, and its first ball as the
  // match's start and snapshot leave it: the mode marked, its overs in the
  // snapshot (the weekly's never writes them), a legal ball, 1 run.
  void launchAndPlayABall(const std::string& P) {
    gm->IngameFlag = false;
    gm->isPlayingTournament = gm->isFunMode = gm->isPlayingWeekly_Tournament = gm->isPlayingIPL = false;
    gm->Total_Coins = Prefs::getInt("Initial_coin");
    gm->DataPrefix = P;
    if (P == "H") {
      FunModeSetup(*gm).setFunModeParameters();
      Prefs::setInt("isFunModeSET", 1);
    } else if (P == "W") {
      gm->isPlayingWeekly_Tournament = true;
      WeeklyScreens(*gm).Weekly_Tournament();
    } else {
      LeagueScreens(*gm).Ipl_Tournament();
    }
    if (P != "W") Prefs::setInt(P + "TotalOversToPlaySET", Prefs::getInt(P + "TotalOversToPlay"));
    Prefs::setInt(P + "BallsTypeList.Count", 1);
    Prefs::setInt(P + "BallsTypeList.ToString()0", 0);
    for (const char* key : {"goodBallCnt", "goodBallCntSET", "NoOfBallsThrownSET", "CurrentMatchRunsSET"})
      Prefs::setInt(P + key, 1);
  }

  // The resume of mode P's saved match as its offer's yes starts it.
  bool resume(const std::string& P) {
    gm->DataPrefix = P;
    gm->IngameFlag = true;  // set by the offer's popup
    if (P == "W") return ResumeScreens(*gm).W_GetData();
    if (P == "IPL") return ResumeScreens(*gm).IPL_GetData();
    return ResumeScreens(*gm).GetData();
  }
};

// The lines a capture holds, one a line (what a failed case shows).
std::string logged(const eng::LogCapture& cap) {
  std::string out;
  for (const auto& line : cap.lines()) out += line.text + "\n";
  return out;
}

// What the player is told of one refused match of mode P.
std::string refusalNotice(const std::string& P, int stakeBack, bool smallest) {
  const std::string told = "Your saved " + std::string(P == "T" ? "champions cup match" : "quick match") +
                           " could not be read, so it was not resumed";
  if (stakeBack == 0) return told + ".";
  if (smallest)
    return told + "; the stake it was played for could not be read either, so the smallest stake, " +
           std::to_string(stakeBack) + " coins, was given back.";
  return told + "; its stake of " + std::to_string(stakeBack) + " coins was given back.";
}

}  // namespace

// A kill right after the launch finds the stake taken and the match offered,
// never a stake without an offer, and nothing of the last match.
TEST_F(SavedMatchRule, TheLaunchCommitsTheStakeWithAFreshOfferedMatch) {
  finishedQuickMatch();
  FlushWatch coins(eng::prefs().path(), "Initial_coin");
  CommitLog commits;
  launchQuickMatch(0);
  // One commit: the stake with the match's keys and its offer.
  ASSERT_EQ(commits.count(), 1u);
  for (const char* key : {"Initial_coin", "QBetValue", "QisShowGameSaveDataPopup", "QFistSaveData", "QMatchEnd",
                          "QCoinsAdded", "QCurrentMatchRunsSET", "QBatsmanIndexSET"})
    EXPECT_TRUE(commits.wrote(0, key)) << key;
  const std::pair<const char*, int> onDisk[] = {
      {"Initial_coin", 4028},     {"QisShowGameSaveDataPopup", 1}, {"QFistSaveData", 1},
      {"QMatchEnd", 0},           {"QCoinsAdded", 0},              {"QCurrentMatchRunsSET", 0},
      {"QTargetRunsSET", 0},      {"QNoOfOversDoneSET", 0},        {"QgoodBallCnt", 0},
      {"QBallsTypeList.Count", 0}, {"QinningChange", 0},           {"QTotalOversToPlaySET", 3},
      {"QBallsTypeList.ToString()4", -1}, {"QFirstInningsWicketsSET", 0},
  };
  for (const auto& [key, value] : onDisk) EXPECT_EQ(committedInt(eng::prefs().path(), key), value) << key;
  EXPECT_EQ(coins.values(), std::vector<int>{4028});

  // Killed there and started again: the offer restores this match, not the
  // finished one.
  restart();
  gm->setGameData();
  gm->DataPrefix = "Q";
  ASSERT_TRUE(ResumeScreens(*gm).GetData());
  EXPECT_EQ(Prefs::getInt("QMatchEnd"), 0);
  EXPECT_EQ(gm->playerTeamIndex, 2);
}

// A kill just after an over with a wide in it closed finds its list cleared
// and its extras not yet recounted: the match is resumed, not refused.
TEST_F(SavedMatchRule, AnOverClosedWithAnExtraInItIsResumed) {
  launchQuickMatch(0);
  const std::pair<const char*, int> closed[] = {
      {"QNoOfOversDoneSET", 1}, {"QNoOfBallsThrownSET", 0}, {"QgoodBallCnt", 0},   {"QgoodBallCntSET", 0},
      {"QBallsTypeList.Count", 0}, {"QBallsTypeList.ToString()4", 2}, {"QOverExtrasSET", 1}, {"QCurrentMatchRunsSET", 3},
  };
  for (const auto& [key, value] : closed) Prefs::setInt(key, value);
  Prefs::save();
  restart();
  gm->setGameData();
  gm->DataPrefix = "Q";
  eng::LogCapture cap;
  ASSERT_TRUE(ResumeScreens(*gm).GetData());
  EXPECT_FALSE(cap.contains("cannot be read"));
  EXPECT_EQ(Prefs::getInt("QisShowGameSaveDataPopup"), 1);
}

// The next match of a champions cup, launched after the last one was decided:
// a resume of it must not find the last match's decision (restored, it kept
// the umpire from moving on after the first wicket, for ever).
TEST_F(SavedMatchRule, TheNextCupMatchStartsWithoutTheLastOnesDecision) {
  for (const auto& [key, value] : std::map<std::string, int>{
           {"TMatchEnd", 1}, {"TCoinsAdded", 1}, {"TisShowGameSaveDataPopup", 0}, {"TWicketCountSET", 10},
           {"TCurrentMatchRunsSET", 40}, {"TTotalOversToPlay", 5}, {"Initial_coin", 5000}})
    Prefs::setInt(key, value);
  Prefs::save();
  gm->DataPrefix = "T";
  gm->isPlayingTournament = true;
  gm->IngameFlag = false;
  gm->PlayerTeam = MatchLaunch(*gm).GetTeamInfo(0);
  gm->OpponentTeam = MatchLaunch(*gm).GetTeamInfo(4);
  MatchSaveData(*gm).OnApplicationKill();
  const std::pair<const char*, int> onDisk[] = {{"TMatchEnd", 0},       {"TCoinsAdded", 0},
                                                {"TisShowGameSaveDataPopup", 1}, {"TFistSaveData", 1},
                                                {"TWicketCountSET", 0}, {"TCurrentMatchRunsSET", 0},
                                                {"TTotalOversToPlaySET", 5}};
  for (const auto& [key, value] : onDisk) EXPECT_EQ(committedInt(eng::prefs().path(), key), value) << key;
}

// Weekly and league resets drop the match's decision with the rest of it.
TEST_F(SavedMatchRule, WeeklyAndLeagueResetsClearTheDecision) {
  for (bool weekly : {true, false}) {
    const std::string P = weekly ? "W" : "IPL";
    SCOPED_TRACE(P);
    Prefs::setInt(P + "MatchEnd", 1);
    gm->isPlayingWeekly_Tournament = weekly;
    MatchSaveData(*gm).ResetWeeklyMatchPrefs();
    EXPECT_EQ(committedInt(eng::prefs().path(), P + "MatchEnd"), 0);
  }
}

// Every value a saved match holds is checked before it is played, alone and
// with the values it depends on, and so is every key its resume and the
// launch's save on the way in read. Each case is the match as a launch and a
// few balls leave it (launchAndPlayAFewBalls: a bowling-only 3-over quick
// match at a stake of 50, or a cup match at 500), with one value changed,
// stored as another type or gone (as a row outside 32 bits or a flipped bit
// in its key leaves it). The stake that comes back is the one the launch
// took, whatever the stake key came to hold, and no more than the mode's
// smallest when the launch's copy of it cannot be read.
TEST_F(SavedMatchRule, AValueNoMatchCanHoldRefusesTheSavedMatchWithTheStakeBack) {
  const double nan = std::nan("");
  enum class As { Int, Float, Text, Gone };
  const struct {
    const char* key;
    double value;
    int stakeBack = 50;
    const char* sameIn = nullptr;  // a second key given the same value
    As as = As::Int;
    const char* mode = "Q";
    bool smallest = false;  // told as the smallest stake, the launch's unknown
    std::vector<std::pair<const char*, int>> more = {};  // other keys given with it
  } cases[] = {
      {"QBallsTypeList.Count", 1000000000},
      {"QBallsTypeList.Count", -1},
      {"QBallsTypeList.ToString()1", 7},
      {"QNoOfOversDoneSET", INT_MAX},
      {"QNoOfOversDoneSET", 4},  // a 3-over match
      {"QCurrentMatchRunsSET", INT_MAX},
      {"QTargetRunsSET", INT_MAX},
      {"QWicketCountSET", 11},
      {"QWicketCountSET", -1},
      {"QgoodBallCnt", 7},
      {"QTotalOversToPlaySET", 3001},
      {"QTotalOversToPlay", INT_MAX},
      {"QBowlerIndexSET", -1},
      {"QBowlerIndexSET", 11},
      {"QBatsmanIndexSET", 99},
      {"QRunnerIndexSET", 11},
      {"QGroundIndexSET", 99},
      {"QGroundIndexSET", -1},
      {"QRunRateSET", nan, 50, nullptr, As::Float},
      {"QRunRateSET", HUGE_VAL, 50, nullptr, As::Float},
      {"QRunRateSET", -1, 50, nullptr, As::Float},
      {"Initial_coin", -50},
      {"Initial_coin", INT_MAX},
      {"Total_Runs", INT_MAX},
      // The stake: one of the mode's, and the one the launch took.
      {"QBetValue", INT_MAX},
      {"QBetValue", 1000000000},
      {"QBetValue", -1},
      {"QBetValue", 900},
      {"QBetValueSET", 900},
      {"QBetValue", 1000000000, 0, "QBetValueSET"},  // both alike, and no stake: nothing to give back
      // The flags, and the values that go together.
      {"QCoinsAdded", 1},  // booked, but never decided: the stake is still owed
      {"QisPlayerBattingSET", 2},
      {"QisPlayerBattingSET", 1},  // the player batting in a bowling-only match
      {"QisBattingOnlySET", 1},    // two match types
      {"QisBowlingOnlySET", -1},
      {"QNoOfBallsThrownSET", 1},  // fewer thrown than the over lists
      {"QgoodBallCnt", 2},         // the list holds one legal ball: one is lost
      {"QgoodBallCntSET", 2},
      // The overs: the set-up's key, which the match reads again, as the snapshot's.
      {"QTotalOversToPlay", 0},
      {"QTotalOversToPlay", 5},
      {"QTotalOversToPlay", 3, 50, nullptr, As::Gone},
      {"QTotalOversToPlay", 3, 50, nullptr, As::Text},
      {"QTotalOversToPlay", 3, 50, nullptr, As::Float},
      {"QTotalOversToPlaySET", 0, 50, "QTotalOversToPlay"},  // no length at all
      // Runs, target and wickets within what the balls bowled and the overs allow.
      {"QCurrentMatchRunsSET", 37},  // three deliveries, the next one's runs counted, make 36 at most
      {"QCurrentMatchRunsSET", 100000},
      {"QTargetRunsSET", 100001},
      {"QTargetRunsSET", 2162},  // three overs of 60 deliveries make 2160 at most
      {"QWicketCountSET", 4},
      // A decision, or a booking, on a score the match is not decided on.
      {"QMatchEnd", 1},
      {"QMatchEnd", 1, 50, "QCoinsAdded"},  // never booked on it: the stake is still owed
      // Every key the resume reads, there and of its type.
      {"QCurrentMatchRunsSET", 7, 50, nullptr, As::Gone},
      {"QWicketCountSET", 0, 50, nullptr, As::Gone},
      {"QNoOfOversDoneSET", 0, 50, nullptr, As::Gone},
      {"QNoOfOversDoneSET", 0, 50, nullptr, As::Text},
      {"QTargetRunsSET", 0, 50, nullptr, As::Float},
      {"QBallsTypeList.ToString()1", 2, 50, nullptr, As::Gone},
      {"QisPlayerBattingSET", 0, 50, nullptr, As::Gone},
      {"QRunRateSET", 0, 50, nullptr, As::Gone},
      {"QRunRateSET", 0, 50, nullptr, As::Int},  // an int where the float was
      {"QFirstInningsWicketsSET", 11},
      {"QisBatsManOutSET", 2},
      {"QOverChange", 2},
      {"QOverChange", 0, 50, nullptr, As::Gone},
      // A chase with no target draws a new one mid-match.
      {"QTargetRunsSET", 0},
      // The match type: the set-up's keys, which the launch's save on the way
      // in copies over the snapshot's and the match then plays by (a key at
      // 0 played a match of no type that never ended), and one type at all.
      {"QisBowlingOnly", 0},
      {"QisBowlingOnly", 1, 50, nullptr, As::Gone},
      {"QisBowlingOnly", 1, 50, nullptr, As::Text},
      {"QisBowlingOnly", 1, 50, nullptr, As::Float},
      {"QisBattingBowling", 1},
      {"QisBowlingOnlySET", 0, 50, "QisBowlingOnly"},
      // The sides: the set-up's team keys, copied over the snapshot's the same way.
      {"QplayerTeamIndex", 2, 50, nullptr, As::Gone},
      {"QopponentTeamIndex", 5},
      {"QplayerTeamIndexSET", 7},
      // The set-up's ground, which the match is played on.
      {"QGroundIndex", 99},
      // Without the launch's copy of the stake the stake key cannot be
      // trusted: the smallest stake back, whatever it holds.
      {"QBetValueSET", 50, 50, nullptr, As::Gone, "Q", true},
      {"QBetValueSET", 50, 50, nullptr, As::Text, "Q", true},
      {"QBetValueSET", 900, 50, "QBetValue", As::Gone, "Q", true},
      // The cup: its own flag and sides, a two-innings match only.
      {.key = "isPlayingTournamentSET", .value = 0, .stakeBack = 500, .mode = "T"},
      {.key = "TournamentOppenentTeamIndex", .value = 0, .stakeBack = 500, .as = As::Gone, .mode = "T"},
      {.key = "TisBattingBowling", .value = 0, .stakeBack = 500, .mode = "T"},
      {.key = "TisBattingBowlingSET", .value = 0, .stakeBack = 500, .sameIn = "TisBattingBowling", .mode = "T"},
      {.key = "TGroundIndex", .value = 99, .stakeBack = 500, .mode = "T"},
      // One match type, whole and the same in the set-up, but not the cup's.
      {.key = "TisBattingOnlySET",
       .value = 1,
       .stakeBack = 500,
       .sameIn = "TisBattingOnly",
       .mode = "T",
       .more = {{"TisBattingBowlingSET", 0}, {"TisBattingBowling", 0}, {"TisPlayerBattingSET", 1}}},
      {.key = "TBetValueSET", .value = 9000, .stakeBack = 500, .sameIn = "TBetValue", .as = As::Gone, .mode = "T",
       .smallest = true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value) + " as " + std::to_string(static_cast<int>(c.as)));
    const std::string P = c.mode;
    Prefs::setInt("Initial_coin", 4000);
    Prefs::setInt("Total_Runs", 120);
    gm->Total_Runs = 120;
    launchAndPlayAFewBalls(P);
    switch (c.as) {
      case As::Int: Prefs::setInt(c.key, static_cast<int>(c.value)); break;
      case As::Float: Prefs::setFloat(c.key, static_cast<float>(c.value)); break;
      case As::Text: Prefs::setString(c.key, std::to_string(static_cast<int>(c.value))); break;
      case As::Gone: Prefs::deleteKey(c.key); break;
    }
    if (c.sameIn) Prefs::setInt(c.sameIn, static_cast<int>(c.value));
    for (const auto& [key, value] : c.more) Prefs::setInt(key, value);
    Prefs::save();
    const int coinsBefore = Prefs::getInt("Initial_coin");
    eng::LogCapture cap;
    gm->DataPrefix = P;
    gm->IngameFlag = false;
    EXPECT_FALSE(ResumeScreens(*gm).GetData());
    EXPECT_TRUE(cap.contains("Saved match under \"" + P + "\" cannot be read; starting the mode anew"));
    EXPECT_TRUE(cap.contains(c.key));
    // The stake back on a balance the game can hold, the refused runs not credited.
    const int expected =
        std::string(c.key) == "Initial_coin" ? (c.value < 0 ? 50 : 1000000000) : coinsBefore + c.stakeBack;
    EXPECT_EQ(committedInt(eng::prefs().path(), "Initial_coin"), expected);
    EXPECT_EQ(gm->Total_Coins, expected);
    EXPECT_EQ(committedInt(eng::prefs().path(), "Total_Runs"), std::string(c.key) == "Total_Runs" ? 1000000000 : 120);
    EXPECT_EQ(committedInt(eng::prefs().path(), P + "isShowGameSaveDataPopup"), 0);
    EXPECT_FALSE(gm->IngameFlag);
    // Told to the player once.
    EXPECT_EQ(takeRefusedMatchNotice(), refusalNotice(P, c.stakeBack, c.smallest));
    EXPECT_EQ(takeRefusedMatchNotice(), "");
  }
}

// What bounds a saved value is what ends the innings in its mode: the overs
// end neither a hit-and-score innings (the batsman bats until out) nor a
// weekly one (it runs to its tenth wicket), and hit-and-score's next innings
// after a resume goes on from the overs, wickets and extras the last one left.
// Each case is a save ordinary play makes, and each was refused.
TEST_F(SavedMatchRule, ASaveOrdinaryPlayMakesIsResumed) {
  const struct {
    const char* play;
    const char* mode;
    std::vector<std::pair<const char*, int>> keys;
  } cases[] = {
      {"hit-and-score, killed at over 4.1 of a 3-over set-up after innings run on since a resume", "H",
       {{"HNoOfOversDoneSET", 4}, {"HballsRemaining", -7}, {"HWicketCountSET", 8}, {"HTotalGameExtrasSET", 4},
        {"HTargetRunsSET", 27}, {"HrunsRequireToWin", 26}}},
      {"hit-and-score past its three overs", "H", {{"HNoOfOversDoneSET", 4}}},
      {"hit-and-score: the balls left counted past its overs", "H", {{"HballsRemaining", -7}}},
      {"hit-and-score: the eleventh innings since a resume", "H", {{"HWicketCountSET", 11}}},
      {"hit-and-score: the extras of every innings since a resume", "H", {{"HTotalGameExtrasSET", 100001}}},
      {"weekly, past every over the set-up offers", "W", {{"WNoOfOversDoneSET", 3001}}},
      // Its snapshot keeps no overs, so a resumed weekly match counts its
      // balls left from none: at over 2.1, -13.
      {"weekly, resumed and played to over 2.1", "W", {{"WNoOfOversDoneSET", 2}, {"WballsRemaining", -13}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.play);
    const std::string P = c.mode;
    Prefs::setInt("Initial_coin", 6000);
    launchAndPlayABall(P);
    for (const auto& [key, value] : c.keys) Prefs::setInt(key, value);
    Prefs::save();
    eng::LogCapture cap;
    EXPECT_TRUE(resume(P));
    EXPECT_FALSE(cap.contains("cannot be read")) << logged(cap);
    EXPECT_EQ(takeRefusedMatchNotice(), "");
    restart();
    gm->setGameData();
  }
}

// A decision saved in a mode whose resume plays on is never one play made
// (the weekly and league decisions withdraw the offer as they are saved;
// hit-and-score has none: its innings ends on its result panel, from the
// batsman's out flag). Restored, it kept every out from moving on. Refused
// as unreadable: the mode anew, the player told, no stake to give back.
TEST_F(SavedMatchRule, ADecisionSavedWhereTheResumePlaysOnIsRefusedAndTold) {
  const std::pair<const char*, const char*> modes[] = {
      {"H", "hit-and-score match"}, {"W", "weekly tournament match"}, {"IPL", "league match"}};
  for (const auto& [mode, name] : modes) {
    SCOPED_TRACE(mode);
    const std::string P = mode;
    Prefs::setInt("Initial_coin", 6000);
    launchAndPlayABall(P);
    Prefs::setInt(P + "MatchEnd", 1);
    Prefs::save();
    const int coins = Prefs::getInt("Initial_coin");
    eng::LogCapture cap;
    EXPECT_FALSE(resume(P));
    EXPECT_TRUE(cap.contains("Saved match under \"" + P + "\": " + P + "MatchEnd 1 (0..0)")) << logged(cap);
    EXPECT_EQ(takeRefusedMatchNotice(), "Your saved " + std::string(name) + " could not be read, so it was not resumed.");
    EXPECT_EQ(committedInt(eng::prefs().path(), P + "MatchEnd"), 0);
    EXPECT_EQ(committedInt(eng::prefs().path(), "Initial_coin"), coins);
    restart();
    gm->setGameData();
  }
}

// The keys that only one mode's save writes and its resume reads back are
// held as the rest: hit-and-score's innings and best score (a best of
// -2,000,000,000 was taken back, and the innings' result booked
// 2,000,000,000 coins), the weekly's and the league's power-ups and run
// totals and the side their match plays. Refused and told; no stake to give.
TEST_F(SavedMatchRule, AValueOfAModesOwnKeysNoMatchCanHoldIsRefusedAndTold) {
  const struct {
    const char* mode;
    const char* key;
    int value;
    const char* name;
  } cases[] = {
      {"H", "no_oldMatchRunsSET", -2000000000, "hit-and-score match"},
      {"H", "no_oldMatchRunsSET", INT_MIN, "hit-and-score match"},
      {"H", "FunModeCurrentMatchRunsSET", kMaxInningsRuns + 1, "hit-and-score match"},
      {"H", "no_FunBallsPlayedSET", -1, "hit-and-score match"},
      {"H", "no_oldFunBallPlayedSET", INT_MAX, "hit-and-score match"},
      {"H", "HFistSaveData", 7, "hit-and-score match"},
      {"W", "WPowerUp", -1, "weekly tournament match"},
      {"W", "WWeekly_Tournament_TotalRuns", INT_MAX, "weekly tournament match"},
      {"W", "WisPlayerBatting", 0, "weekly tournament match"},  // the player bowling in a batting-only match
      {"IPL", "IPLTotal_PowerUp", INT_MIN, "league match"},
      {"IPL", "IPL_TotalRuns", -5, "league match"},
      {"IPL", "IPLisPlayerBatting", 0, "league match"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
    const std::string P = c.mode;
    Prefs::setInt("Initial_coin", 6000);
    launchAndPlayABall(P);
    Prefs::setInt(c.key, c.value);
    Prefs::save();
    const int coins = Prefs::getInt("Initial_coin");
    eng::LogCapture cap;
    EXPECT_FALSE(resume(P));
    EXPECT_TRUE(cap.contains("Saved match under \"" + P + "\": " + c.key + " " + std::to_string(c.value)))
        << logged(cap);
    EXPECT_EQ(takeRefusedMatchNotice(),
              "Your saved " + std::string(c.name) + " could not be read, so it was not resumed.");
    EXPECT_EQ(committedInt(eng::prefs().path(), "Initial_coin"), coins);
    restart();
    gm->setGameData();
  }
}

// A staked match whose resume offer is damaged (one of its two flags off, or
// not a number) is neither offered nor left in the store: the next start
// refuses it as an unreadable one, with its stake back, and tells the player,
// a cup match as a quick match. An offer flag left on by other steps over a
// settled match (a challenge's launch marks the quick match's offer; a booked
// or given-up match) is no staked match, and nothing moves.
TEST_F(SavedMatchRule, AStakedMatchWithADamagedOfferIsRefusedAtTheNextStart) {
  const struct {
    const char* name;
    std::function<void()> leave;
    bool refused;
    const char* mode = "Q";
  } cases[] = {
      {"the first flag off", [] { Prefs::setInt("QFistSaveData", 0); }, true},
      {"the offer off", [] { Prefs::setInt("QisShowGameSaveDataPopup", 0); }, true},
      {"the first flag as text", [] { Prefs::setString("QFistSaveData", "1"); }, true},
      {"the offer gone", [] { Prefs::deleteKey("QisShowGameSaveDataPopup"); }, true},
      {"the cup's first flag off", [] { Prefs::setInt("TFistSaveData", 0); }, true, "T"},
      {"the cup's offer gone", [] { Prefs::deleteKey("TisShowGameSaveDataPopup"); }, true, "T"},
      {"booked, then a challenge launched",
       [] {
         for (const char* key : {"QMatchEnd", "QCoinsAdded", "QisShowGameSaveDataPopup"}) Prefs::setInt(key, 1);
         Prefs::setInt("QFistSaveData", 0);
       },
       false},
      {"given up, then a challenge launched",
       [this] {
         gm->DataPrefix = "Q";
         gm->IngameFlag = true;
         ResumeScreens(*gm).GameDataSaveNo();
         Prefs::setInt("QisShowGameSaveDataPopup", 1);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string P = c.mode;
    const int stake = P == "T" ? 500 : 50;
    Prefs::setInt("Initial_coin", 4000);
    launchAndPlayAFewBalls(P);
    c.leave();
    Prefs::save();
    const int coins = Prefs::getInt("Initial_coin");
    restart();
    eng::LogCapture cap;
    step();  // the shell's start
    EXPECT_EQ(committedInt(eng::prefs().path(), "Initial_coin"), coins + (c.refused ? stake : 0));
    EXPECT_EQ(gm->Total_Coins, coins + (c.refused ? stake : 0));
    if (c.refused) {
      EXPECT_TRUE(cap.contains("Saved match under \"" + P + "\": its resume offer is damaged"));
      EXPECT_EQ(committedInt(eng::prefs().path(), P + "isShowGameSaveDataPopup"), 0);
      EXPECT_EQ(committedInt(eng::prefs().path(), P + "FistSaveData"), 0);
      EXPECT_EQ(committedInt(eng::prefs().path(), P + "CurrentMatchRunsSET"), 0);
      if (P == "T") {
        EXPECT_EQ(committedInt(eng::prefs().path(), "isPlayingTournamentSET"), 0);
      }
      EXPECT_EQ(takeRefusedMatchNotice(), refusalNotice(P, stake, false));
    } else {
      EXPECT_EQ(takeRefusedMatchNotice(), "");
    }
    // Refused once: the start after it finds nothing to refuse.
    restart();
    step();
    EXPECT_EQ(committedInt(eng::prefs().path(), "Initial_coin"), coins + (c.refused ? stake : 0));
    EXPECT_EQ(takeRefusedMatchNotice(), "");
    restart();
    gm->setGameData();
  }
}

// The notice of a refused match belongs to the shell that refused it: a new
// shell (a new run) starts with none, whatever the last one left untold.
TEST_F(SavedMatchRule, ANewShellStartsWithNoRefusalToTell) {
  launchAndPlayAFewBalls("Q");
  Prefs::setInt("QWicketCountSET", 11);
  Prefs::save();
  gm->DataPrefix = "Q";
  ASSERT_FALSE(ResumeScreens(*gm).GetData());
  restart();
  EXPECT_EQ(takeRefusedMatchNotice(), "");
}

// A refused saved match costs what an over holds, whatever count it stores:
// the reset that discards it deletes no more stored deliveries than an over
// can hold (a count of a billion once kept a refusal busy for minutes).
TEST_F(SavedMatchRule, ARefusalWorksThroughNoMoreDeliveriesThanAnOverHolds) {
  launchQuickMatch(0);
  // The last entry an over can hold and forty past it, under a count past them all.
  const int stored = kMaxOverDeliveries + 40;
  for (int i = kMaxOverDeliveries - 1; i < stored; ++i)
    Prefs::setInt("QBallsTypeList.ToString()" + std::to_string(i), 0);
  Prefs::setInt("QBallsTypeList.Count", stored);
  Prefs::save();
  std::vector<std::string> written;
  eng::prefs().setCommitHook([&](const std::vector<std::string>& keys) {
    written.insert(written.end(), keys.begin(), keys.end());
  });
  gm->DataPrefix = "Q";
  EXPECT_FALSE(ResumeScreens(*gm).GetData());
  eng::prefs().setCommitHook(nullptr);
  std::vector<std::string> deliveries;
  for (const std::string& key : written)
    if (key.rfind("QBallsTypeList.ToString()", 0) == 0) deliveries.push_back(key);
  // The last an over holds goes; those past it are never looked at.
  EXPECT_EQ(deliveries, std::vector<std::string>{"QBallsTypeList.ToString()" + std::to_string(kMaxOverDeliveries - 1)});
  EXPECT_EQ(committedInt(eng::prefs().path(), "QBallsTypeList.Count"), 0);
}

// A saved match decided and booked (an older save that kept its offer) gives
// nothing back when refused, and the cup's stake comes back as the cup's.
// Without a readable copy of the launch's stake, what the launch took cannot
// be told: no more than the mode's smallest stake comes back.
TEST_F(SavedMatchRule, ARefusedMatchGivesBackOnlyWhatItsLaunchTook) {
  struct Case {
    const char* prefix;
    int stake, stakeCopy;
    bool decidedAndBooked;
    int back;
    bool finished = true;  // the snapshot's overs all bowled
    bool smallest = false;
  } cases[] = {
      {"Q", 300, 300, false, 300},
      {"Q", 300, 300, true, 0},
      {"Q", 300, 300, true, 300, false},  // marked booked on a score no match is decided on
      {"Q", 300, -1, false, 50, true, true},  // the launch's copy damaged
      {"Q", 40, 900, false, 900},   // the stake key damaged
      {"Q", 500, 900, false, 500},  // both stakes, unequal: the smaller
      {"T", 1000, 1000, false, 1000},
      {"T", 3000, 0, false, 500, true, true},
      {"T", 50, 50, false, 0},  // no stake of the cup's
      {"QC", 50, 50, false, 0},  // a challenge takes none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " " + std::to_string(c.stake) + "/" + std::to_string(c.stakeCopy));
    const std::string P = c.prefix;
    Prefs::setInt(P + "BetValue", c.stake);
    Prefs::setInt(P + "BetValueSET", c.stakeCopy);
    Prefs::setInt(P + "MatchEnd", c.decidedAndBooked ? 1 : 0);
    Prefs::setInt(P + "CoinsAdded", c.decidedAndBooked ? 1 : 0);
    Prefs::setInt(P + "TotalOversToPlaySET", 3);
    Prefs::setInt(P + "NoOfOversDoneSET", c.finished ? 3 : 1);
    EXPECT_EQ(stakeOwed(*gm, P).coins, c.back);
    EXPECT_EQ(stakeOwed(*gm, P).smallest, c.smallest);
  }
}

// What the store sells and the video's reward are on the disk as soon as the
// player sees them: a kill right after keeps them with the coins paid.
TEST_F(SavedMatchRule, PurchasesAndRewardsAreSavedWhenGiven) {
  gm->Total_Coins = 20000;
  Prefs::setInt("Initial_coin", 20000);
  Prefs::save();
  gm->isPlayingWeekly_Tournament = gm->isPlayingIPL = false;
  gm->Total_PowerUp = 3;
  SwipeScrollableObjects::currentSelectedOption = 1;  // 25 power-ups
  StoreScreens(*gm).Purchase_Items();
  EXPECT_EQ(committedInt(eng::prefs().path(), "Initial_coin"), 19000);
  EXPECT_EQ(committedInt(eng::prefs().path(), "Total_PowerUp"), 28);
  SwipeScrollableObjects::currentSelectedOption = 2;  // the better bat
  StoreScreens(*gm).Purchase_Items();
  EXPECT_EQ(committedInt(eng::prefs().path(), "Initial_coin"), 9000);
  EXPECT_EQ(committedInt(eng::prefs().path(), "Coins10000"), 1);
  Store::GiveRewardsToUser(*gm, true);
  EXPECT_EQ(committedInt(eng::prefs().path(), "Initial_coin"), 9100);
  restart();
  EXPECT_EQ(Prefs::getString("Bat2"), "true");
}
