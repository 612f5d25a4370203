// The stumps' break clips, in value order; the value indexes
// Stumps.animationClips.
// Expanded by field/stumps_animation.h with X(name); no include guard on purpose.
X(FAST_BALL_1)       // 0
X(FAST_BALL_2)       // 1
X(SPIN_BALL_1)       // 2
X(SPIN_BALL_2)       // 3
X(STUMPING_LEFT_1)   // 4
X(STUMPING_LEFT_2)   // 5
X(STUMPING_LEFT_3)   // 6
X(STUMPING_RIGHT_1)  // 7
X(STUMPING_RIGHT_2)  // 8
X(STUMPING_RIGHT_3)  // 9
X(NORMAL)            // 10
