#pragma once
// Texts of the innings-end screen, kept apart so their rounding can be tested.
#include <string>

namespace innings_end {

// num / den with one decimal, worked out exactly; exact halves of a tenth
// round away from zero, as a one-decimal number format does ("0.3" for
// 5 / 20). "0.0" when den <= 0.
std::string OneDecimal(long long num, long long den);
// Runs per over of the innings just played, over the overs actually bowled
// (oversDone full overs and balls of the last one); 0 when none was bowled.
std::string BattingRate(int runs, int oversDone, int balls);
// Runs needed per over by the chasing side over its full innings.
std::string RequiredRate(int runs, int oversPerInnings);

}  // namespace innings_end
