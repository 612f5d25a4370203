#pragma once
// The text the message box shows for a kind ("" for NONE or a value outside
// POP_TYPE; the PUSHMESSAGE box shows GameManager::pushMessage).
#include "shell/pop_type.h"

const char* MessageBoxText(POP_TYPE kind);
