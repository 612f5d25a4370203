#include "field/umpire_striker_out_flag.h"

std::string StrikerOutFlag::Key() { return Key(""); }
std::string StrikerOutFlag::Key(const std::string& dataPrefix) { return dataPrefix + "isBatsManOutSET"; }
void StrikerOutFlag::Write() {}
