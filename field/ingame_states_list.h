// The steps of a match, in value order (the numbers are stored and compared,
// so members are only ever appended). Expanded by field/ingame_states.h with
// X(name); no include guard on purpose.
X(SAVEDATA_FUNGAME_MODE)         // 0
X(SAVEDATA_GAMEMODE)             // 1
X(SHOW_ENTIRE_GROUND_VIEW)       // 2
X(SHOW_PITCH)                    // 3
X(TOSS_SCREEN)                   // 4
X(TOSS_RESULT)                   // 5
X(SET_GAMEPLAY)                  // 6
X(SET_BALL_CURSOR)               // 7
X(SET_BOWLING_SPEED)             // 8
X(SET_SPIN_DIR)                  // 9
X(READY_TO_PLAY)                 // 10
X(START_BOWLING)                 // 11
X(UMPIRE_DECISION)               // 12
X(BATSMAN_DISSAPOINTMENT_STATE)  // 13
X(BATSMAN_EXIT_GROUND)           // 14
X(BATSMAN_ENTERING_GROUND)       // 15
X(TARGET_SCREEN)                 // 16
X(BOWLER_RETURN_BACK)            // 17
X(SHOW_CHEERS_GIRLS)             // 18
X(BOWLER_SELECT_SCREEN)          // 19
X(BATSMAN_SELECT_SCREEN)         // 20
X(START_BATSMAN_SELECT_SCREEN)   // 21
X(INNING_END)                    // 22
X(MATCH_END)                     // 23
X(TUTORIAL_BATTING)              // 24
X(TUTORIAL_BOWLING)              // 25
X(SET_FUN_MODE)                  // 26
X(RESET_FUN_MODE)                // 27
X(TUTORIAL_FUNMODE)              // 28
X(SET_WEEKELY_TOURNAMENT)        // 29
X(SAVEDATA_WEEKELY_TOURNAMENT)   // 30
X(SET_IPL)                       // 31
X(BOWLER_CELEBRATION)            // 32
X(NONE)                          // 33
