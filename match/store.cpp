/*
 * Keeps item ownership in preferences and mirrors it in two in-memory lists, which start() fills
 * and a purchase extends. Purchases are paid from "TotalCoinsEarned", whereas video rewards go to
 * the separate Total_Coins balance.
 */
#include "match/store.h"

#include "framework/coin_tally.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/store_popups.h"
#include "shell/parts/store_tables.h"

using eng::Prefs;

namespace {

// The item's preference key, or "" for a value outside the table.
const std::string& keyOf(STORE id) {
  static const std::string none;
  const StoreTables* tables = GameManager::SharedInstance();
  // A negative id becomes a huge size_t, so the one comparison below rejects values on both sides
  // of the table.
  const auto i = static_cast<size_t>(id);
  if (!tables || i >= tables->StoreProducts.size()) return none;
  return tables->StoreProducts[i];
}

}  // namespace

Store* Store::SharedInstance() {
  // The search is repeated on later calls for as long as no Store has been found.
  if (!_instance) _instance = eng::Ref<Store>(eng::findObjectOfType<Store>());
  return _instance.get();
}

void Store::start() {
  for (int32_t i = 0; i < STORE_COUNT; ++i)
    if (isUnLock(static_cast<STORE>(i))) addToOwnedList(static_cast<STORE>(i));
}

bool Store::isUnLock(STORE id) {
  const std::string& key = keyOf(id);
  return !key.empty() && Prefs::getInt(key) == 1;
}

void Store::UnLock(STORE id) {
  // All three null together: no shell is up.
  StoreTables* tables = GameManager::SharedInstance();
  StorePopups* popups = GameManager::SharedInstance();
  ShellProfile* profile = GameManager::SharedInstance();
  const std::string& key = keyOf(id);
  // Must precede the price lookup and any use of popups or profile: it rules out null pointers,
  // ids outside the key table and paying twice for an owned item.
  if (!tables || key.empty() || isUnLock(id)) return;
  const int price = tables->StoreCoinsDetails[static_cast<size_t>(id)];
  // A balance equal to the price is enough: 500 coins buy a 500-coin item and leave 0.
  if (Prefs::getInt("TotalCoinsEarned") < price) {
    popups->store_popup_insufficient_coins = true;
    return;
  }
  popups->store_popup_success = true;
  Prefs::setInt(key, 1);
  Prefs::setInt("TotalCoinsEarned", Prefs::getInt("TotalCoinsEarned") - price);
  profile->TotalCoinsEarned = Prefs::getInt("TotalCoinsEarned");
  addToOwnedList(id);
}

void Store::Lock(STORE id) {
  const std::string& key = keyOf(id);
  if (!key.empty()) Prefs::setInt(key, 0);
}

void Store::addToOwnedList(STORE id) {
  const auto i = static_cast<int32_t>(id);
  // JUMP_TO_SEMIFINAL itself, value 3, goes into neither list: 0 to 2 are batting powers and 4 to
  // 6 bowling powers.
  if (i < static_cast<int32_t>(STORE::JUMP_TO_SEMIFINAL)) StoreBattingUnLockList.push_back(id);
  else if (i > static_cast<int32_t>(STORE::JUMP_TO_SEMIFINAL)) StoreBowlingUnLockList.push_back(id);
}

void Store::GiveRewardsToUser(GameManager& gm, bool rewarded) {
  if (!rewarded) return;
  gm.Total_Coins = addToTally(gm.Total_Coins, 100);
  Prefs::setInt("Initial_coin", gm.Total_Coins);
  Prefs::save();  // the reward the player saw is kept, whatever happens next
}
