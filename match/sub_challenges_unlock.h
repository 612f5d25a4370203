#pragma once
// SubChallenges_Unlock: opens challenge rounds of the first two leagues (the
// match calls it when a round is won) and remembers which it opened.
#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

// A round of league 1 or 2: ROUND_01 .. ROUND_15 are 0..14.
enum class SUBCHALLENGE_ONE : int32_t {
  ROUND_01, ROUND_02, ROUND_03, ROUND_04, ROUND_05, ROUND_06, ROUND_07, ROUND_08,
  ROUND_09, ROUND_10, ROUND_11, ROUND_12, ROUND_13, ROUND_14, ROUND_15, NONE,
};
enum class SUBCHALLENGE_TWO : int32_t {
  ROUND_01, ROUND_02, ROUND_03, ROUND_04, ROUND_05, ROUND_06, ROUND_07, ROUND_08,
  ROUND_09, ROUND_10, ROUND_11, ROUND_12, ROUND_13, ROUND_14, ROUND_15, NONE,
};

class SubChallenges_Unlock : public eng::Behaviour {
 public:
  static SubChallenges_Unlock* SharedInstance();
  static inline eng::Ref<SubChallenges_Unlock> _instance;

  std::vector<SUBCHALLENGE_ONE> subChallengesList;
  std::vector<SUBCHALLENGE_TWO> subChallengesList_2;

  // Open a round (a no-op for a round already open or outside 0..14).
  void UnLock(SUBCHALLENGE_ONE id);
  void UnLock_Second(SUBCHALLENGE_TWO id);
  static bool isUnLock(SUBCHALLENGE_ONE id);
};
