// Length bands of a delivery, in value order; the value is also the index of
// the band's marker on the pitch.
// Expanded by field/ball_length_types.h with X(name); no include guard on purpose.
X(YORKER)         // 0
X(FULL_PITCHED)   // 1
X(GOOD_LENGTH)    // 2
X(SHORT_PITCHED)  // 3
X(BOUNCER)        // 4
