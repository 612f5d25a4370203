// The keeper's states, in value order (the value indexes the keeper's clip
// array). Expanded by field/wicket_keeper_states.h with X(name); no include
// guard on purpose.
X(IDLE)               // 0
X(CATCH_RIGHT)        // 1
X(CATCH_LEFT)         // 2
X(DIVE_RIGHT)         // 3
X(DIVE_LEFT)          // 4
X(STUMP_RIGHT)        // 5
X(STUMP_LEFT)         // 6
X(PICK_THROWBALL)     // 7
X(GET_READY)          // 8
X(APPEAL)             // 9
X(SIT_TO_STAND)       // 10
X(RUN_TOWARDS_STUMP)  // 11
X(CATCH_JUMP)         // 12
