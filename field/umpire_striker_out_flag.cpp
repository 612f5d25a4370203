#include "field/umpire_striker_out_flag.h"

#include "match/in_gamecontroller.h"
#include "platform/prefs/prefs_store.h"

std::string StrikerOutFlag::Key() {
  InGamecontroller* ctl = InGamecontroller::SharedInstance();
  return Key(ctl ? ctl->DataPrefix : std::string());
}

std::string StrikerOutFlag::Key(const std::string& dataPrefix) {
  if (eng::Prefs::getInt("GroupNormal") == 1 || dataPrefix == "IPL") return dataPrefix + "isBatsManOutSET";
  return "WisBatsManOutSET";
}

void StrikerOutFlag::Write() { eng::Prefs::setInt(Key(), 1); }
