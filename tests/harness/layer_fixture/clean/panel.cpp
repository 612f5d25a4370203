// Includes only its own layer and the one below.
#include <vector>
#include "clean/panel.h"
#include "low/widget.h"
