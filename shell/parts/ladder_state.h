#pragma once
// LadderState: the challenge ladder's stars and trophy, the objects of its
// scene, and the achievements window's tabs.
#include "platform/core/ref.h"

namespace eng {
class GameObject;
}  // namespace eng

struct LadderState {
  int QC_Total_Star_First = 0, QC_Total_Star_Second = 0;
  int QuickChallengeIconsDetail_2 = 0;
  bool isTrophyWin_Condition = false;
  eng::Ref<eng::GameObject> gameObject1, gameObject2, subChallange1Object, subChallange2Object, starObject;
  int TotalStar = 0;
  bool Achievement_Batting_Tab = true;
  bool Achievement_Btn_Flag = true;
};
