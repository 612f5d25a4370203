#pragma once
#include <string>
#include "high/owner.h"
