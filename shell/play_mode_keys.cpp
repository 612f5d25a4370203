/*
 * Spreads one mode over three flags, writing all three each time, so exactly one holds 1 and no
 * flag of an earlier choice lingers.
 */
#include "shell/play_mode_keys.h"

#include "platform/prefs/prefs_store.h"

using eng::Prefs;

void storePlayMode(const std::string& prefix, PlayMode mode) {
  Prefs::setInt(prefix + "isBattingOnly", mode == PlayMode::BattingOnly ? 1 : 0);
  Prefs::setInt(prefix + "isBowlingOnly", mode == PlayMode::BowlingOnly ? 1 : 0);
  Prefs::setInt(prefix + "isBattingBowling", mode == PlayMode::BattingBowling ? 1 : 0);
  if (mode != PlayMode::BattingBowling)
    Prefs::setInt(prefix + "isPlayerBatting", mode == PlayMode::BattingOnly ? 1 : 0);
}
