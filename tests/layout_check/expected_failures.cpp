#include "tests/layout_check/expected_failures.h"

namespace layout {

namespace {

// clang-format off
const std::vector<ExpectedFailure> kExpectedFailures = {
  // The openers' role toggle (SELECT OPENER / SELECT RUNNER) runs 50 px under CONTINUE.
  {"START_BATSMAN_SELECT_SCREEN_player_picks", "*control-over-control: \"BTN_SELECT_*\" * and \"Button:BTN_CONTINUE_NORMAL\"*",
   "SELECT RUNNER runs under CONTINUE"},
  // The batsman chooser's list runs to the bottom edge of the canvas and its fifth row is cut there.
  {"BATSMAN_SELECT_SCREEN", "*text-cut:*by its group*", "the batsman chooser's list is cut at the bottom edge"},
  {"BATSMAN_SELECT_SCREEN_three_out", "*text-cut:*by its group*", "the batsman chooser's list is cut at the bottom edge"},
  {"BATSMAN_SELECT_SCREEN_all_out", "*text-cut:*by its group*", "the batsman chooser's list is cut at the bottom edge"},
  {"BATSMAN_SELECT_SCREEN_after_a_wicket", "*text-cut:*by its group*", "the batsman chooser's list is cut at the bottom edge"},
  {"BATSMAN_SELECT_SCREEN_computer_s_side_after_a_wicket", "*text-cut:*by its group*",
   "the batsman chooser's list is cut at the bottom edge"},
  // The bowler chooser's list does the same with its second row.
  {"BOWLER_SELECT_SCREEN", "*text-cut:*by its group*", "the bowler chooser's list is cut at the bottom edge"},
  {"BOWLER_SELECT_SCREEN_player_picks", "*text-cut:*by its group*", "the bowler chooser's list is cut at the bottom edge"},
  // The short-of-coins popup has no panel: its two lines stand on the dimmed pack rows.
  {"SPIN_TO_WIN_short_of_coins", "*text-over-text: * and \"text:  Insufficient coins !*",
   "the spin-to-win short-of-coins popup is drawn on the pack rows"},
  // The objective banner slides in 300 px of its 367: its right end and its longer lines stay past the edge.
  {"HUD_challenge_objective__league_1_round_1", "*off-canvas: \"TEX_HUD_QUICKCHALLENGE_OBJECTIVE_BANNER\"*",
   "the challenge objective banner is cut at the right edge"},
  {"HUD_challenge_objective__league_1_round_10", "*off-canvas: \"*", "the challenge objective banner is cut at the right edge"},
  {"HUD_challenge_objective__league_2_round_1", "*off-canvas: \"TEX_HUD_QUICKCHALLENGE_OBJECTIVE_BANNER\"*",
   "the challenge objective banner is cut at the right edge"},
  {"HUD_challenge_objective__league_2_round_10", "*off-canvas: \"*", "the challenge objective banner is cut at the right edge"},
  {"HUD_challenge_objective__first_done", "*off-canvas: \"*", "the challenge objective banner is cut at the right edge"},
  {"HUD_challenge_objective__second_done", "*off-canvas: \"*", "the challenge objective banner is cut at the right edge"},
  // "IN" stands between the best score's runs and balls, 95 px from either: wider numbers run into it.
  {"HIT_N_SCORE_RESULT_a_hundred_in_a_hundred_balls", "*text-over-text: \"text:IN\"*",
   "the hit-and-score result's \"IN\" overlaps the best score's balls"},
};
// clang-format on

}  // namespace

const std::vector<ExpectedFailure>& expectedFailures() { return kExpectedFailures; }

std::vector<const ExpectedFailure*> expectedFailuresOf(const std::string& testCase) {
  std::vector<const ExpectedFailure*> out;
  for (const ExpectedFailure& e : kExpectedFailures)
    if (testCase == e.testCase) out.push_back(&e);
  return out;
}

}  // namespace layout
