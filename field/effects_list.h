// The in-match banners, in value order: 0..13 are drawn from the pictures
// TEX_EFFECT_1_RUN.. TEX_EFFECT_WIDE in the same order. Expanded by
// field/effects_enum.h with X(name); no include guard on purpose.
X(EFFECT_1_RUN)         // 0
X(EFFECT_2_RUNS)        // 1
X(EFFECT_3_RUNS)        // 2
X(EFFECT_4_RUNS)        // 3
X(EFFECT_6_RUNS)        // 4
X(EFFECT_50_RUNS)       // 5
X(EFFECT_100_RUNS)      // 6
X(EFFECT_FREE_HITS)     // 7
X(EFFECT_NO_BALL)       // 8
X(EFFECT_NOT_OUT)       // 9
X(EFFECT_OUT)           // 10
X(EFFECT_POWER_PLAY)    // 11
X(EFFECT_RUN_OUT)       // 12
X(EFFECT_WIDE)          // 13
X(MAIN_MENU_CHARACTER)  // 14
X(DUCK_ANIMATION)       // 15
X(NONE)                 // 16
