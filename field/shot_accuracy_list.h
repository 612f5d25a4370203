// Timing grades of a stroke, in value order; the value is also the index of
// the grade's marker along the pitch. NONE: no stroke graded yet.
// Expanded by field/shot_accuracy.h with X(name); no include guard on purpose.
X(VERY_EARLY)  // 0
X(EARLY)       // 1
X(GOOD_LEFT)   // 2
X(PERFECT)     // 3
X(GOOD_RIGHT)  // 4
X(LATE)        // 5
X(VERY_LATE)   // 6
X(NONE)        // 7
