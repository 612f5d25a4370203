// The kind of one delivery of the open over, in value order (stored in the
// score snapshot as its number). Expanded by field/ball_type.h with
// X(name); no include guard on purpose.
X(GOOD_BALL)  // 0
X(NO_BALL)    // 1
X(WIDE_BALL)  // 2
