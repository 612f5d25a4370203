// The message boxes of the game, in value order (values are compared as
// numbers; NONE means no box). Expanded by shell/pop_type.h with X(name);
// no include guard on purpose.
X(NONE)                       // 0
X(NONETWORK)                  // 1
X(WRONGSYSTEMDATE)            // 2
X(SERVERERROR)                // 3
X(ALREADY_EXIST_USER)         // 4
X(PASSWORDMISMATCH)           // 5
X(EMAILISINVALID)             // 6
X(USERNAMENULL)               // 7
X(PASSWORDNULL)               // 8
X(USERNOTAUTHENTIATION)       // 9
X(USERNAMEALREADYEXIST)       // 10
X(GAMEEXIT)                   // 11
X(NOTACESSTOFB)               // 12
X(PUSHMESSAGE)                // 13
X(ALREADYPLAYEDTODAYIPL)      // 14
X(ISSUEINFBCONNECTIVITY)      // 15
X(ISSUEWITHLOGINWITHSERVER)   // 16
X(FACEBOOKLOGIN)              // 17
X(GUESTLOGIN_FACEBOOKPOPUP)   // 18
X(LIVEMATCH_MESSAGE)          // 19
X(NOADSAVAILABLE)             // 20
