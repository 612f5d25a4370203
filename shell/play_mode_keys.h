#pragma once
// The play mode a match starts in, stored as the mode keys the match start
// reads under a mode's prefix ("", "T", "W", "IPL", "QC", ...).
#include <string>

// In the order of the quick match's mode carousel.
enum class PlayMode { BowlingOnly, BattingBowling, BattingOnly };

// Sets <prefix>isBattingOnly, isBowlingOnly and isBattingBowling for mode,
// and <prefix>isPlayerBatting where one side only plays (0 bowling, 1
// batting); a two-innings match leaves the last as it is.
void storePlayMode(const std::string& prefix, PlayMode mode);
