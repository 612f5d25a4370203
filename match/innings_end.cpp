// The innings-end screen between the two innings: the score and run rate of
// the side that batted, and the chase.
#include "match/innings_end.h"

#include "framework/gui.h"
#include "match/in_gamecontroller.h"
#include "match/innings_end_panel.h"
#include "match/pause_menus_steps.h"
#include "match/selection_screens_frame.h"
#include "shell/game_manager.h"

using I = IMAGE_TYPE;

namespace innings_end {

// Works on the absolute value in whole tenths, so the half test compares integers and no binary
// fraction can tip it. 125 over 12 gives 1250 / 12 = 104 with a rest of 2; twice 2 is below 12, so
// the text is "10.4".
std::string OneDecimal(long long num, long long den) {
  if (den <= 0) return "0.0";
  const bool negative = num < 0;
  const long long n = negative ? -num : num;
  long long tenths = n * 10 / den;
  const long long rest = n * 10 % den;
  if (2 * rest >= den) ++tenths;  // a half goes up, as a one-decimal format rounds
  // The sign waits for the rounding: -1 over 100 leaves 0 tenths and reads "0.0", not "-0.0".
  std::string out = negative && tenths ? "-" : "";
  out += std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  return out;
}

// Counts in balls, since 7.3 overs are 45 balls and not 7.3 times six. 47 runs give 282 / 45,
// shown as "6.3".
std::string BattingRate(int runs, int oversDone, int balls) {
  return OneDecimal(static_cast<long long>(runs) * 6, static_cast<long long>(oversDone) * 6 + balls);
}

// The extra run is the one that passes the score: 120 runs over 20 overs ask for 121 / 20 = 6.05,
// shown as "6.1".
std::string RequiredRate(int runs, int oversPerInnings) {
  return OneDecimal(static_cast<long long>(runs) + 1, oversPerInnings);
}

}  // namespace innings_end

// Reads the live counters of the controller, which still hold the first innings until the continue
// button has them reset. With no controller it draws zeros.
void InningsEndPanel::InningsEnd() {
  using A = eng::TextAnchor;
  const InGamecontroller* match = InGamecontroller::SharedInstance();
  const int overs = match ? match->TotalOversToPlay : 0;
  const int runs = match ? match->CurrentMatchRuns : 0;
  const int wickets = match ? match->WicketCount : 0;
  const int oversDone = match ? match->NoOfOversDone : 0;
  const int balls = match ? match->goodBallCnt : 0;
  const bool playerBatted = screens::PlayerBats(gm);
  const int battingTeam = playerBatted ? gm.playerTeamIndex : gm.opponentTeamIndex;
  const int chasingTeam = playerBatted ? gm.opponentTeamIndex : gm.playerTeamIndex;
  // An index outside TEAMS gives an empty name, so the labels are still drawn.
  auto teamName = [this](int i) -> std::string {
    return i >= 0 && i < static_cast<int>(gm.TEAMS.size()) ? gm.TEAMS[static_cast<size_t>(i)] : std::string();
  };
  const eng::Color white = eng::Color::white();

  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(20, 41, 919, 590, I::TEX_SCORE_COMMON_BG);
  // White: in the grey of the captions the heading read as greyed out on the panel's blue.
  gui::Label(410, 43, 400, 40, " " + std::to_string(overs) + " OVERS MATCH ", 24, white);
  // The left column belongs to the side that batted, so the captions change places with the
  // player's role.
  if (playerBatted) {
    gui::Label(51, 146, 320, 40, "YOUR TEAM ", 16, gm.myGrayColor);
    gui::Label(754, 146, 150, 40, "OPPONENT TEAM ", 16, gm.myGrayColor);
  } else {
    gui::Label(51, 146, 150, 40, "OPPONENT TEAM ", 16, gm.myGrayColor);
    gui::Label(754, 146, 320, 40, "YOUR TEAM ", 16, gm.myGrayColor);
  }
  gui::Label(53, 180, 650, 55, "  " + teamName(battingTeam), 34, gm.myOrangeColor);
  gui::Label(50, 240, 650, 55,
             "  " + std::to_string(runs) + "/" + std::to_string(wickets) + " of  " + std::to_string(oversDone) + "." +
                 std::to_string(balls) + "  overs",
             28, white);
  // Each rate with its caption above it, as the columns' team captions.
  gui::Label(101, 292, 200, 20, "RUN RATE", 16, gm.myGrayColor);
  gui::Label(101, 315, 400, 35, innings_end::BattingRate(runs, oversDone, balls), 24, white);
  gui::Label(640, 180, 400, 55, teamName(chasingTeam), 34, gm.myOrangeColor, A::MiddleLeft);
  gui::Label(640, 240, 400, 55, "  0/0 of 0 overs", 28, white);
  gui::Label(762, 292, 200, 20, "REQUIRED RATE", 16, gm.myGrayColor);
  gui::Label(762, 315, 400, 55, innings_end::RequiredRate(runs, overs), 24, white);
  gui::Label(298, 508, 600, 35, " " + teamName(chasingTeam) + " Needs " + std::to_string(runs + 1) + " Runs to Win", 24,
             gm.myYellowColor);
  // The shell's timers stop before the controller moves on. SetInningEndVariables then turns the
  // runs shown here into the target and zeroes the counters, so this screen can't be drawn
  // correctly after it.
  if (gui::Button(747, 9, 211, 68, I::BTN_CONTINUE_NORMAL, I::BTN_CONTINUE_ACTIVE, false, nullptr, "")) {
    screens::StopShellTimers(gm);
    if (InGamecontroller* m = InGamecontroller::SharedInstance()) m->SetInningEndVariables();
  }
}
