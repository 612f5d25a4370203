#pragma once
// Object templates of the match: the striker's stumps, the toss figures, the
// catch sounds, the swipe streak and the fireworks of a win.
namespace content {

inline constexpr const char* kStumpsTemplate = "Prefabs/Stumps_Batsman";
inline constexpr const char* kTossUmpireTemplate = "Toss/Toss - Umpire";
inline constexpr const char* kTossPlayerCaptainTemplate = "Toss/Toss - Player_Captain";
inline constexpr const char* kTossOpponentCaptainTemplate = "Toss/Toss -Opponent_Captain";
inline constexpr const char* kCaughtSoundTemplate = "caughtsound";
inline constexpr const char* kPrefabCaughtSoundTemplate = "Prefabs/caughtsound";
inline constexpr const char* kSwipeStreakTemplate = "Prefabs/SwipeStreak";
inline constexpr const char* kFireworksTemplate = "Prefabs/Fireworks - Rocket - Burning Twinkle 7";

void registerMatchTemplates();

}  // namespace content
