// Reaches the layer above only through a header of its own layer.
#include "low/widget.h"
