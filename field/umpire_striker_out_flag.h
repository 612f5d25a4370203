#pragma once
// StrikerOutFlag: the one rule by which every actor marks the striker out in
// the preferences store: int 1 under <DataPrefix>"isBatsManOutSET" when
// "GroupNormal" is 1 or the match prefix is "IPL", else under
// "WisBatsManOutSET". The match resets it when the next batter comes in and
// reads it when a saved match resumes.
#include <string>

struct StrikerOutFlag {
  // The key for the match prefix of the running match controller ("" without one).
  static std::string Key();
  // The key for a given prefix.
  static std::string Key(const std::string& dataPrefix);
  // Writes int 1 under Key().
  static void Write();
};
