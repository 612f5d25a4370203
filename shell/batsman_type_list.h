// Batting hand, in value order; the member name is stored in saved player
// records. Expanded by shell/batsman_type.h with X(name); no include guard.
X(RH_BATSMAN)   // 0
X(LH_BATSMAN)   // 1
