#pragma once
// The value enums of a player record: batting hand, bowling arm and bowling
// style, one header each; a file that reads one of them includes that one.
#include "shell/batsman_type.h"
#include "shell/bowler_hand_type.h"
#include "shell/bowler_type.h"
