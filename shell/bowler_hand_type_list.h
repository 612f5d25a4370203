// Bowling arm, in value order. Expanded by shell/bowler_hand_type.h with X(name);
// no include guard.
X(RH_BOWLER)   // 0
X(LH_BOWLER)   // 1
