#pragma once
// Store: the owned flags of the seven coin-priced power-up items, one int
// preference each (1 = owned), and the lists of owned batting and bowling
// powers the match offers as buttons.
#include <vector>

#include "match/match_value_types.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

class GameManager;

class Store : public eng::Behaviour {
 public:
  static Store* SharedInstance();
  static inline eng::Ref<Store> _instance;

  std::vector<STORE> StoreBattingUnLockList;
  std::vector<STORE> StoreBowlingUnLockList;

  void start() override;

  static bool isUnLock(STORE id);
  // Buys an item with the second coin balance "TotalCoinsEarned"; nothing
  // when it is owned already.
  void UnLock(STORE id);
  // One use of the item consumed.
  static void Lock(STORE id);
  // The rewarded video's coins: 100 more, stored and flushed at once; nothing
  // when the video was not watched to its end.
  static void GiveRewardsToUser(GameManager& gm, bool rewarded);

 private:
  void addToOwnedList(STORE id);
};
