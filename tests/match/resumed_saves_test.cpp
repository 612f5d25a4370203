// A match of each mode launched, saved at a ball and killed, then taken up
// through its offer's yes into the real match scene, up to its next ball:
// every key of the saved match that the resume reads back is one the
// saved-match check holds, and an over of no-balls (which nothing but the
// bowler ends) comes back whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "field/ingame_states.h"
#include "match/in_gamecontroller.h"
#include "menus/league_screens.h"
#include "menus/quick_match_setup.h"
#include "menus/weekly_screens.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "shell/cup_setup.h"
#include "shell/fun_mode_setup.h"
#include "shell/match_launch.h"
#include "shell/resume_screens.h"
#include "shell/saved_match_check.h"
#include "tests/boot/boot_fixture.h"
#include "tests/boot/runner_frame.h"
#include "tests/shell/cup_launch.h"

using eng::Prefs;
using S = INGAME_STATES;
using Access = eng::PrefsStore::KeyAccess;

namespace {

// A mode as its menus launch it: its prefix and, for the quick match, the
// play mode (0 bowling only, 1 two innings, 2 batting only).
struct Mode {
  const char* name;
  const char* prefix;
  int playMode = 1;
};
const Mode kResumedModes[] = {
    {"quick match, bowling only", "Q", 0},
    {"quick match, two innings", "Q", 1},
    {"quick match, batting only", "Q", 2},
    {"champions cup", "T"},
    {"hit-and-score", "H"},
    {"weekly tournament", "W"},
    {"league", "IPL"},
};

// A key of a list ("QBallsTypeList.ToString()12", "Qplayer3") as the
// check names the list ("...<i>").
std::string listOf(const std::string& key) {
  size_t end = key.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(key[end - 1]))) --end;
  return end < key.size() ? key.substr(0, end) + "<i>" : key;
}

}  // namespace

class ResumedSave : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    runner_.attach();
  }
  void TearDown() override {
    eng::prefs().setKeyHookForTests(nullptr);
    InGamecontroller::_instance.reset();
    runner_.detach();
    BootTest::TearDown();
  }

  // Launches the mode on a fresh shell, lets its match scene start, lets
  // `play` set the score of the ball just played and saves it as a ball's
  // end does, then kills the game there. The keys the launch and the match
  // wrote on the way are the saved match (`written`).
  void saveAndKill(const Mode& mode, const std::function<void(InGamecontroller&)>& play = {}) {
    GameManager* gm = bootShell();
    gm->setGameData();
    Prefs::setInt("Initial_coin", 20000);  // enough for every launch
    gm->Total_Coins = 20000;
    gm->IngameFlag = false;
    gm->isPlayingTournament = gm->isFunMode = gm->isPlayingWeekly_Tournament = gm->isPlayingIPL = false;
    const std::string P = mode.prefix;
    gm->DataPrefix = P;
    written.clear();
    auto noteWrites = [this] {
      eng::prefs().setKeyHookForTests([this](std::string_view key, Access access) {
        if (access == Access::Write) written.insert(std::string(key));
      });
    };
    if (P == "Q") {
      gm->PlayerTeam = MatchLaunch(*gm).GetTeamInfo(2);
      gm->OpponentTeam = MatchLaunch(*gm).GetTeamInfo(3);
      gm->OverIndex = gm->BetIndex = 0;
      noteWrites();
      Prefs::setInt("QplayerTeamIndex", 2);  // the set-up screens'
      Prefs::setInt("QopponentTeamIndex", 3);
      QuickMatchSetup(*gm).launchQuickMatch(mode.playMode);
    } else if (P == "T") {
      gm->isPlayingTournament = true;
      Prefs::setInt("TournamentplayerTeamIndex", 2);
      Prefs::setInt("playerTournamentRoundIndex", 0);
      CupSetup(*gm).setTournamentParameters();
      noteWrites();
      launchCupGroupMatch(*gm);
    } else if (P == "H") {
      noteWrites();
      FunModeSetup(*gm).setFunModeParameters();
    } else if (P == "W") {
      gm->isPlayingWeekly_Tournament = true;
      noteWrites();
      WeeklyScreens(*gm).Weekly_Tournament();
    } else {
      noteWrites();
      LeagueScreens(*gm).Ipl_Tournament();
    }
    seconds(8);
    InGamecontroller* match = InGamecontroller::SharedInstance();
    ASSERT_NE(match, nullptr) << mode.name << ": no match scene";
    if (play) play(*match);
    match->SaveIngameMatchPrefs();
    eng::prefs().setKeyHookForTests(nullptr);
    // Killed: no teardown snapshot; the next start reads the file.
    InGamecontroller::_instance.reset();
    restart();
  }

  // The next start takes the offer up (its yes), and the match plays on to
  // its next ball. Every key whose first touch on the way is a read is
  // noted (`readBack`). Whether the next ball was reached.
  bool resume(const Mode& mode) {
    GameManager* gm = bootShell();
    gm->setGameData();
    readBack.clear();
    std::set<std::string> touched;
    eng::prefs().setKeyHookForTests([&](std::string_view key, Access access) {
      if (touched.insert(std::string(key)).second && access == Access::Read) readBack.insert(std::string(key));
    });
    const std::string P = mode.prefix;
    gm->DataPrefix = P;
    gm->IngameFlag = true;  // set by the offer's popup
    if (P == "W")
      ResumeScreens(*gm).WeeklyResumeYes();
    else if (P == "IPL")
      ResumeScreens(*gm).LeagueResumeYes();
    else
      ResumeScreens(*gm).GameDataSaveYes();
    bool atTheNextBall = false;
    for (double t = 0; t < 20 && !atTheNextBall; t += 0.25) {
      seconds(0.25);
      const InGamecontroller* match = InGamecontroller::SharedInstance();
      atTheNextBall = match && match->currentState == S::SHOW_PITCH;
    }
    eng::prefs().setKeyHookForTests(nullptr);
    return atTheNextBall;
  }

  RunnerFrame runner_;
  std::set<std::string> written, readBack;
};

