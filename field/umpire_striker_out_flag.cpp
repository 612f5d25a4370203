/*
 * Builds the preferences key for the striker's out mark from the stored group setting and the
 * match prefix, and writes 1 under it.
 */
#include "field/umpire_striker_out_flag.h"

#include "field/ingame_match.h"
#include "platform/prefs/prefs_store.h"

std::string StrikerOutFlag::Key() {
  InGameMatch* ctl = InGameMatch::SharedInstance();
  return Key(ctl ? ctl->DataPrefix : std::string());
}

std::string StrikerOutFlag::Key(const std::string& dataPrefix) {
  if (eng::Prefs::getInt("GroupNormal") == 1 || dataPrefix == "IPL") return dataPrefix + "isBatsManOutSET";
  return "WisBatsManOutSET";
}

void StrikerOutFlag::Write() { eng::Prefs::setInt(Key(), 1); }
