// The umpire's signals, in value order (the value indexes the umpire's clip
// array). NODDING is the not-out signal. Expanded by field/umpire_decision.h
// with X(name); no include guard on purpose.
X(IDLE)          // 0
X(SIX)           // 1
X(OUT)           // 2
X(NO_BALL)       // 3
X(WIDE)          // 4
X(BYE)           // 5
X(FOUR)          // 6
X(NODDING)       // 7
X(LEG_BYE)       // 8
X(THIRD_UMPIRE)  // 9
X(POWER_PLAY)    // 10
X(FREE_HIT)      // 11
