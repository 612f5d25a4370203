// Every sound clip, in value order. The member name is the clip's resource
// name ("SOUNDS/" + name). Expanded by framework/sound_clip.h with X(name);
// no include guard on purpose.
X(BUTTON_CLICK)                                      // 0
X(BALL_HIT)                                          // 1
X(CHEER_GIRLS)                                       // 2
X(CROWD_HIGH)                                        // 3
X(CROWD_MEDIUM)                                      // 4
X(INGAME_CROWD_MUSIC)                                // 5
X(UMPIRE_FOUR)                                       // 6
X(COMMENTARY_UMPIRE_OUT)                             // 7
X(UMPIRE_SIX)                                        // 8
X(MAIN_MENU)                                         // 9
X(YOU_WIN)                                           // 10
X(YOU_LOST)                                          // 11
X(COMMENTARY_INTRO)                                  // 12
X(COMMENTARY_FOUR_ONE)                               // 13
X(COMMENTARY_FOUR_TWO)                               // 14
X(COMMENTARY_FOUR_THREE)                             // 15
X(COMMENTARY_FOUR_FOUR)                              // 16
X(COMMENTARY_SIX_ONE)                                // 17
X(COMMENTARY_SIX_TWO)                                // 18
X(COMMENTARY_SIX_THREE)                              // 19
X(COMMENTARY_SIX_FOUR)                               // 20
X(COMMENTARY_CATCHOUT)                               // 21
X(COMMENTARY_OUT_ONE)                                // 22
X(COMMENTARY_OUT_TWO)                                // 23
X(SPLASH_SOUND)                                      // 24
X(ROCKET_SOUND)                                      // 25
X(YOUWIN_CROWD)                                      // 26
X(COINS_LOST)                                        // 27
X(COINS_COLLECT)                                     // 28
X(POWERUP_LOST)                                      // 29
X(GACHA_FOUR)                                        // 30
X(GACHA_OUT)                                         // 31
X(GACHA_REEL)                                        // 32
X(GACHA_SIX)                                         // 33
X(GACHA_BGMUSIC)                                     // 34
