#include "shell/saved_match_check.h"

#include <algorithm>
#include <cmath>

#include "match/match_value_types.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"

using eng::Prefs;

namespace {

struct Range {
  const char* name;
  int lo, hi;
};

}  // namespace

int addToTally(int64_t a, int64_t b) { return static_cast<int>(std::clamp<int64_t>(a + b, 0, kMaxTally)); }

std::string savedMatchProblem(const GameManager& gm, const std::string& P, int squadSize) {
  std::string problem;
  auto outside = [&problem](const std::string& key, int value, int lo, int hi) {
    if (!problem.empty() || (value >= lo && value <= hi)) return;
    problem = key + " " + std::to_string(value) + " (" + std::to_string(lo) + ".." + std::to_string(hi) + ")";
  };
  auto check = [&](const std::string& key, int lo, int hi) { outside(key, Prefs::getInt(key), lo, hi); };

  // The match's length: up to the longest the set-up offers (the challenges
  // set their own; a weekly innings may have none stored, 0).
  const int overs = Prefs::getInt(P + "TotalOversToPlaySET");
  outside(P + "TotalOversToPlaySET", overs, 0, gm.overs.back());
  check(P + "TotalOversToPlay", 0, gm.overs.back());  // the set-up's, read again by the kits' set-up
  const int oversHeld = overs > 0 ? overs : gm.overs.back();
  const int lastPlayer = std::max(0, squadSize - 1);
  const int deliveries = Prefs::getInt(P + "BallsTypeList.Count");
  const Range ranges[] = {
      {"NoOfOversDoneSET", 0, oversHeld},
      {"WicketCountSET", 0, 10},
      {"goodBallCnt", 0, 6},
      {"goodBallCntSET", 0, 6},
      {"NoOfBallsThrownSET", 0, kMaxOverDeliveries},
      {"BallsTypeList.Count", 0, kMaxOverDeliveries},
      {"OverExtrasSET", 0, std::clamp(deliveries, 0, kMaxOverDeliveries)},
      {"CurrentMatchRunsSET", 0, kMaxInningsRuns},
      {"TargetRunsSET", 0, kMaxInningsRuns + 1},
      {"TotalGameExtrasSET", 0, kMaxInningsRuns},
      {"runsRequireToWin", -kMaxInningsRuns, kMaxInningsRuns + 1},
      {"ballsRemaining", -6, oversHeld * 6},
      {"TotalWicketCountSET", 0, kMaxTally},
      {"inningChange", 0, 1},
      {"MatchEnd", 0, 1},
      {"BatsmanIndexSET", 0, lastPlayer},
      {"RunnerIndexSET", 0, lastPlayer},
      {"BowlerIndexSET", 0, lastPlayer},
      {"GroundIndexSET", 0, std::max(0, static_cast<int>(gm.GROUND.size()) - 1)},
      {"BetValue", 0, kMaxTally},
  };
  for (const Range& r : ranges) check(P + r.name, r.lo, r.hi);
  for (int i = 0; problem.empty() && i < deliveries && i < kMaxOverDeliveries; ++i)
    check(P + "BallsTypeList.ToString()" + std::to_string(i), static_cast<int>(BALL_TYPE::GOOD_BALL),
          static_cast<int>(BALL_TYPE::WIDE_BALL));
  for (const char* key : {"Initial_coin", "Total_Runs"}) check(key, 0, kMaxTally);
  const float runRate = Prefs::getFloat(P + "RunRateSET");
  if (problem.empty() && !(std::isfinite(runRate) && runRate >= 0 && runRate <= 6.0f * kMaxOverDeliveries))
    problem = P + "RunRateSET " + std::to_string(runRate);
  return problem;
}
