#pragma once
// The screen now lives in core (input and render read it); this header keeps
// the device path working.
#include "platform/core/screen.h"
