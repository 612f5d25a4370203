// Bowling style, in value order; the member name is stored in saved player
// records and the on-field ball tables are indexed by the value. Expanded by
// shell/bowler_type.h with X(name); no include guard.
X(FAST_BOWLER)          // 0
X(MEDIUM_FAST_BOWLER)   // 1
X(SPIN_BOWLER)          // 2
X(ALL_ROUNDER)          // 3
X(NONE)                 // 4
