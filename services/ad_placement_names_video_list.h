// Every ad placement, in value order; the member name is the placement name
// handed to the ad network. Expanded by services/ad_placement_names_video.h
// with X(name); no include guard on purpose.
X(Settings)             // 0
X(QuickChallenge)       // 1
X(HitAndScore)          // 2
X(HitAndScoreRestart)   // 3
X(PauseMenu)            // 4
X(Learn)                // 5
X(BatsmenExit2Wickets)  // 6
X(GameDecision)         // 7
X(GameExit)             // 8
X(HitAndScoreSubMenu)   // 9
X(SpinToWin)            // 10
X(FreeCoins)            // 11
X(RewardDoubler)        // 12
X(Launch)               // 13
X(Store)                // 14
