// The coin-priced store items, in value order (the power-up buttons' pictures
// are found by arithmetic on this order). Expanded by match/match_value_types.h
// with X(name); no include guard on purpose.
X(SPRING_BAT)         // 0
X(VAMPIRE_BATSMAN)    // 1
X(BAT_MAD_UMPIRE)     // 2
X(JUMP_TO_SEMIFINAL)  // 3
X(FIRE_BALL)          // 4
X(SPEED_BALL)         // 5
X(BALL_MAD_UMPIRE)    // 6
