// The bowler's states with their values (the value is also the default index
// of the state's clip, so the gaps matter). Expanded by field/bowler_states.h
// with X(name, value); no include guard on purpose.
X(IDLE, 0)
X(IDLE_TO_RUN_POSE, 1)
X(RUNCYCLE, 2)
X(THROWBALL, 3)
X(BODY_SETTLEMENT_1, 4)
X(WALKCYCLE, 5)
X(FIELDER, 6)
X(BOWLER_FAST_RUN, 11)    // names the fast run-up path clips; never entered
X(BOWLER_SPIN_RUN, 12)    // names the spin run-up path clips; never entered
X(BOWLER_RETURN_BACK, 15)
X(BOWLER_CHEERING, 16)
