// The fielders' states, in value order (the value indexes the shared fielder
// clip array). Expanded by field/fielder_states.h with X(name); no include
// guard on purpose.
X(IDLE)                                     // 0
X(MOVE_TOWARDS_BALL)                        // 1
X(PICK_AND_THROW_TOWARD_WICKET_KEEPER)      // 2
X(WALK)                                     // 3
X(CATCH_MID)                                // 4
X(CATCH_JUMP)                               // 5
X(APPEAL)                                   // 6
X(PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR) // 7
X(CATCH_BOWLER)                             // 8
X(DIVE_LEFT)                                // 9
X(DIVE_RIGHT)                               // 10
X(UNDER_ARM_THROW)                          // 11
X(WAIT_FOR_BALL_TO_COME_CLOSE)              // 12
