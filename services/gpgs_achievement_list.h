// The game service's achievement ids by the game's ACHIEVEMENTS value, in
// value order: X(ACHIEVEMENTS member, id constant). The service's names
// differ from the game's. Expanded by services/gpgs_ids.h; no include guard.
X(SERIAL_HITTER, achievement_triplet)                 // 0
X(BOUNDARY_BLASTER, achievement_boundary_lover)       // 1
X(POWER_HITTER, achievement_sexy_hitter)              // 2
X(THUNDER_BLADE, achievement_superwoman)              // 3
X(BALL_BLASTER, achievement_rolling_balls)            // 4
X(GOLDEN_OVER_BAT, achievement_running_successfully)  // 5
X(QUICK_HITTER, achievement_charged)                  // 6
X(RAISE_TO_BAT, achievement_no_mercy)                 // 7
X(RUN_MACHINE, achievement_ms_speedy)                 // 8
X(MASTER_BLASTER, achievement_fast_and_furious)       // 9
X(LITTLE_MASTER, achievement_run_machine)             // 10
X(BLADE_MASTER, achievement_the_run_collector)        // 11
X(GOD_OF_CRICKET, achievement_the_champion)           // 12
X(THE_DESOLATOR, achievement_wicket_hungry)           // 13
X(BATSMEN_DILEMMA, achievement_hatrick)               // 14
X(BATSMEN_NIGHTMARE, achievement_ball_wizard)         // 15
X(THE_WRECKING_BALL, achievement_the_slinga)          // 16
X(MASTER_OF_THE_BALL, achievement_wicket_machine)     // 17
X(WICKET_SLAYER, achievement_wicket_century)          // 18
X(WICKET_MASTER, achievement_wicket_greedy)           // 19
X(THE_GOLDEN_HAND, achievement_no_stopping)           // 20
X(RAISE_TO_BALL, achievement_bowled_by_a_maiden)      // 21
X(THE_BOWL_NATOR, achievement_maiden_lover)           // 22
X(DOT_KING, achievement_maiden_triplet)               // 23
X(GOLDEN_OVER_BALL, achievement_demolisher)           // 24
X(NUKER, achievement_deadly_strike)                   // 25
