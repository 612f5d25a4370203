// Every state of the two batsmen, in value order. A member's name is also the
// name of its clip ("AnimationClips/<name>") and the suffix of its bat
// collider ("Collider - <name>"), so the spelling is data. Expanded by
// field/batsman_states.h with X(name); no include guard on purpose.
X(HOOK)                         // 0  shot
X(LEG_GLANCE)                   // 1  shot
X(BYE_AREA)                     // 2  shot
X(SCOOP)                        // 3  shot
X(LATE_CUT)                     // 4  shot
X(SQUARE_CUT)                   // 5  shot
X(FRONTFOOT_COVER_DRIVE)        // 6  shot
X(COVER_DRIVE)                  // 7  shot
X(FRONTFOOT_OFF_DRIVE)          // 8  shot
X(OFF_DRIVE)                    // 9  shot
X(STRAIGHT_DRIVE)               // 10 shot
X(ON_DRIVE)                     // 11 shot
X(BIG_SHOT)                     // 12 shot
X(PULL)                         // 13 shot
X(IDLE_TAP)                     // 14 ready at the crease, tapping the bat
X(RUN)                          // 15 running to the other end
X(IDLE_STAND)                   // 16 standing between deliveries
X(IDLE_STAND_TO_TAP)            // 17 from standing into the stance
X(SKIP_SHOT)                    // 18 leaving the ball
X(RUNNER_STAND)                 // 19 standing at the non-striker's end
X(RUNNER_RUNUP)                 // 20 the non-striker backing up
X(CANCEL_RUN)                   // 21 turning back in a run
X(HOOK_RETURN)                  // 22 follow-through of value - 22
X(LEG_GLANCE_RETURN)            // 23
X(BYE_AREA_RETURN)              // 24
X(SCOOP_RETURN)                 // 25
X(LATE_CUT_RETURN)              // 26
X(SQUARE_CUT_RETURN)            // 27
X(FRONTFOOT_COVER_DRIVE_RETURN) // 28
X(COVER_DRIVE_RETURN)           // 29
X(FRONTFOOT_OFF_DRIVE_RETURN)   // 30
X(OFF_DRIVE_RETURN)             // 31
X(STRAIGHT_DRIVE_RETURN)        // 32
X(ON_DRIVE_RETURN)              // 33
X(BIG_SHOT_RETURN)              // 34
X(PULL_RETURN)                  // 35
X(CREASE_BAT)                   // 36 grounding the bat at the end of a run
X(DISSAPOINTMENT)               // 37 the out batsman's reaction
X(EXIT_GROUND)                  // 38 the out batsman walking off
X(BATSMAN_ENTER_GROUND_TYPE_1)  // 39 a new striker walking in
X(BATSMAN_ENTER_GROUND_TYPE_2)  // 40 a new runner walking in
X(HOOK_BOUNCE)                  // 41 shot against a rising ball
X(HOOK_BOUNCE_RETURN)           // 42
X(PULL_BOUNCE)                  // 43 shot
X(PULL_BOUNCE_RETURN)           // 44
X(LEG_GLANCE_BOUNCE)            // 45 shot
X(LEG_GLANCE_BOUNCE_RETURN)     // 46
X(SQUARE_CUT_BOUNCE)            // 47 shot
X(SQUARE_CUT_BOUNCE_RETURN)     // 48
X(LATE_CUT_BOUNCE)              // 49 shot
X(LATE_CUT_BOUNCE_RETURN)       // 50
X(UPPER_CUT)                    // 51 shot against a short ball
X(UPPER_CUT_RETURN)             // 52
X(CENTURY)                      // 53 celebrating fifty or a hundred
X(NONE)                         // 54 no shot asked; never entered
