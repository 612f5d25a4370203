// The camera director's shots, in value order. Expanded by
// field/camera_manager_types.h with X(name); no include guard on purpose.
X(SHOW_ENTIRE_GROUND_VIEW)           // 0
X(SHOW_PITCH)                        // 1
X(SMOOTH_LOOK_AT_BALL)               // 2
X(FOLLOW_BOWLER)                     // 3
X(SMOOTH_FOLLOW_BALL)                // 4
X(JUST_LOOK_AT_BALL)                 // 5
X(SWITCH_TO_NEAREST_STADIUM_CAMERA)  // 6
X(SHOW_UMPIRE_DECISION)              // 7
X(STEADY)                            // 8
X(WK_STUMPING_CAMERA)                // 9
X(DISSAPOINTMENT_Camera)             // 10
X(EXIT_GROUND_CAMERA)                // 11
X(BATSMAN_ENTRING_GROUND_CAMERA)     // 12
X(TOSS_CAMERA)                       // 13
X(BOWLER_RETURN_BACK)                // 14
X(SHOW_CHEERS_GIRLS)                 // 15
