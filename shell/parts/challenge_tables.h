#pragma once
// ChallengeTables: the challenge ladder's leagues and rounds: titles,
// captions and unlock keys.
#include <array>
#include <string>

struct ChallengeTables {
  std::array<std::string, 5> QuickChallengeIconsDetail;        // league titles
  std::array<std::string, 5> QuickChallengeIconsDetail_Prefs;  // league unlock keys
  std::array<std::string, 15> SubChallengeOneIconsDetail;      // round captions
  std::array<std::string, 15> SubChallengeOneIcons, SubChallengeTwoIcons, SubChallengeThreeIcons,
      SubChallengeFourIcons, SubChallengeFiveIcons;  // round ids and unlock keys "01" .. "75"

  // Rebuilds the league titles and the first two leagues' round tables with
  // their built-in contents (the creation step does this on every copy).
  void ResetChallengeTables();
};