// The check and the resumes drifted apart three times (the snapshot's
// copies, the overs, hit-and-score's own keys): a key the resume took back
// and the check never read was played as it stood. Every key the saved
// match holds (its launch and the match wrote it) that a resume reads back
// must be one of the check's (savedMatchKeys, the check's own tables).
TEST_F(ResumedSave, EveryKeyAResumeReadsBackIsHeldByTheCheck) {
  // Saved as the launch leaves it, and a few balls in (what the resume
  // reads differs: a match with no target yet draws one).
  const std::function<void(InGamecontroller&)> saves[] = {
      {},
      [](InGamecontroller& m) {
        m.BallsTypeList = {BALL_TYPE::GOOD_BALL, BALL_TYPE::WIDE_BALL};
        m.NoOfBallsThrown = 2;
        m.goodBallCnt = m.TotalGameExtras = m.OverExtras = 1;
        m.CurrentMatchRuns = 7;
        m.TargetRuns = 26;
      },
  };
  for (const Mode& mode : kResumedModes)
    for (size_t save = 0; save < std::size(saves); ++save) {
      SCOPED_TRACE(std::string(mode.name) + (save == 0 ? ", saved at its launch" : ", saved a few balls in"));
      saveAndKill(mode, saves[save]);
      eng::LogCapture log;
      ASSERT_TRUE(resume(mode)) << "the resumed match never reached its next ball";
      ASSERT_FALSE(log.contains("cannot be read"));
      const std::vector<std::string> held = savedMatchKeys(mode.prefix);
      std::string unheld;
      for (const std::string& key : readBack)
        if (written.count(key) && std::find(held.begin(), held.end(), key) == held.end() &&
            std::find(held.begin(), held.end(), listOf(key)) == held.end())
          unheld += " " + key;
      EXPECT_EQ(unheld, "") << "read back by the resume, not held by the saved-match check";
      // The hook heard the resume take the score back.
      EXPECT_TRUE(readBack.count(std::string(mode.prefix) + "CurrentMatchRunsSET"));
      TearDown();
      SetUp();
    }
}

// An over is six legal balls: a bowler who stops the meter in its no-ball
// band every ball bowls an over without end, and its runs, its extras, the
// target they make for a chase and the run rate with them. Each save is one
// such play makes; each was refused ("QBallsTypeList.Count 67 (0..60)"),
// its stake given back and the match lost. Resumed, the match stands at its
// next ball with the over as it was saved.
TEST_F(ResumedSave, AnOverOfNoBallsIsResumedAtItsNextBall) {
  const struct {
    const char* play;
    int noBalls, runs;
    bool chase = false;  // the second innings, chasing a first innings' runs
    int legalBalls = 0;  // legal balls after the no-balls
  } cases[] = {
      {"67 no-balls to the computer, 198 runs", 67, 198},
      {"200 no-balls, 600 runs", 200, 600},
      {"a chase of 3001 (a first innings of 1000 no-balls), 200 no-balls and a legal ball, 601 runs", 200, 601, true,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.play);
    const Mode twoInnings{"quick match, two innings", "Q", 1};
    saveAndKill(twoInnings, [&c](InGamecontroller& m) {
      m.BallsTypeList.assign(static_cast<size_t>(c.noBalls), BALL_TYPE::NO_BALL);
      m.BallsTypeList.insert(m.BallsTypeList.end(), static_cast<size_t>(c.legalBalls), BALL_TYPE::GOOD_BALL);
      m.NoOfBallsThrown = c.noBalls + c.legalBalls;
      m.TotalGameExtras = m.OverExtras = c.noBalls;
      m.goodBallCnt = c.legalBalls;
      m.CurrentMatchRuns = c.runs;
      m.isPlayerBatting = false;
      if (c.chase) {
        m.inningChange = true;
        m.isPlayerBatting = true;
        m.FirstInningsWickets = 2;
        m.TargetRuns = 3001;
      }
      m.RunRate = c.legalBalls > 0 ? static_cast<float>(c.runs) * 6.0f / static_cast<float>(c.legalBalls) : 0.0f;
    });
    eng::LogCapture log;
    ASSERT_TRUE(resume(twoInnings)) << "not at its next ball";
    EXPECT_FALSE(log.contains("cannot be read"));
    const InGamecontroller* m = InGamecontroller::SharedInstance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->BallsTypeList.size(), static_cast<size_t>(c.noBalls + c.legalBalls));
    EXPECT_EQ(std::count(m->BallsTypeList.begin(), m->BallsTypeList.end(), BALL_TYPE::NO_BALL), c.noBalls);
    EXPECT_EQ(m->NoOfOversDone, 0);  // the over goes on
    EXPECT_EQ(m->goodBallCnt, c.legalBalls);
    EXPECT_EQ(m->NoOfBallsThrown, c.noBalls + c.legalBalls);
    EXPECT_EQ(m->TotalGameExtras, c.noBalls);
    EXPECT_EQ(m->CurrentMatchRuns, c.runs);
    EXPECT_EQ(m->TargetRuns, c.chase ? 3001 : m->TargetRuns);
    EXPECT_EQ(Prefs::getInt("QisShowGameSaveDataPopup"), 1);  // still offered: the stake stays in play
    TearDown();
    SetUp();
  }
}
