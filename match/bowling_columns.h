#pragma once
// The columns of a bowling list (the bowler chooser and the bowling
// scorecard): five labels, each centred in a box of kWidth from its x, and
// the header picture TEX_BALL_SPRITE that spans them, its heads centred over
// the columns. The asset generator paints the header from the same numbers.
// Dependency-free.
namespace bowling_columns {

inline constexpr int kCount = 5;
inline constexpr float kX[kCount] = {275, 392, 505, 628, 740};
inline constexpr float kWidth = 200;
inline constexpr const char* kHeads[kCount] = {"TYPE", "RUNS", "WICKETS", "MAIDENS", "OVERS"};

// The header picture: from the first column's box to the end of the last.
inline constexpr float kHeaderX = kX[0];
inline constexpr float kHeaderW = kX[kCount - 1] + kWidth - kX[0];
inline constexpr float kHeaderH = 39;

}  // namespace bowling_columns
