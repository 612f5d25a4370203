// Bowling arm, in value order. Expanded by shell/player_types.h with X(name);
// no include guard.
X(RH_BOWLER)   // 0
X(LH_BOWLER)   // 1
